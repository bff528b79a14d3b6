/*
 * Shows the mailbox: it lists the mails of a MailMainData, opens one for reading, claims its
 * attachments and sends text to chosen receivers. A row knows its mail by position in that record,
 * so initData replaces rows_ and mails_ together. Every pane change ends in showPane, reached from
 * a tab's toggle or through select, while flipStrip swaps the list and reading tabs and keeps
 * reading_ in step. claim and answer remember the id they asked with, because openId_ and
 * senderId_ may have moved on when the reply comes.
 */
#include "Game/Mail/View/MailView.h"

#include "Define/Text.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/WordData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Mail/Logic/MailControler.h"
#include "Game/Mail/View/FriendChooser.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"
#include "Host/Widgets/TextInput.h"
#include "Host/Widgets/Toggle.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

// Values of a mail's status. Any other value counts as neither: with status 1, a read mail gets no
// mailExtra marker, yet its gain button stays enabled.
constexpr int claimed = 2;
constexpr int unclaimed = 0;

std::string tabName(int tab)
{
    return fmt::format("Tabs/Tab{}", tab);
}

} // namespace

void MailView::initPanel()
{
    input_ = writePane_->child("Input")->require<TextInput>();
    // Read before any flip moves a tab, since flipStrip later puts whichever of tabs 1 and 3 is
    // showing at this place.
    firstPlace_ = panel_->child(tabName(1))->position();
    for (const Tab tab : {Tab::List, Tab::Write, Tab::Read}) {
        const Ref<Toggle> toggle = panel_->child(tabName(static_cast<int>(tab)))->require<Toggle>();
        toggle->onChange = whileOpen([this, tab](bool on) {
            // The toggle that goes off is ignored, so the pane follows the one that comes on.
            if (!on)
                return;
            if (!selecting_) // a tap, and not the strip's own choice
                client.simpleAudio.PlayEffect("tap");
            showPane(tab);
        });
    }
    // Tab 3 takes the place of tab 1, so it stays hidden until a mail is opened.
    panel_->child(tabName(3))->setActive(false);
    select(Tab::List);

    onClick("Mode/Bottom/Panel/BtnBack", [this] { back(); });
    onClick(gain_, [this] { claim(); });
    onClick(reply_, [this] { answer(); });
    onClick(writePane_->child("BtnChoose"), [this] { chooseFriends(); });
    onClick(writePane_->child("BtnSend"), [this] { send(); });
    input_->onChange = whileOpen([this] { maskBlockedWords(); });
    showReceivers();
}

void MailView::initData(const MailMainData& data)
{
    // No mail comes as an empty record, which changes nothing but that the inbox is known to be empty.
    if (data.ByteSizeLong() == 0)
        return quiet_->setActive(rows_.empty());
    clearRows();
    // Cleared before the notice goes out, because MainView::showRedTips reads this flag to set the
    // mail dot.
    client.playerData.status().set_mail(false);
    client.host.facade.sendNotification(MVCConst::SHOWREDICON);
    mails_ = data;
    // Runs backwards, so the last record gets the first row. An empty record gets no row, but the
    // others keep their positions: of three mails with an empty second one, the rows are Mail2 and
    // Mail0.
    for (int position = data.maillist_size() - 1; position >= 0; --position)
        if (const MailData& mail = data.maillist(position); mail.ByteSizeLong() > 0)
            addRow(mail, position);
    // Judged by the rows and not by the size of the list, so a list of nothing but empty records
    // also counts as quiet.
    quiet_->setActive(rows_.empty());
    listGrid_->require<Grid>()->reposition();
    listScroll_->require<ScrollView>()->resetPosition();
}

void MailView::clearRows()
{
    for (const Row& row : rows_)
        row.node->destroy();
    rows_.clear();
}

void MailView::addRow(const MailData& mail, int position)
{
    const Ref<Node> node = instantiate("UI/BarMail", listGrid_);
    node->setName(fmt::format("Mail{}", position));
    // A mail without a sending team comes from the system; openMail hides the reply button for the
    // same reason.
    const bool system = mail.teamid() == 0;
    node->child("Title")->require<Label>()->setText(system ? "【系统】" + mail.title() : mail.title());
    node->child("Content")->require<Label>()->setText(mail.context());

    // An unread mail gets greenBiger, whatever its status. A read one gets mailExtra while its
    // status is 0, and otherwise no marker: read with status 2 gives an empty name, and the node
    // is hidden.
    const bool read = client.GetCtrl<MailControler>().isRead(mail.mailid());
    const bool extra = read && mail.status() == unclaimed;
    const std::string marker = read ? (extra ? "mailExtra" : "") : "greenBiger";
    const Ref<Node> tips = node->child("NewTips");
    tips->setActive(!marker.empty());
    if (!marker.empty())
        tips->require<Sprite>()->setSprite(marker);
    rows_.push_back({mail.mailid(), node, marker});
    // The row stands for its own record: mails need not carry an id, nor one of their own.
    onClick(node, [this, position] { openMail(position); });
}

/// After a flip, a mail opened on this device shows no marker, not even the one for attachments.
void MailView::refreshMarkers()
{
    const MailControler& controller = client.GetCtrl<MailControler>();
    // A row with an empty marker was given no sprite in addRow, so it stays hidden whatever isRead
    // says.
    for (const Row& row : rows_)
        row.node->child("NewTips")->setActive(!row.marker.empty() && !controller.isRead(row.mailId));
}

// Fills the reading pane, then flips the strip to it. Call it only from the list, while reading_
// is false: flipStrip toggles, so a call during reading would lead back to the list.
void MailView::openMail(int position)
{
    if (position < 0 || position >= mails_.maillist_size())
        return;
    const MailData& mail = mails_.maillist(position);
    // The items of the mail opened before go first, or the new ones would be added to them.
    attachments_->destroyChildren();
    // Both ids stay behind for claim and answer. A mail that carries no id leaves openId_ at 0,
    // which claim turns away.
    openId_ = mail.mailid();
    senderId_ = mail.teamid();
    reply_->setActive(senderId_ != 0);
    showGain(mail);
    gain_->setActive(mail.props_size() > 0);
    // Follows both setActive calls, so that the grid is laid out with the final set of buttons.
    readPane_->child("Buttons")->require<Grid>()->reposition();

    readPane_->child("ScrollView/Panel/RecvContent")
        ->require<Label>()
        ->setText(mail.has_context() ? mail.context() : " ");
    for (const MailPropData& prop : mail.props())
        client.viewUtil.CreateDropItem(prop.propid(), prop.num(), attachments_);
    attachments_->require<Grid>()->reposition();
    readPane_->child("ScrollView")->require<ScrollView>()->resetPosition();

    // The flip refreshes the markers before markRead runs, so a mail opened for the first time
    // loses its marker on the flip back to the list.
    flipStrip();
    client.GetCtrl<MailControler>().markRead(openId_);
    client.network.SendMoData(ServerID::MailReading, {openId_});
}

// Sets the label and state of the gain button from the status alone; whether the button shows at
// all is decided in openMail by the number of attachments.
void MailView::showGain(const MailData& mail)
{
    const bool done = mail.status() == claimed;
    gain_->child("Title")->require<Label>()->setText(done ? "已领取" : "领取");
    EnableButton(gain_, done ? ButtonState::Disabled : ButtonState::Normal, !done);
}

// Swaps tabs 1 and 3 at the first place of the strip and selects the one that comes in; tab 2 is
// left alone. From the list, reading_ turns true, Tab1 is hidden, and Tab3 appears at firstPlace_
// with the reading pane. The next call undoes this.
void MailView::flipStrip()
{
    reading_ = !reading_;
    const Ref<Node> shown = panel_->child(tabName(reading_ ? 3 : 1));
    panel_->child(tabName(reading_ ? 1 : 3))->setActive(false);
    shown->setActive(true);
    shown->setPosition(firstPlace_);
    select(reading_ ? Tab::Read : Tab::List);
    refreshMarkers();
}

// Turns a tab on from code. selecting_ is set only around setValue, so a change handler that runs
// inside it plays no tap sound. showPane is called here as well, so the pane is right even if the
// toggle was already on and reports no change.
void MailView::select(Tab tab)
{
    selecting_ = true;
    panel_->child(tabName(static_cast<int>(tab)))->require<Toggle>()->setValue(true);
    selecting_ = false;
    showPane(tab);
}

// The one place that sets selected_ and the visibility of the panes, so that exactly one pane
// shows and back knows which.
void MailView::showPane(Tab tab)
{
    selected_ = tab;
    panel_->child("ListPane")->setActive(tab == Tab::List);
    writePane_->setActive(tab == Tab::Write);
    readPane_->setActive(tab == Tab::Read);
}

// Leads to the list first and closes the view only from there. From the writing pane with a mail
// still open, it flips the strip and so leaves that mail too, instead of returning to it: mail,
// reply, back ends at the list.
void MailView::back()
{
    switch (selected_) {
    case Tab::Write: return reading_ ? flipStrip() : select(Tab::List);
    case Tab::Read: return flipStrip();
    case Tab::List: return closeView(true);
    }
}

/// The reply marks the mail that was claimed, whichever mail is open by then.
void MailView::claim()
{
    if (openId_ == 0)
        return client.viewUtil.showMsg("当前邮件没有奖励可领");
    const std::int64_t mailId = openId_;
    client.network.SendMoData<DefaultData>(
        ServerID::MailRewards, {mailId}, whileOpen([this, mailId](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            client.viewUtil.showMsg("领取成功");
            auto& list = *mails_.mutable_maillist();
            // initData may have replaced mails_ since the request, so the mail can be missing.
            // Marking the kept record makes showGain report it as claimed when it is opened again.
            if (const auto found = std::ranges::find(list, mailId, &MailData::mailid); found != list.end())
                found->set_status(claimed);
            // The button belongs to the mail now open; after a change of mail it must keep that
            // mail's state.
            if (openId_ == mailId)
                EnableButton(gain_, ButtonState::Disabled, false);
        }));
}

// Goes to the writing pane at once and adds the sender when the reply brings the name. reading_
// stays true meanwhile, which back relies on.
void MailView::answer()
{
    select(Tab::Write);
    const std::int64_t senderId = senderId_;
    client.network.SendMoData<DefaultData>(
        ServerID::MailReply, {senderId}, whileOpen([this, senderId](const DefaultData& reply) {
            addReceiver(senderId, reply.msg());
            showReceivers();
        }));
}

// Keeps one entry per team: adding a team again only renews its name, so send does not write to it
// twice.
void MailView::addReceiver(std::int64_t teamId, std::string name)
{
    const auto found = std::ranges::find(receivers_, teamId, &Receiver::teamId);
    if (found != receivers_.end())
        found->name = std::move(name);
    else
        receivers_.push_back({teamId, std::move(name)});
}

// Tells whether the team was among the receivers, which lets the chooser's toggle use one call
// both to test and to remove.
bool MailView::removeReceiver(std::int64_t teamId)
{
    return std::erase_if(receivers_, [teamId](const Receiver& receiver) { return receiver.teamId == teamId; }) > 0;
}

bool MailView::isReceiver(std::int64_t teamId) const
{
    return std::ranges::count(receivers_, teamId, &Receiver::teamId) > 0;
}

// Rewrites the whole line from receivers_, so it must be called after a change to them. Receivers
// named A and an empty string give "A,NoName".
void MailView::showReceivers()
{
    std::vector<std::string> names;
    names.reserve(receivers_.size());
    for (const Receiver& receiver : receivers_)
        names.push_back(receiver.name.empty() ? "NoName" : receiver.name);
    writePane_->child("RecverName")->require<Label>()->setText(names.empty() ? " " : join(names, ","));
}

void MailView::chooseFriends()
{
    client.network.SendMoData<FriendMainData>(
        ServerID::FriendMain, {}, whileOpen([this](const FriendMainData& reply) { openChooser(reply); }));
}

// Hands the chooser callbacks instead of the list itself. toggle answers whether the friend is
// chosen after the tap: a first tap adds and gives true, a second removes and gives false.
// receivers_ changes with each tap, the line of names only on confirmed.
void MailView::openChooser(const FriendMainData& friends)
{
    FriendChooser::Choices choices{
        .isChosen = whileOpen([this](std::int64_t teamId) { return isReceiver(teamId); }),
        .toggle = whileOpen([this](std::int64_t teamId, const std::string& name) {
            if (removeReceiver(teamId))
                return false;
            addReceiver(teamId, name);
            return true;
        }),
        .confirmed = whileOpen([this] { showReceivers(); }),
    };
    BindScript<FriendChooser>(client, instantiate("UI/FriendChoose", gameObject), friends, std::move(choices));
}

/// The separator goes before the test, so that it cannot stand for an empty mail.
void MailView::send()
{
    if (receivers_.empty())
        return client.viewUtil.showMsg("请选择收件人");
    const std::string text = withoutSeparators(input_->value());
    if (isBlank(text))
        return client.viewUtil.showMsg("发送内容为空");
    // One request for each receiver, all with the same text, so two receivers bring two replies.
    for (const Receiver& receiver : receivers_) {
        client.network.SendMoData<DefaultData>(
            ServerID::MailSendOut, {receiver.teamId, text}, whileOpen([this](const DefaultData& reply) {
                if (reply.code() != 0)
                    return client.viewUtil.showMsg("发送失败");
                receivers_.clear();
                writePane_->child("RecverName")->require<Label>()->setText(" ");
                input_->setValue(" ");
                client.viewUtil.showMsg("发送成功");
            }));
    }
}

/// The separator goes first, so that it cannot split a blocked word.
void MailView::maskBlockedWords()
{
    const std::string typed = input_->value();
    std::string text = withoutSeparators(typed);
    if (!isBlank(text))
        text = client.wordData.maskBlockedWords(text);
    // Written back only when something changed. If setValue calls this handler again, the calls
    // end once the text comes through unaltered.
    if (text != typed)
        input_->setValue(text);
}

} // namespace annals
