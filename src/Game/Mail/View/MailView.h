/*
 * Declares the mailbox view, its panes and the state that they share. The node handles are found
 * as the view is constructed, input_ and firstPlace_ only in initPanel, which must therefore run
 * before the tabs or the input are used. initData can then be called again for each new list.
 */
#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Friend.pb.h"
#include "Records/Mail.pb.h"

namespace annals {

class Label;
class TextInput;
class Toggle;

/// The mailbox. Three tabs share a strip of two places: the list or, while a mail is open, the reading pane; and the
/// writing pane.
class MailView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const MailMainData& data);

private:
    // The values are the numbers in the tabs' node names: Read is Tabs/Tab3.
    enum class Tab { List = 1, Write = 2, Read = 3 };

    struct Row {
        std::int64_t mailId = 0;
        Ref<Node> node;
        std::string marker; ///< the sprite of its marker while it shows one
    };

    struct Receiver {
        std::int64_t teamId = 0;
        std::string name;
    };

    void clearRows();
    void addRow(const MailData& mail, int position);
    void refreshMarkers();

    void openMail(int position);
    void showGain(const MailData& mail);
    void flipStrip();
    void select(Tab tab);
    void showPane(Tab tab);
    void back();

    void claim();
    void answer();
    void addReceiver(std::int64_t teamId, std::string name);
    bool removeReceiver(std::int64_t teamId);
    bool isReceiver(std::int64_t teamId) const;
    void showReceivers();
    void chooseFriends();
    void openChooser(const FriendMainData& friends);
    void send();
    void maskBlockedWords();

    // Members are initialised in the order of declaration, so panel_ must stay ahead of the nodes
    // found through it, and readPane_ ahead of attachments_, gain_ and reply_.
    Ref<Node> panel_ = child("Mode/Center/Panel");
    Ref<Node> listGrid_ = panel_->child("ListPane/ScrollView/Panel/Grid");
    Ref<Node> listScroll_ = panel_->child("ListPane/ScrollView");
    Ref<Node> quiet_ = panel_->child("ListPane/Quiet");
    Ref<Node> writePane_ = panel_->child("WritePane");
    Ref<Node> readPane_ = panel_->child("ReadPane");
    Ref<Node> attachments_ = readPane_->child("ScrollView/Panel/RecvContent/Items");
    Ref<Node> gain_ = readPane_->child("Buttons/BtnGain");
    Ref<Node> reply_ = readPane_->child("Buttons/BtnReply");
    Ref<TextInput> input_;

    // True while tab 3 holds the first place, even when the writing pane is the one showing.
    bool reading_ = false;
    bool selecting_ = false;
    Tab selected_ = Tab::List;
    Vec2 firstPlace_;
    // Kept whole, empty records included, because the rows' click handlers index into it.
    MailMainData mails_;
    std::vector<Row> rows_;
    std::vector<Receiver> receivers_;
    // 0 until a mail is opened; it keeps its value after the return to the list.
    std::int64_t openId_ = 0;
    std::int64_t senderId_ = 0;
};

} // namespace annals
