/*
 * Plays through the mailbox: the list, reading and claiming, writing, answering, and two players
 * writing to each other. Mailbox tests begin with the veteran's inbox open and the sent requests
 * emptied, while MailRows tests script an inbox of their own before opening the screen. Replies
 * arrive after a moment, so a short wait stands between a tap and a check of what its reply
 * changes. A message stays up for a while, and the longer waits let it go before the same screen
 * is asked again.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/TextInput.h"
#include "Records/Default.pb.h"
#include "Records/Friend.pb.h"
#include "Records/Mail.pb.h"
#include "support/Journey.h"

namespace annals {
namespace {

const std::string mail = "MailMain(Clone)/Mode/Center/Panel/";
// Ends in a slash, unlike the chooser's grid below, to which row adds the slash itself.
const std::string list = mail + "ListPane/ScrollView/Panel/Grid/";
const std::string reading = mail + "ReadPane/";
const std::string writing = mail + "WritePane/";
const std::string backButton = "MailMain(Clone)/Mode/Bottom/Panel/BtnBack";
const std::string chooser = "MailMain(Clone)/FriendChoose(Clone)/";
const std::string chosen = chooser + "ListBG/ScrollView/Panel/Grid";

// The veteran's mails, oldest first: a claimed reward, a notice, a bot's word, a gift to claim.
const std::string gift = list + "Mail3";
// The number in a row's name counts from the oldest mail, but the newest is shown at the top.
// Mail3 is therefore in view at once, while Mail0 has to be scrolled to.
const std::string word = list + "Mail2";
const std::string notice = list + "Mail1";

// Opens the mailbox before each test and offers the steps that several tests share.
class Mailbox : public Journey {
protected:
    void SetUp() override
    {
        play();
        open(ModuleName::MAIL);
        wait(0.1);
        // Discards the requests of the login and of opening the mailbox, so a test sees those it
        // causes itself.
        sent();
    }

    /// The gift holds a hero, who flies in until a tap.
    void dismissNewHero()
    {
        // The hero appears some time after the claim's reply, so the touch waits for it; the
        // second wait lets it leave before the next tap.
        wait(1);
        touch({0, 0});
        wait(1);
    }

    // Gives the full path of the row at a position, for lists whose row names are not known
    // beforehand. The position is that in the grid at the time of the call.
    std::string row(const std::string& grid, int index) { return grid + "/" + find(grid)->childAt(index)->name(); }
};

TEST_F(Mailbox, OnlyAnEmptyInboxShowsTheQuietPictureInItsFrame)
{
    const std::string quiet = mail + "ListPane/Quiet";
    EXPECT_FALSE(visible(quiet));
    // An inbox without mails and one holding a single blank mail both count as empty: neither
    // gives a row.
    for (const MailMainData& inbox : {MailMainData{}, []() {
                                          MailMainData none;
                                          none.add_maillist();
                                          return none;
                                      }()}) {
        // The inbox is asked for when the screen opens, so it has to be closed before another one
        // can be scripted.
        tap(backButton);
        answer(ServerID::MailRecvList, inbox);
        open(ModuleName::MAIL);
        wait(0.1);
        EXPECT_EQ(find(mail + "ListPane/ScrollView/Panel/Grid")->childCount(), 0);
        EXPECT_TRUE(visible(quiet));
    }

    // An inbox still on its way does not read as empty.
    tap(backButton);
    // The reply takes a second. At 0.3 seconds the screen cannot yet know whether there are mails,
    // and by 1.8 seconds the rows have come.
    delay(1);
    open(ModuleName::MAIL);
    wait(0.3);
    EXPECT_FALSE(visible(quiet));
    wait(1.5);
    EXPECT_GT(find(mail + "ListPane/ScrollView/Panel/Grid")->childCount(), 0);
    EXPECT_FALSE(visible(quiet));
}

TEST_F(Mailbox, AMailIsReadAndClaimedOnceAndTheDeviceRemembersIt)
{
    EXPECT_EQ(text(gift + "/Title"), "【系统】开服礼包");
    EXPECT_EQ(text(word + "/Title"), "紫气东来");
    EXPECT_EQ(sprite(gift + "/NewTips"), "greenBiger");
    EXPECT_FALSE(client().playerData.status().mail());

    tap(gift);
    EXPECT_TRUE(visible(mail + "Tabs/Tab3"));
    EXPECT_FALSE(visible(mail + "Tabs/Tab1"));
    EXPECT_EQ(text(reading + "ScrollView/Panel/RecvContent"), "感谢主公一路相随，奉上薄礼一份，请查收。");
    EXPECT_EQ(find(reading + "ScrollView/Panel/RecvContent/Items")->childCount(), 4);
    EXPECT_FALSE(visible(reading + "Buttons/BtnReply"));
    EXPECT_EQ(text(reading + "Buttons/BtnGain/Title"), "领取");
    const std::vector<std::string> asked = sent();
    // The next line reads the first element, so the test has to stop here if nothing was sent.
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_THAT(asked[0], testing::StartsWith("MailReading "));
    // The id is taken from the request itself, so the later checks do not depend on how the server
    // numbers its mails.
    const std::string giftId = asked[0].substr(std::string("MailReading ").size());

    tap(reading + "Buttons/BtnGain");
    wait(0.1);
    EXPECT_THAT(messages(), Contains("领取成功"));
    dismissNewHero();
    EXPECT_FALSE(tappable(reading + "Buttons/BtnGain"));
    EXPECT_THAT(sent(), ElementsAre("MailRewards " + giftId));

    tap(backButton);
    EXPECT_TRUE(visible(mail + "Tabs/Tab1"));
    EXPECT_FALSE(visible(gift + "/NewTips"));
    // The mark is kept per mail: reading the gift leaves the one on the other mail alone.
    EXPECT_TRUE(visible(word + "/NewTips"));
    tap(gift);
    EXPECT_EQ(text(reading + "Buttons/BtnGain/Title"), "已领取");
    tap(backButton);
    tap(gift);
    // Each opening tells the server again, so two openings send two requests, while the device's
    // list below still holds the id once.
    EXPECT_THAT(sent(), ElementsAre("MailReading " + giftId, "MailReading " + giftId));
    EXPECT_THAT(client().playerData.GetMailIds(), ElementsAre(std::stoll(giftId)));

    // Another account on this device finds it read.
    restart();
    enter();
    open(ModuleName::MAIL);
    wait(0.1);
    EXPECT_FALSE(visible(gift + "/NewTips"));
}

TEST_F(Mailbox, AMailReadButNotClaimedIsMarkedForItsAttachments)
{
    tap(gift);
    tap(backButton);
    EXPECT_FALSE(visible(gift + "/NewTips"));
    // Leaving the reading pane is not enough: the mark for unclaimed attachments appears when the
    // list is built afresh on opening the screen.
    tap(backButton);
    open(ModuleName::MAIL);
    wait(0.1);
    EXPECT_TRUE(visible(gift + "/NewTips"));
    EXPECT_EQ(sprite(gift + "/NewTips"), "mailExtra");
    EXPECT_EQ(sprite(word + "/NewTips"), "greenBiger");
}

TEST_F(Mailbox, AClaimMarksTheMailClaimedEvenWhenAnotherIsOpenByThen)
{
    scrollTo(list + "Mail0");
    tap(list + "Mail0"); // the reward claimed before
    EXPECT_EQ(text(reading + "Buttons/BtnGain/Title"), "已领取");
    EXPECT_FALSE(tappable(reading + "Buttons/BtnGain"));
    tap(backButton);

    scrollTo(gift);
    // Long enough for the claim's reply to arrive while the notice is open. The result must go to
    // the gift that was claimed and not to the mail on display.
    delay(0.5);
    tap(gift);
    tap(reading + "Buttons/BtnGain");
    tap(backButton);
    tap(notice);
    EXPECT_FALSE(visible(reading + "Buttons/BtnGain")); // nothing attached
    wait(0.6);
    EXPECT_THAT(messages(), Contains("领取成功"));
    dismissNewHero();
    tap(backButton);
    tap(gift);
    EXPECT_EQ(text(reading + "Buttons/BtnGain/Title"), "已领取");

    // A reply that comes after the screen has closed draws nothing.
    tap(backButton);
    tap(word);
    tap(reading + "Buttons/BtnReply");
    tap(backButton);
    tap(backButton);
    EXPECT_FALSE(isOpen(ModuleName::MAIL));
    EXPECT_THAT(sent(), Contains(testing::StartsWith("MailReply ")));
    // The reply is still held back by the delay set above, so this wait lets it arrive at the
    // closed screen. The test passes if nothing breaks.
    wait(1);
}

TEST_F(Mailbox, WritingAsksForReceiversAndWordsAndMasksWhatIsBlocked)
{
    tap(mail + "Tabs/Tab2");
    EXPECT_TRUE(visible(writing + "Input"));
    tap(writing + "BtnSend");
    EXPECT_THAT(messages(), ElementsAre("请选择收件人"));

    tap(writing + "BtnChoose");
    wait(0.1);
    // The rows are looked up by position next, so a shorter list has to stop the test.
    ASSERT_EQ(find(chosen)->childCount(), 6);
    const std::string first = row(chosen, 0);
    const std::string second = row(chosen, 1);
    const std::string firstName = find(first + "/Name")->get<Label>()->text();
    tap(first + "/BtnSelect");
    tap(second + "/BtnSelect");
    EXPECT_EQ(text(second + "/BtnSelect/Title"), "已选择");
    // A second tap takes the choice back, which leaves the first friend as the one receiver.
    tap(second + "/BtnSelect");
    EXPECT_EQ(text(second + "/BtnSelect/Title"), "选择");
    tap(chooser + "BtnConfirm");
    EXPECT_EQ(text(writing + "RecverName"), firstName);
    sent();

    // The separator goes first: it can neither hide a blocked word nor pass for words.
    type(writing + "Input", "外Ω挂 你好");
    EXPECT_EQ(find(writing + "Input")->get<TextInput>()->value(), "* 你好");
    // The second entry is blank once its separators are removed, so it is refused like the first.
    for (const char* blank : {"   ", "Ω Ω"}) {
        type(writing + "Input", blank);
        tap(writing + "BtnSend");
        EXPECT_THAT(messages(), Contains("发送内容为空")) << blank;
        // Contains would accept the message of the first round, so that one has to be gone before
        // the second.
        wait(1.8);
    }
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Mailbox, ARefusedMailSaysSoAndKeepsItsReceiverAndWords)
{
    tap(mail + "Tabs/Tab2");
    tap(writing + "BtnChoose");
    wait(0.1);
    const std::string first = row(chosen, 0);
    const std::string name = find(first + "/Name")->get<Label>()->text();
    tap(first + "/BtnSelect");
    tap(chooser + "BtnConfirm");
    type(writing + "Input", "明日再会");
    sent();

    // Refuses one sending. The second tap on the same button gets the server's ordinary reply and
    // succeeds with the words and receiver still in place.
    answer(ServerID::MailSendOut, withCode(115));
    tap(writing + "BtnSend");
    wait(0.1);
    // The words are the last field of the request, after the separator, which is why they may not
    // contain it.
    EXPECT_THAT(sent(), ElementsAre(testing::EndsWith("Ω明日再会")));
    EXPECT_THAT(messages(), ElementsAre("发送失败"));
    EXPECT_EQ(text(writing + "RecverName"), name);
    EXPECT_EQ(find(writing + "Input")->get<TextInput>()->value(), "明日再会");

    wait(1.8);
    tap(writing + "BtnSend");
    wait(0.1);
    EXPECT_THAT(messages(), ElementsAre("发送成功"));
    // A single blank stands for no receiver; it is also what the field shows before anyone is
    // chosen.
    EXPECT_EQ(text(writing + "RecverName"), " ");
}

TEST_F(Mailbox, AChooserWithoutFriendsSaysSoAndItsButtonsStillCloseIt)
{
    tap(mail + "Tabs/Tab2");
    for (const char* button : {"BtnCancel", "BtnConfirm"}) {
        // Scripted in each round, as an answer serves one request and the veteran does have
        // friends.
        answer(ServerID::FriendMain, FriendMainData{});
        tap(writing + "BtnChoose");
        wait(0.1);
        EXPECT_THAT(messages(), ElementsAre("尚未添加好友"));
        EXPECT_EQ(find(chosen)->childCount(), 0);
        tap(chooser + button);
        EXPECT_FALSE(exists(chooser)) << button;
        // Confirming without a choice closes the chooser just as cancelling does, and names
        // nobody.
        EXPECT_EQ(text(writing + "RecverName"), " ");
        wait(1.8);
    }
}

TEST_F(Mailbox, AnsweringAMailAddsItsSenderAndBackLeadsToTheList)
{
    tap(word);
    EXPECT_TRUE(visible(reading + "Buttons/BtnReply"));
    EXPECT_FALSE(visible(reading + "Buttons/BtnGain"));
    sent();
    tap(reading + "Buttons/BtnReply");
    EXPECT_TRUE(visible(writing + "Input"));
    wait(0.1);
    // Answering first asks the server about the mail; the sender's name is filled in from there
    // without using the chooser.
    EXPECT_THAT(sent(), ElementsAre(testing::StartsWith("MailReply ")));
    EXPECT_EQ(text(writing + "RecverName"), "紫气东来");

    // The first step back leaves the writing pane for the list, and the second closes the screen.
    tap(backButton);
    EXPECT_TRUE(visible(mail + "Tabs/Tab1"));
    EXPECT_TRUE(visible(gift));
    tap(backButton);
    EXPECT_FALSE(isOpen(ModuleName::MAIL));
}

TEST_F(Mailbox, TwoPlayersBecomeFriendsAndWrite)
{
    // The second player is driven through its own Driver, so calls without "other" belong to the
    // first. Each side needs a wait of its own to receive what the other has caused.
    Driver& other = addPlayer();
    other.enter();
    // The first asks the second by name.
    open(ModuleName::Friend);
    tap("FriendMain(Clone)/Mode/Bottom/Panel/BtnSearch");
    const std::string board = "FriendMain(Clone)/FriendSearch(Clone)/";
    type(board + "InputSearch", "青史客2");
    tap(board + "BtnSearch");
    wait(0.1);
    tap(board + "ListBG/ScrollView/Panel/Grid/青史客2/BtnAddFriend");
    wait(0.1);

    // The second agrees, and writes.
    other.wait(0.1);
    other.tap("MainMain(Clone)/Mode/Top/Panel/Friend");
    other.waitFor(ModuleName::FriendNotice);
    other.wait(0.1);
    other.scrollTo("FriendNoticeMain(Clone)/Container/ListBG/ScrollView/Panel/Grid/青史客/BtnAgree");
    other.tap("FriendNoticeMain(Clone)/Container/ListBG/ScrollView/Panel/Grid/青史客/BtnAgree");
    other.wait(0.1);
    EXPECT_THAT(other.messages(), Contains("添加好友成功"));
    other.tap("FriendNoticeMain(Clone)/Container/BtnBack");
    other.waitFor(ModuleName::Friend);
    other.open(ModuleName::MAIL);
    other.tap(mail + "Tabs/Tab2");
    other.tap(writing + "BtnChoose");
    other.wait(0.1);
    other.scrollTo(chosen + "/青史客/BtnSelect"); // the newest friend is last
    other.tap(chosen + "/青史客/BtnSelect");
    other.tap(chooser + "BtnConfirm");
    // The percent sign and the slash must arrive unchanged, as the last check confirms.
    other.type(writing + "Input", "同去竞技场 50%/");
    other.tap(writing + "BtnSend");
    other.wait(0.1);
    EXPECT_THAT(other.messages(), Contains("发送成功"));
    EXPECT_EQ(other.text(writing + "RecverName"), " ");

    wait(0.1);
    // The flag is up before the mailbox is opened again, so news of the mail reached the first
    // player unasked.
    EXPECT_TRUE(client().playerData.status().mail());
    open(ModuleName::MAIL);
    wait(0.1);
    // Cuts the final slash, since row puts one between the grid and the name. Position 0 is the
    // top row, the newest mail.
    const std::string newest = row(list.substr(0, list.size() - 1), 0);
    EXPECT_EQ(text(newest + "/Title"), "青史客2");
    EXPECT_EQ(text(newest + "/Content"), "同去竞技场 50%/");
}

using MailRows = Journey;

// Both mails come from one sender and have no id, so a row can be told from the other by its place
// alone.
TEST_F(MailRows, EachRowOpensItsOwnMailEvenWithoutAnId)
{
    play();
    MailMainData box;
    for (const char* words : {"先到的信", "后到的信"}) {
        MailData& letter = *box.add_maillist();
        letter.set_teamid(7);
        letter.set_title(words);
        letter.set_context(words);
        MailPropData& prop = *letter.add_props();
        prop.set_propid(1021);
        prop.set_num(2);
    }
    // Scripted before the screen is first opened, which is why this suite does without the Mailbox
    // fixture.
    answer(ServerID::MailRecvList, box);
    open(ModuleName::MAIL);
    wait(0.1);

    for (const auto& [row, words] : {std::pair{"Mail0", "先到的信"}, std::pair{"Mail1", "后到的信"}}) {
        tap(list + row);
        EXPECT_EQ(text(reading + "ScrollView/Panel/RecvContent"), words);
        tap(backButton);
    }

    // Without an id there is nothing to name in a claim.
    tap(list + "Mail1");
    // Drops the requests made by opening the mails, so the check below covers the claim alone.
    sent();
    tap(reading + "Buttons/BtnGain");
    EXPECT_THAT(messages(), ElementsAre("当前邮件没有奖励可领"));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(MailRows, ALongMailReadsInItsRowAndItsAttachmentsComeBelowItsText)
{
    play();
    MailMainData box;
    MailData& letter = *box.add_maillist();
    letter.set_mailid(41);
    letter.set_teamid(7);
    letter.set_title("长信");
    std::string words;
    for (int line = 0; line < 10; ++line)
        words += "今晚二十三时停机维护一小时，届时无法登录。"; // 200 characters, as many as a player may write
    letter.set_context(words);
    for (int kind = 0; kind < 5; ++kind) {
        MailPropData& prop = *letter.add_props();
        prop.set_propid(1021);
        prop.set_num(2);
    }
    answer(ServerID::MailRecvList, box);
    open(ModuleName::MAIL);
    wait(0.1);

    // Its row shows the letter's beginning in one line at full size, not all of it too small to read.
    const Rect line = textArea(list + "Mail0/Content");
    // Text wrapped onto more lines would be taller than the font size, and text shrunk to fit
    // would be lower. The label still holds all the words, as the next check shows.
    EXPECT_NEAR(line.height(), find(list + "Mail0/Content")->get<Label>()->fontSize(), 1);
    EXPECT_EQ(text(list + "Mail0/Content"), words);

    tap(list + "Mail0");
    wait(0.1);

    const Rect text = textArea(reading + "ScrollView/Panel/RecvContent");
    const std::string items = reading + "ScrollView/Panel/RecvContent/Items";
    // Guards the look at the first child below.
    ASSERT_EQ(find(items)->childCount(), 5);
    // Heights grow upwards here, so an attachment below the text has a top smaller than the text's
    // bottom.
    EXPECT_LT(node(items + "/" + find(items)->childAt(0)->name()).area.top, text.bottom);
}

} // namespace
} // namespace annals
