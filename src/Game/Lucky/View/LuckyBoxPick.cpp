/*
 * Runs one draw tab from price to reveal. A tap checks the hero limit and the balance, and
 * confirming sends the request, blocks input and starts the chest effect with two timers. The
 * reveal begins once both the reply and the end of the chest have come, in either order. phase_
 * and the draw number decide whether a late timer or reply still counts. Each card's landing
 * starts the next flight, and dismissing the result returns the tab to Idle.
 */
#include "Game/Lucky/View/LuckyBoxPick.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/Lucky/Logic/LuckyControler.h"
#include "Game/Lucky/View/LuckyView.h"
#include "Host/Scene/Sorting.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr double chestSeconds = 2;
constexpr double replyTimeout = 5;
constexpr Vec2 takeOff{300, 600};
constexpr Timing flight{0.16f, Ease::OutQuad};
constexpr std::int64_t abbreviateFrom = 10000;
constexpr float revealShade = 0.6f;
/// The most doublings a price is shown with; the server stops there too.
constexpr int mostDoublings = 40;
/// A price sits this far right of its button, to make room for its icon.
constexpr float costBesideIcon = 14;

enum BoxState { Closed = 0, Open = 1, Hidden = 2 };

// Prices up to 9999 are shown in full; from 10000 on, getShowNum formats them.
std::string priceText(std::int64_t price)
{
    return price < abbreviateFrom ? std::to_string(price) : LogicUtil::getShowNum(static_cast<double>(price));
}

} // namespace

LuckyBoxPick::LuckyBoxPick(Client& client, Ref<Node> pane, LuckyView& view, int tp)
    : Script(client, std::move(pane))
    , view_(view)
    , tp_(tp)
{
    if (isGold())
        dailyNum_ = child("dailyNum");
}

// Runs once, on the first showPanel. The gold tab drops the ten-draw, centres the single draw, and
// replaces the base price set here with the day's price.
void LuckyBoxPick::initPanel()
{
    filled_ = true;
    const std::int64_t base = client.gameCfgDataProxy.getLuckyPickupCostByType(tp_);
    oneCost_->setText(base);
    tenCost_->setText(base * drawsInTen);
    if (!isGold())
        return;
    dailyNum_->setActive(true);
    dailyNum_->child("Label")->require<Label>()->setText("今日已招募次数：");
    tenCost_->node()->setActive(false);
    pickupBtns_[Ten]->setActive(false);
    pickupBtns_[One]->setPosition({0, pickupBtns_[One]->position().y});
    oneCost_->node()->setPosition({costBesideIcon, oneCost_->node()->position().y});
    setGoldPickMny();
}

LuckyControler& LuckyBoxPick::ctl() const
{
    return client.GetCtrl<LuckyControler>();
}

// The day's count, held between 0 and 40, goes into the price; before an offer has come it is
// taken as 0.
std::int64_t LuckyBoxPick::getGoldPickMny() const
{
    const int dayCount = view_.data ? view_.data->daycount() : 0;
    return getMatchineLeft(client.gameCfgDataProxy.getLuckyPickupCostByType(1), std::clamp(dayCount, 0, mostDoublings));
}

void LuckyBoxPick::setGoldPickMny()
{
    oneCost_->setText(priceText(getGoldPickMny()));
    dailyNum_->require<Label>()->setText(view_.data ? view_.data->daycount() : 0);
}

void LuckyBoxPick::showPanel()
{
    // The pane is made with the screen, before the offer; its prices wait for the offer's count of the day.
    if (!filled_)
        initPanel();
    // A tab shown again in the middle of a draw or a reveal keeps its chest as it is.
    if (phase_ == Phase::Idle || phase_ == Phase::TimedOut)
        showBox(Closed);
    onClick(pickupBtns_[One], [this] { pumpCard(One); });
    onClick(pickupBtns_[Ten], [this] { pumpCard(Ten); });
}

void LuckyBoxPick::pumpCard(int button)
{
    // Gold sends 1 for one draw and 3 for ten; diamond sends 2 and 4.
    const int type = tp_ + (button - 1) * 2;
    const int count = button == Ten ? drawsInTen : 1;
    const int cap = client.gameCfgDataProxy.getMaxHeroNumPerTeam();
    // All the drawn heroes must fit: with a cap of 50, a ten-draw passes at 40 heroes and is
    // refused at 41.
    if (std::ssize(client.teamData.getMyHeros()) > cap - count)
        return client.viewUtil.showMsg(fmt::format("目前可拥有的英雄数量最多为 {} 个", cap));

    // Only the single gold draw has a price that depends on the day's count; the others cost the
    // base price times the number of draws.
    const std::int64_t cost =
        isGold() && button == One ? getGoldPickMny() : client.gameCfgDataProxy.getLuckyPickupCostByType(tp_) * count;
    const std::int64_t balance = isGold() ? client.playerData.getMyGold() : client.playerData.getMyDiamond();
    if (balance < cost)
        return client.viewUtil.showMsg(isGold() ? "金币不足" : "钻石不足");

    std::string text =
        fmt::format("抽{}次将会消耗{}{}", button == Ten ? "十" : "一", isGold() ? "金币：" : "钻石：", cost);
    if (isGold())
        text = fmt::format("今日第 {} 次金币招募，", view_.data->daycount() + 1) + text;
    client.viewUtil.comCfmPanel(text, whileOpen([this, button, type] { confirmDraw(button, type); }));
    advanceGuide(client);
}

void LuckyBoxPick::confirmDraw(int button, int type)
{
    ctl().animating = true;
    // The day's count rises on confirmation, so the button already shows the next draw's price
    // while this one runs.
    if (isGold() && button == One) {
        view_.data->set_daycount(view_.data->daycount() + 1);
        setGoldPickMny();
    }
    const int draw = ++draw_;
    client.network.SendMoData<DefaultData>(ServerID::Lucky_MnyConvert, {type},
        whileOpen([this, draw](const DefaultData& reply) { pumpCallBack(reply, draw); }));
    client.viewUtil.gameEventEnabled(false);
    phase_ = Phase::Waiting;

    playerBoxPickAnmt();
    after(chestSeconds, [this, draw] { chestPlayed(draw); });
    client.simpleAudio.PlayEffect("lucky");
    isDataBack_ = false;
    after(replyTimeout, [this, draw] { timedOut(draw); });
    advanceGuide(client);
}

// If the reply is already here, the reveal starts now; otherwise clearing shouldPlaying_ lets
// pumpCallBack start it.
void LuckyBoxPick::chestPlayed(int draw)
{
    if (draw != draw_ || phase_ != Phase::Waiting)
        return;
    if (isDataBack_)
        return startReveal();
    shouldPlaying_ = false;
}

void LuckyBoxPick::timedOut(int draw)
{
    if (draw != draw_ || phase_ != Phase::Waiting || isDataBack_)
        return;
    // The heroes still come by push; the new-hero displays wait until a later result is dismissed.
    phase_ = Phase::TimedOut;
    client.viewUtil.gameEventEnabled(true);
    cleanBoxPickAnmt();
    showBox(Closed);
}

void LuckyBoxPick::pumpCallBack(const DefaultData& reply, int draw)
{
    // A reply that comes after its draw timed out, or after a later draw began, is not shown.
    if (draw != draw_ || phase_ != Phase::Waiting)
        return;
    if (reply.code() != 0) {
        endDraw();
        return client.viewUtil.showRefusal(reply.code());
    }

    heros_.clear();
    // A message of "101:1,205:0" gives hero 101 as new and 205 as already owned. Empty entries and
    // heroes without a configuration are skipped, and a missing second part means not new.
    for (const std::string& entry : split(reply.msg(), ",")) {
        const std::vector<std::string> parts = split(entry, ":");
        if (parts.empty() || parts[0].empty())
            continue;
        const std::int64_t heroId = toInteger(parts[0]);
        if (client.heroDataProxy.getHeroCfgById(heroId))
            heros_.emplace_back(heroId, parts.size() > 1 && parts[1] == "1");
    }
    // With nothing to show, the tab goes back to Idle without a reveal.
    if (heros_.empty())
        return endDraw();

    isDataBack_ = true;
    // While the chest still plays, chestPlayed starts the reveal instead.
    if (!shouldPlaying_)
        startReveal();
}

// Ends a draw that has no reveal, undoing what confirmDraw set up: the blocked input, the chest
// effect and the animating flag.
void LuckyBoxPick::endDraw()
{
    phase_ = Phase::Idle;
    client.viewUtil.gameEventEnabled(true);
    cleanBoxPickAnmt();
    showBox(Closed);
    ctl().animating = false;
}

void LuckyBoxPick::startReveal()
{
    phase_ = Phase::Revealing;
    cleanBoxPickAnmt();
    showBox(Open);
    showPlayerAnimation();
}

void LuckyBoxPick::showPlayerAnimation()
{
    ViewManager& views = client.viewManager;
    fullScreenPane_ = client.viewUtil.showScreenMask();
    fullScreenPane_->child("BG")->setAlpha(revealShade);
    views.SortDepth(fullScreenPane_);
    herosContainer_ = client.viewUtil.popUp("UI/PaneContainer");
    herosContainer_->setName("LuckyHeroes");
    SortingLayer(herosContainer_, LayerName::Top);
    views.SortDepth(herosContainer_);

    const Ref<Node> grid = herosContainer_->child("Grid");
    herosGOList_.clear();
    for (const auto& [heroId, isNew] : heros_) {
        const Ref<Node> card = BaseHero::createHero(client, "UI/Hero", heroId, grid);
        client.viewUtil.AddClickEvent(card, whileOpen([this] {
            closeReveal();
            advanceGuide(client);
        }));
        herosGOList_.push_back(card);
    }
    // The cards are laid out before they are hidden, because flyIn reads each card's position as
    // its landing place.
    grid->require<Grid>()->settle();
    for (const Ref<Node>& card : herosGOList_)
        card->setActive(false);
    flyIn(0);
}

// Moves one card and calls itself for the next when the tween ends. Past the last card the phase
// becomes Shown, input returns and a tap on the mask closes the result.
void LuckyBoxPick::flyIn(std::size_t index)
{
    if (index >= herosGOList_.size()) {
        phase_ = Phase::Shown;
        client.viewUtil.gameEventEnabled(true);
        client.viewUtil.AddClickEvent(fullScreenPane_, whileOpen([this] { closeReveal(); }));
        return;
    }
    const Ref<Node> card = herosGOList_[index];
    // The landing place must be read before the card is moved to its starting point.
    const Vec2 place = card->position();
    card->setPosition(takeOff);
    card->setActive(true);
    client.host.tweens.moveTo(card, place, flight, whileOpen([this, index, card] {
        if (!isEverGet(heros_[index].first)) {
            const Ref<Node> mark = instantiate("UI/ui_zhaomu05", card);
            mark->setName("NewMark");
            // The light stays behind the card, and its seal goes on top.
            mark->child("Seal")->moveUnder(card);
            SortingLayer(card, LayerName::Top);
        }
        flyIn(index + 1);
    }));
}

// The new-hero list is emptied before animating is lowered, so the heroes that the cards have just
// shown are no longer in it when the flag drops.
void LuckyBoxPick::closeReveal()
{
    fullScreenPane_->destroy();
    herosContainer_->destroy();
    herosGOList_.clear();
    client.heroDataProxy.newHeroList.clear();
    ctl().animating = false;
    phase_ = Phase::Idle;
    showBox(Closed);
}

// True when no drawn entry marks this hero as new. If one draw holds 101:1 and 101:0, both cards
// get the new mark.
bool LuckyBoxPick::isEverGet(std::int64_t heroId) const
{
    return std::ranges::none_of(heros_, [heroId](const Drawn& drawn) { return drawn.first == heroId && drawn.second; });
}

void LuckyBoxPick::playerBoxPickAnmt()
{
    cleanBoxPickAnmt();
    showBox(Hidden);
    boxAnmt_ = client.viewUtil.popUp("Effects/Common/chouBaoXiang");
    // The effect plays the chest that it hides.
    boxAnmt_->setWorldPosition(closeBox_->worldPosition());
    SortingLayer(boxAnmt_, LayerName::Top);
    client.viewManager.SortDepth(boxAnmt_);
    shouldPlaying_ = true;
}

void LuckyBoxPick::cleanBoxPickAnmt()
{
    boxAnmt_->destroy();
    boxAnmt_ = {};
}

// Hidden matches neither test, so both chests go out and only the effect is seen.
void LuckyBoxPick::showBox(int state)
{
    closeBox_->setActive(state == Closed);
    openBox_->setActive(state == Open);
}

// Input is off only in Waiting and Revealing; in the other phases it is on already. The base class
// goes last, after the popped-up nodes are destroyed.
void LuckyBoxPick::onDestroy()
{
    // A screen closed during a draw gives the input back and takes the draw's objects with it.
    if (phase_ == Phase::Waiting || phase_ == Phase::Revealing)
        client.viewUtil.gameEventEnabled(true);
    boxAnmt_->destroy();
    fullScreenPane_->destroy();
    herosContainer_->destroy();
    Script::onDestroy();
}

} // namespace annals
