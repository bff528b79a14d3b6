// The mailbox: listing, reading, claiming, and mail between players.

#include "Records/Mail.pb.h"
#include "StandIn/Core/Mailbox.h"
#include "StandIn/Feature.h"

namespace annals::standin {
namespace {

// This is compared with std::string::size(), so it counts bytes: in UTF-8, Chinese text at three
// bytes a character runs out after 266 characters.
constexpr std::size_t maxTextSize = 800;

// Hands back a reference into the player's stored mailbox, so whoever changes the mail changes the
// saved state. Only this player's box is searched, and an id from another box ends in NotFound.
MailData& mailOf(Player player, std::int64_t mailId)
{
    auto& mails = *player.state<MailboxState>().mutable_mails();
    const auto found = std::ranges::find(mails, mailId, &MailData::mailid);
    require(found != mails.end(), Code::NotFound);
    return *found;
}

MailMainData listMail(Player player)
{
    MailMainData reply;
    *reply.mutable_maillist() = player.state<MailboxState>().mails();
    return reply;
}

void readMail(Player player, std::int64_t mailId)
{
    // The lookup is the whole job: it refuses an unknown id and leaves the mail's status as it
    // was.
    mailOf(player, mailId);
}

void claimMail(Player player, std::int64_t mailId)
{
    MailData& mail = mailOf(player, mailId);
    // Comes before the status check, so a mail without goods gives ConditionNotMet whatever its
    // status.
    require(mail.props_size() > 0, Code::ConditionNotMet);
    require(mail.status() == static_cast<int>(MailStatus::Unclaimed), Code::AlreadyClaimed);
    // From here on a second claim of the same mail fails the status check above.
    mail.set_status(static_cast<int>(MailStatus::Claimed));
    GoodsList attachments;
    for (const MailPropData& prop : mail.props())
        attachments.push_back({prop.propid(), prop.num()});
    player.grant(attachments);
}

/// The name of whom a reply goes to.
DefaultData replyTo(Player player, std::int64_t senderId)
{
    return success(player.world().player(senderId).name());
}

void sendMail(Player sender, std::int64_t receiverId, const std::string& text)
{
    require(receiverId != sender.id() && !text.empty() && text.size() <= maxTextSize, Code::BadRequest);
    deliver(sender.world().player(receiverId), {.sender = sender.id(), .title = sender.name(), .text = text});
}

/// A gift to claim, one claimed already, a notice and a word from a bot.
void fillMailbox(Player veteran)
{
    deliver(veteran,
        {.title = "竞技场排名奖励",
            .text = "昨日竞技场结算完毕，奖励已随信附上。",
            .attachments = parseGoods("1061:300")});
    // Takes the last mail in the box to be the one just delivered, so this must stay directly
    // behind that delivery.
    veteran.state<MailboxState>().mutable_mails()->rbegin()->set_status(static_cast<int>(MailStatus::Claimed));
    deliver(veteran, {.title = "维护公告", .text = "今晚二十三时停机维护一小时，届时无法登录。"});
    // Counted from zero, this is the eleventh bot, so the world must hold at least that many.
    const Player bot = veteran.world().bots().at(10);
    deliver(veteran, {.sender = bot.id(), .title = bot.name(), .text = "明日一同去打竞技场吧！"});
    deliver(veteran,
        {.title = "开服礼包",
            .text = "感谢主公一路相随，奉上薄礼一份，请查收。",
            .attachments = parseGoods("1003:500,1061:200,1062:100,11001:1")});
}

} // namespace

void installMail(Registry& registry)
{
    registry.serve(ServerID::MailRecvList, listMail);
    registry.serve(ServerID::MailReading, readMail);
    registry.serve(ServerID::MailRewards, claimMail);
    registry.serve(ServerID::MailReply, replyTo);
    registry.serve(ServerID::MailSendOut, sendMail);
    registry.onVeteran(fillMailbox);
}

} // namespace annals::standin
