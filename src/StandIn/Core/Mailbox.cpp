/*
 * Builds a mail from a letter and puts it at the end of the receiver's mailbox, making room first.
 * It then raises the red dot and pushes an empty NewMail as a sign that something came.
 */
#include "StandIn/Core/Mailbox.h"

namespace annals::standin {
namespace {

constexpr int capacity = 100;

MailData mailOf(const Letter& letter, std::int64_t mailId)
{
    MailData mail;
    mail.set_mailid(mailId);
    mail.set_teamid(letter.sender);
    mail.set_title(letter.title);
    mail.set_context(letter.text);
    mail.set_status(static_cast<int>(letter.attachments.empty() ? MailStatus::NothingAttached : MailStatus::Unclaimed));
    for (const Goods& goods : letter.attachments) {
        MailPropData& attached = *mail.add_props();
        attached.set_propid(goods.id);
        attached.set_num(goods.count);
    }
    return mail;
}

// Mails are appended, so the first match is the oldest. At 100 mails one spent mail goes for the
// new one; when all are unclaimed none is erased, and the mailbox grows to 101.
void makeRoom(MailboxState& mailbox)
{
    auto& mails = *mailbox.mutable_mails();
    const auto spent = std::ranges::find_if(
        mails, [](const MailData& mail) { return mail.status() != static_cast<int>(MailStatus::Unclaimed); });
    if (mails.size() >= capacity && spent != mails.end())
        mails.erase(spent);
}

} // namespace

void deliver(Player receiver, const Letter& letter)
{
    if (receiver.isBot())
        return;
    auto& mailbox = receiver.state<MailboxState>();
    makeRoom(mailbox);
    *mailbox.add_mails() = mailOf(letter, receiver.world().newId());
    receiver.status().set_mail(true);
    receiver.push(ServerID::NewMail);
}

} // namespace annals::standin
