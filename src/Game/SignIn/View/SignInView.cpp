/*
 * Draws the month's calendar and the reward stages from one server reply, and sends the sign-in
 * and claim requests. data_ is the shared state: its msg holds the day flags, separated by commas,
 * and its code the number of stages claimed. Counts, buttons and red icons are worked out from
 * these two. After a sign-in the controller fetches a new reply, whereas a claim raises the stored
 * code by one and redraws from that.
 */
#include "Game/SignIn/View/SignInView.h"

#include "Define/Text.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Game/SignIn/Logic/SignInControler.h"
#include "Game/SignIn/Logic/SignInDataProxy.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"
#include "Host/Widgets/Toggle.h"
#include "Tables/Numeral.h"

#include <algorithm>

namespace annals {
namespace {

constexpr int cellCount = 31;
constexpr int stageCount = SignInDataProxy::stageCount;
constexpr int slotCount = 5;
const std::string rewardsPath = "Mode/Center/Panel/RewardsBG/";

CalendarTime today(const Client& client)
{
    return client.playerData.getCurTimeStr(client.playerData.getCurSysTime());
}

} // namespace

void SignInView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { closeView(true); });
    onClick(signButton_, [this] {
        if (data_)
            signInToday();
    });
    onClick(getButton_, [this] {
        if (data_)
            getSumRwd();
    });
    for (int stage = 1; stage <= stageCount; ++stage)
        onClick(tab(stage), [this, stage] {
            // With no reply yet, the toggle is set back to the current stage, so the lit tab stays
            // in step with curIdx_.
            if (!data_)
                return chgeTabShow(curIdx_);
            showSumSignRwd(stage);
            chgeTabShow(stage);
        });
    setSignBtnState();
}

Ref<Node> SignInView::tab(int stage) const
{
    return child(rewardsPath + "Grid/Tab" + std::to_string(stage));
}

int SignInView::claimed() const
{
    return data_ ? std::clamp(data_->code(), 0, stageCount) : 0;
}

void SignInView::initData(const DefaultData& reply)
{
    // An empty reply has nothing to draw, so the earlier data and screen are kept.
    if (reply.ByteSizeLong() == 0)
        return;
    data_ = reply;
    layOutCalendar();
    // Opens the next stage to claim: stage 3 when 2 are claimed, and still stage 5 when all 5 are.
    const int stage = std::min(claimed() + 1, stageCount);
    showSumSignRwd(stage);
    chgeTabShow(stage);
    const Counts counts = getSumSignCnts();
    checkRwd(counts.daysOfMonth, counts.signedDays);
    setSignBtnState();
    showHintPoint();
}

std::vector<bool> SignInView::flags() const
{
    std::vector<bool> signedOn;
    // A msg of "1,0,1" marks days 1 and 3 as signed; a number other than 1 counts as not signed.
    if (data_)
        for (const std::string& value : split(data_->msg(), ","))
            signedOn.push_back(parseNumeral<double>(Trim(value)) == 1.0);
    return signedOn;
}

SignInView::Counts SignInView::getSumSignCnts() const
{
    const CalendarTime now = today(client);
    const std::vector<bool> signedOn = flags();
    // The length of the month comes from the player's current time, the signed days from the
    // stored flags.
    return {PlayerData::getTotalDaysOfMonth(now.year, now.month), static_cast<int>(std::ranges::count(signedOn, true))};
}

void SignInView::layOutCalendar()
{
    const int daysOfMonth = getSumSignCnts().daysOfMonth;
    const std::vector<bool> signedOn = flags();
    signedDays_ = 0;
    // The cells past the end of the month are cleared too, so in a month of 30 days cell 31 stays
    // without a number.
    for (int day = 1; day <= cellCount; ++day) {
        const Ref<Node> cell = days_->find("Day" + std::to_string(day));
        if (!cell)
            continue;
        cell->setActive(true);
        // A later reply replaces what an earlier one drew.
        for (const char* drawn : {"SignInDay", "SignIned"})
            while (const Ref<Node> old = cell->find(drawn))
                old->destroy();
        if (day > daysOfMonth)
            continue;
        const Ref<Node> number = instantiate("UI/SignInDay", cell);
        // The cleanup above finds the node by this name when the next reply is drawn.
        number->setName("SignInDay");
        number->child("Num")->require<Label>()->setText(std::to_string(day));
        // Day 1 reads flag 0. The flags may be fewer than the days, and a day without a flag
        // counts as not signed.
        if (static_cast<std::size_t>(day) <= signedOn.size() && signedOn[static_cast<std::size_t>(day - 1)]) {
            instantiate("UI/SignIned", cell)->setName("SignIned");
            ++signedDays_;
        }
    }
    signAmount_->setText(fill("本月已签到 {1} 天", signedDays_));
}

void SignInView::showSumSignRwd(int stage)
{
    // Has to be set before checkRwd at the end, which judges the claim button by curIdx_.
    curIdx_ = stage;
    const std::vector<ItemCount> rewards = LogicUtil::parseRewards(SignInDataProxy::getSumSignRwd(client, stage));
    for (int slot = 1; slot <= slotCount; ++slot) {
        const Ref<Node> good = child(rewardsPath + "Content/Panel/Grid/Good" + std::to_string(slot));
        const auto index = static_cast<std::size_t>(slot - 1);
        // Three rewards fill slots 1 to 3 and hide 4 and 5; a reward past the fifth has no slot.
        good->setActive(index < rewards.size());
        if (index >= rewards.size())
            continue;
        // A slot that was filled before keeps its script and gets new data, so no second script is
        // bound to the same node.
        if (PropShowItem* shown = good->sourceObj<PropShowItem>())
            shown->setData(rewards[index].id, rewards[index].count);
        else
            BindScript<PropShowItem>(client, good, rewards[index].id, rewards[index].count);
    }
    const Counts counts = getSumSignCnts();
    checkRwd(counts.daysOfMonth, counts.signedDays);
}

void SignInView::chgeTabShow(int stage)
{
    tab(stage)->require<Toggle>()->setValue(true);
}

void SignInView::checkRwd(int /*daysOfMonth*/, int signedDays)
{
    // Covers all unclaimed stages, whichever tab is open. With 2 stages claimed and 12 days
    // signed, stage 3 needs 10 days, so a reward is waiting.
    bool waiting = false;
    for (int stage = claimed() + 1; stage <= stageCount; ++stage)
        waiting = waiting || SignInDataProxy::daysFor(stage) <= signedDays;

    // Concerns the open tab alone. In the same case tab 3 can be claimed, tab 4 needs 17 days and
    // is disabled, and tabs 1 and 2 show the sprite for a claimed reward.
    const bool ready = canGetSumRwd() && curIdx_ > claimed();
    EnableButton(getButton_, ready ? ButtonState::Normal : ButtonState::Disabled, ready);
    getButton_->child("Animation/Title")->require<Sprite>()->setSprite(curIdx_ <= claimed() ? "w_got" : "w_gain");

    // The flag is written before the notification goes out, so whoever handles that can read the
    // new value.
    if (client.playerData.isLoaded())
        client.playerData.status().set_sign(waiting);
    client.host.facade.sendNotification(MVCConst::SHOWREDICON);
}

bool SignInView::canGetSumRwd() const
{
    return SignInDataProxy::daysFor(curIdx_) <= getSumSignCnts().signedDays;
}

bool SignInView::checkTadaysSignStatus() const
{
    const std::vector<bool> signedOn = flags();
    const auto day = static_cast<std::size_t>(today(client).day);
    // The range is checked first because day - 1 indexes the flags, which may end before today or
    // be empty.
    return day >= 1 && day <= signedOn.size() && signedOn[day - 1];
}

void SignInView::setSignBtnState()
{
    const bool done = checkTadaysSignStatus();
    signButton_->child("Animation/Sign")->require<Sprite>()->setSprite(done ? "Signed" : "Sign");
    EnableButton(signButton_, done ? ButtonState::Disabled : ButtonState::Normal, !done);
}

void SignInView::showHintPoint()
{
    // Marks each stage that is reached and unclaimed: with 1 claimed and 12 days signed, tabs 2
    // and 3 get the icon.
    const int signedDays = getSumSignCnts().signedDays;
    for (int stage = 1; stage <= stageCount; ++stage)
        tab(stage)
            ->child("Animation/redIcon")
            ->setActive(SignInDataProxy::daysFor(stage) <= signedDays && stage > claimed());
}

void SignInView::signInToday()
{
    // Counted before sending, because data_ still has the old flags when the answer comes. A
    // success adds one day by hand: 4 signed days become 5, which is enough for stage 2 to count
    // as waiting before the new reply arrives.
    const Counts before = getSumSignCnts();
    client.network.SendMoData<DefaultData>(
        ServerID::SignInToday, {}, whileOpen([this, before](const DefaultData& reply) {
            const bool done = reply.code() == 0;
            if (done) {
                client.viewUtil.showMsg("签到成功，获得普通英雄包*1");
                client.GetCtrl<SignInControler>().request();
            } else {
                client.viewUtil.showMsg("今日已签到");
            }
            checkRwd(before.daysOfMonth, before.signedDays + (done ? 1 : 0));
            setSignBtnState();
        }));
}

void SignInView::getSumRwd()
{
    if (!canGetSumRwd())
        return client.viewUtil.showMsg("累计签到次数不足");
    // The request names no stage; a success is booked as the next unclaimed one.
    client.network.SendMoData<DefaultData>(
        ServerID::SignInSumRwd, {}, whileOpen([this](const DefaultData& reply) { getSumRwdSuccess(reply); }));
}

void SignInView::getSumRwdSuccess(const DefaultData& reply)
{
    if (reply.code() != 0)
        return client.viewUtil.showRefusal(reply.code());
    client.viewUtil.showMsg("领取成功");
    // claimed() reads the code written here, so the next line already sees the new value: from 1
    // claimed stage the code becomes 2 and stage 3 is opened. The clamp in claimed() and the cap
    // here keep both within 5.
    data_->set_code(std::min(claimed() + 1, stageCount));
    const int stage = std::min(claimed() + 1, stageCount);
    showSumSignRwd(stage);
    chgeTabShow(stage);
    showHintPoint();
}

} // namespace annals
