/*
 * Shows the player's currencies and power, opens the modules behind the six bottom buttons and
 * moves the broadcast line. Start and the refill hook both go through initData, while money
 * notifications go through updateMny. Update runs two independent timers, one that credits idle
 * income and one that clears expired props. curPower_ and gemsShown_ keep the values last shown,
 * and updateMny compares them with the current ones before they are overwritten.
 */
#include "Game/Com/View/ComView.h"

#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/ViewManager.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

constexpr double incomePeriod = 1;
constexpr double expiryPeriod = 3;
constexpr double flashSeconds = 3;

/// Whether more than a period has passed since `last`, which then becomes now.
bool isDue(double& last, double period, double now)
{
    // The comparison is strict: with `last` at 10 and a period of 3, a time of 13 is not yet due
    // and 13.5 is.
    if (now - last <= period)
        return false;
    // Set to now rather than moved on by one period, so missed periods are not made up. A gap of 5
    // seconds with a period of 1 gives one credit, not five.
    last = now;
    return true;
}

} // namespace

void ComView::initPanel()
{
    showShade = false;
    showRedTips();

    const Ref<Node> addGem = gems_->node()->child("AddGem");
    addGem->setActive(false);
    onClick(addGem, [this] { client.viewUtil.gotoView(ModuleName::PAY); });

    onNavigate(1, [this] { openWithGuide(ModuleName::MAIN); });
    onNavigate(2, [this] { openWithGuide(ModuleName::FB); });
    onNavigate(3, [this] { openExplore(); });
    onNavigate(4, [this] { openWithGuide(ModuleName::PVP); });
    onNavigate(5, [this] { openRecruiting(); });
    onNavigate(6, [this] { openWithGuide(ModuleName::HERO); });
}

// The number is padded to two digits, so 5 finds btn05. While the guide is unfinished, closeView
// runs before the action. The handler keeps its own copy of the action, since the parameter is
// gone by the time of a click.
void ComView::onNavigate(int button, std::function<void()> action)
{
    onClick(fmt::format("Bottom/Panel2/Grid/btn{:02}", button), [this, action] {
        if (client.playerData.guideNotEnd())
            closeView();
        action();
    });
}

void ComView::openWithGuide(ModuleName module)
{
    client.viewUtil.openView(module);
    advanceGuide(client);
}

void ComView::openExplore()
{
    if (!client.fbData.checkOpen(client.fbData.OpenData.SecOpen))
        return;
    // Read before gotoView, because afterwards the view could exist in either case. The map centre
    // is reset only when the explore view was already there.
    const bool wasOpen = client.viewManager.isExistView(ModuleName::EXPLORE);
    client.viewUtil.gotoView(ModuleName::EXPLORE, false, whileOpen([this, wasOpen] {
        if (wasOpen)
            client.host.facade.sendNotification(MVCConst::EXPLORE_RESETMAPCENTER);
    }));
}

void ComView::openRecruiting()
{
    // The list of new heroes is emptied before the recruiting module opens, so nothing from an
    // earlier visit is left in it.
    client.heroDataProxy.newHeroList.clear();
    client.viewUtil.closeView(ModuleName::HP);
    openWithGuide(ModuleName::LUCK);
}

void ComView::OnFocus(std::optional<ModuleName>)
{
    // The bar's background is hidden while MAIN is the top module and shown over any other; the
    // previous module plays no part.
    topBackground_->setActive(client.viewUtil.getTopModule() != ModuleName::MAIN);
}

// Sets the power without comparing it with the old value, so a refill does not flash.
void ComView::initData()
{
    showCurrencies(MoneyChange::All);
    showPower();
    showGameTip();
}

void ComView::Update()
{
    const Clock& clock = client.host.clock;
    if (isDue(preTime_, incomePeriod, clock.timeSinceLevelLoad()))
        creditIdleIncome();
    if (isDue(propPreTime_, expiryPeriod, clock.timeSinceLevelLoad()))
        client.propDataProxy.clearOutOfDateProps();
    if (BroadcastLine* line = broadcast_.get())
        line->scroll(static_cast<float>(clock.deltaTime()));
}

// Income depends on the current hang-up gate, which is read again for each credit. The two labels
// are redrawn directly instead of through updateMny, which would also recompute the power and
// might flash it.
void ComView::creditIdleIncome()
{
    const auto gate = client.fbData.GetHangUpGate();
    client.teamData.AddGold(client.fbData.GetGateGold(gate.chapterId, gate.hardLevel, gate.houseId));
    client.teamData.AddExp(client.fbData.GetGateExp(gate.chapterId, gate.hardLevel, gate.houseId));
    showCurrencies(MoneyChange::Gold);
    showCurrencies(MoneyChange::Exp);
}

void ComView::updateMny(MoneyChange kind)
{
    // Has to come before showCurrencies, which overwrites gemsShown_. With 50 gems shown and 80
    // held, the pay refresh is sent; with 80 shown and 50 held it is not.
    if (gemsShown_ < client.playerData.getMyDiamond())
        client.host.facade.sendNotification(MVCConst::REFRESH_PAY);
    showCurrencies(kind);

    // Kept because showPower replaces curPower_. A rise from 100 to 120 flashes redUp_, a fall
    // flashes greenDown_, and an equal value flashes neither.
    const std::int64_t before = curPower_;
    showPower();
    if (curPower_ != before)
        flash(curPower_ > before ? redUp_ : greenDown_);
}

void ComView::showCurrencies(MoneyChange kind)
{
    const PlayerData& player = client.playerData;
    if (includes(kind, MoneyChange::Gold))
        gold_->setText(LogicUtil::getShowNum(player.getMyGold()));
    if (includes(kind, MoneyChange::Exp))
        exp_->setText(LogicUtil::getShowNum(player.getMyExp()));
    if (includes(kind, MoneyChange::Gem)) {
        // Records the number on screen, which updateMny later uses to notice that gems were
        // gained.
        gemsShown_ = player.getMyDiamond();
        gems_->setText(gemsShown_);
    }
}

void ComView::showPower()
{
    curPower_ = client.teamData.GetPower();
    power_->setText(LogicUtil::getShowNum(curPower_));
}

// Switches the other effect off as it switches this one on, so a rise and a fall are not shown
// together. The timer holds the node it has to hide.
void ComView::flash(const Ref<Node>& effect)
{
    redUp_->setActive(effect == redUp_);
    greenDown_->setActive(effect == greenDown_);
    after(flashSeconds, [effect] { effect->setActive(false); });
}

void ComView::showRedTips()
{
    redIcon_->setActive(false);
}

void ComView::showGameTip()
{
    if (BroadcastLine* line = broadcast_.get())
        line->setText(client.gameCfgDataProxy.GetBroadcast());
}

// The first button keeps its depth and the rest follow in steps of one: a first depth of 5 gives
// 5, 6, 7 and so on. The empty check keeps front() from being called on an empty list.
void ComView::sortBottomBtnDepth()
{
    int depth = buttons_.empty() ? 0 : buttons_.front()->depth();
    for (const Ref<Node>& button : buttons_)
        button->setDepth(depth++);
}

} // namespace annals
