/*
 * Runs the panes in which a hero is strengthened or awakened, and the icon list that shows their
 * item costs. The frame chooses a pane, binds its script on first use and hands it the hero's id
 * and callbacks. Both panes disable their button, check the costs and send through the controller.
 * Awakening then changes the hero record at once and closes the frame, while strengthening keeps
 * its button disabled until the reply and redraws from the updated record.
 */
#include "Game/HeroUpgrade/View/HUIntensifyDetailPane.h"

#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/PropShowItem.h"
#include "Game/HeroUpgrade/Logic/HeroUpgradeControler.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

namespace annals {
namespace {

constexpr std::string_view wakeupWords = "觉醒可以提高英雄的战力，觉醒需要消耗材料";

void drawPortrait(Client& client, const Ref<Node>& hero, std::int64_t heroId)
{
    const HeroConfig config = client.heroDataProxy.getHeroCfgById(heroId);
    hero->child("BG")->require<Sprite>()->setSprite("class" + std::to_string(config.getHeroQuality()));
    hero->child("Sprite")->require<Sprite>()->setSprite(config.getHeroAtlasName());
}

/// The first item that the bag holds too few of.
bool itemsSuffice(Client& client, const std::vector<ItemCount>& items)
{
    // True when the bag holds at least the needed count of each item; an empty list passes.
    return std::ranges::all_of(
        items, [&](const ItemCount& item) { return client.propDataProxy.getPropNumByPropId(item.id) >= item.count; });
}

std::string percentText(int percent)
{
    return "强化成功率 " + std::to_string(percent) + "%";
}

std::string bonusText(double bonus)
{
    return "+" + LogicUtil::getShowNum(bonus) + "%";
}

} // namespace

// The item list.

void HUShowPropsPane::setData(const std::vector<ItemCount>& list)
{
    const Ref<Node> grid = gameObject;
    bool made = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::int64_t owned = client.propDataProxy.getPropNumByPropId(list[i].id);
        PropShowItem* item = nullptr;
        // An icon is reused only while its node still exists; otherwise a new one takes the same
        // slot or extends the pool.
        if (i < pool_.size() && pool_[i]->gameObject) {
            item = pool_[i];
            item->setData(list[i].id, owned);
            item->gameObject->setActive(true);
            item->gameObject->hangUnder(grid);
        } else {
            item = &create<PropShowItem>("UI/PropItem", grid, list[i].id, owned);
            if (i < pool_.size())
                pool_[i] = item;
            else
                pool_.push_back(item);
            made = true;
        }
        // The label shows owned against needed, such as "3/5", and is set after the item's data
        // because it replaces the plain count.
        item->setNumText(std::to_string(owned) + "/" + std::to_string(list[i].count));
    }
    if (!made)
        for (std::size_t i = list.size(); i < pool_.size(); ++i)
            if (pool_[i]->gameObject) {
                // A spare icon is moved out of the grid as well as hidden. The reuse branch above
                // hangs it under the grid again.
                pool_[i]->gameObject->hangUnder(grid->parent());
                pool_[i]->gameObject->setActive(false);
            }
    grid->require<Grid>()->reposition();
}

void showCostItems(Client& client, const Ref<Node>& grid, const std::vector<ItemCount>& list)
{
    // The script stays bound to the grid, so its pool of icons lasts from one call to the next.
    auto* pane = grid->sourceObj<HUShowPropsPane>();
    if (!pane)
        pane = &BindScript<HUShowPropsPane>(client, grid);
    pane->setData(list);
}

// The wake-up pane.

HUWakeupPane::HUWakeupPane(Client& client, Ref<Node> obj)
    : Script(client, std::move(obj))
{
    label("heroInfoPane/sLvl/sLvlWord")->setText("觉醒等级");
    label("heroInfoPane/abilityAdd/sLvlWord")->setText("战力提升");
    label("strongBtn/text")->setText("确认觉醒");
    // The leading line break keeps the first line free for the gold cost, which panelInfoRefresh
    // fills in.
    label("mnyNeedInfo/desc")->setText("\n" + std::string(wakeupWords));
    onClick("strongBtn", [this] { wakeupHandle(); });
}

void HUWakeupPane::setData(std::int64_t onlyId, Action synDataFunc, Action closeFunc)
{
    // For an unknown hero the pane keeps its earlier state, callbacks included.
    const auto hero = client.teamData.getMyHeroDataById(onlyId);
    if (!hero)
        return;
    heroId_ = hero->heroid();
    id_ = onlyId;
    lvl_ = hero->level();
    wiseup_ = hero->wiseup();
    strengthen_ = hero->strengthen();
    synDataFunc_ = std::move(synDataFunc);
    closeFunc_ = std::move(closeFunc);
    drawPortrait(client, child("heroInfoPane/Hero"), heroId_);
    showCostItems(client, child("propListPane/grid"), client.heroDataProxy.getHeroWiseupProps(wiseup_));
    panelInfoRefresh();
}

void HUWakeupPane::panelInfoRefresh()
{
    const HeroDataProxy& heroes = client.heroDataProxy;
    const std::int64_t cur = heroes.getHeroAbility(heroId_, lvl_, wiseup_, strengthen_);
    // The target stage is looked up from the level after the hero's own.
    const int next = heroes.getHeroWiseByLvl(lvl_ + 1);
    // When the target is not above the current stage, both power figures are the same.
    const std::int64_t after = wiseup_ < next ? heroes.getHeroAbility(heroId_, lvl_, next, strengthen_) : cur;
    costGold_ = heroes.getHeroWakeupGold(next);
    label("mnyNeedInfo/desc")
        ->setText(
            "消耗 " + LogicUtil::getShowNum(static_cast<double>(costGold_)) + " 金币\n" + std::string(wakeupWords));
    // Stages are stored from 0 and shown from 1, so stage 0 reads as 1.
    label("heroInfoPane/sLvl/curLvl")->setText(wiseup_ + 1);
    label("heroInfoPane/sLvl/nextLvl")->setText(next + 1);
    label("heroInfoPane/abilityAdd/curLvl")->setText(cur);
    label("heroInfoPane/abilityAdd/nextLvl")->setText(after);
}

void HUWakeupPane::wakeupHandle()
{
    const Ref<Node> button = child("strongBtn");
    // The button is disabled before the checks, so each early exit has to go through refuse, which
    // enables it again.
    EnableButton(button, ButtonState::Disabled, false);
    const auto refuse = [&](std::string_view text) {
        client.viewUtil.showMsg(text);
        EnableButton(button, ButtonState::Normal, true);
    };
    if (client.playerData.getMyGold() < costGold_)
        return refuse("金币不足");
    if (wiseup_ >= HeroDataProxy::maxWakeLvl)
        return refuse("已达到最大等级");
    if (!itemsSuffice(client, client.heroDataProxy.getHeroWiseupProps(wiseup_)))
        return refuse("道具数量不足");

    // The stage before the awakening goes along so that a refusal can restore it.
    client.GetCtrl<HeroUpgradeControler>().sendWakeUp(id_, lvl_, wiseup_);
    client.viewUtil.showMsg("觉醒成功");
    EnableButton(button, ButtonState::Normal, true);
    // The hero is read again so that level, strengthening and soldiers keep their present values;
    // only the stage is raised, without waiting for the server.
    if (auto hero = client.teamData.getMyHeroDataById(id_)) {
        client.teamData.updateHeroInfo({.onlyId = id_,
            .level = hero->level(),
            .wiseup = wiseup_ + 1,
            .strengthen = hero->strengthen(),
            .soldiers = hero->soldiers()});
    }
    // Both may end this pane: keep them.
    const Action sync = synDataFunc_;
    const Action close = closeFunc_;
    sync();
    // This reaches closePane, which destroys the frame, so no member may be used after it.
    close();
}

// The strengthening pane.

HUStrongPane::HUStrongPane(Client& client, Ref<Node> obj)
    : Script(client, std::move(obj))
{
    label("mnyNeedInfo/desc")->setText("使用钻石提高成功率");
    label("heroInfoPane/sLvl/sLvlWord")->setText("强化等级");
    label("heroInfoPane/abilityAdd/sLvlWord")->setText("战力提升");
    label("strongBtn/text")->setText("确认强化");
    onClick("successPercent/addBtn", [this] { addPercent(1); });
    onClick("successPercent/rdcBtn", [this] { addPercent(-1); });
    onClick(strongBtn_, [this] { strongHandle(); });
}

void HUStrongPane::setData(std::int64_t onlyId, Action callBack)
{
    id_ = onlyId;
    callBack_ = std::move(callBack);
    if (const auto hero = client.teamData.getMyHeroDataById(onlyId))
        drawPortrait(client, portrait_, hero->heroid());
    fill();
}

void HUStrongPane::fill()
{
    // A hero that is not found is drawn as strengthening level 0.
    const auto hero = client.teamData.getMyHeroDataById(id_);
    curLvl_ = hero ? hero->strengthen() : 0;
    // The table's chance is in hundredths of a percent and the fraction is dropped: 2550 becomes
    // 25. basePer_ is the free chance, and curPer_ adds the points bought on top of it.
    basePer_ = curPer_ = static_cast<int>(client.heroDataProxy.getHeroStrongPer(curLvl_) / 100);
    cost_->setText("0");
    showPercent();
    showCostItems(client, costGrid_, client.heroDataProxy.getHeroStrongProps(curLvl_ + 1));
    client.viewUtil.sortLayerOrder(costGrid_, LayerName::Dialog);
    showFigures();
}

void HUStrongPane::showFigures()
{
    const HeroDataProxy& heroes = client.heroDataProxy;
    // At the maximum level the next column repeats the current one.
    const int next = curLvl_ < HeroDataProxy::maxStrongLvl ? curLvl_ + 1 : curLvl_;
    curLevel_->setText(curLvl_);
    curBonus_->setText(bonusText(heroes.getHeroStrongPower(curLvl_)));
    nextLevel_->setText(next);
    nextBonus_->setText(bonusText(heroes.getHeroStrongPower(next)));
}

void HUStrongPane::showPercent()
{
    percent_->setText(percentText(curPer_));
}

void HUStrongPane::addPercent(int d)
{
    // The chance is held between 1 and 100 and then never below the base. With a base of 30, a
    // step down from 30 stays at 30 and a step up gives 31.
    curPer_ = std::max(std::min(std::max(curPer_ + d, 1), 100), basePer_);
    showPercent();
    // Each added point costs one diamond: 45 over a base of 30 shows 15.
    cost_->setText(curPer_ - basePer_);
}

void HUStrongPane::giveBack()
{
    EnableButton(strongBtn_, ButtonState::Normal, true);
}

void HUStrongPane::strongHandle()
{
    // After a request is sent the button stays disabled, which prevents a second attempt before
    // the reply; refused or strongCallBack gives it back.
    EnableButton(strongBtn_, ButtonState::Disabled, false);
    const auto refuse = [this](std::string_view text) {
        client.viewUtil.showMsg(text);
        giveBack();
    };
    if (curLvl_ >= HeroDataProxy::maxStrongLvl)
        return refuse("已经强化至最大等级");
    // The price is the number of added points, compared directly with the player's diamonds.
    if (curPer_ - basePer_ > client.playerData.getMyDiamond())
        return refuse("血钻不足");
    if (!itemsSuffice(client, client.heroDataProxy.getHeroStrongProps(curLvl_ + 1)))
        return refuse("道具数量不足");
    // Only the added points are sent, not the total chance. The pane's node goes along so that the
    // reply can find this script.
    client.GetCtrl<HeroUpgradeControler>().sendIntensify(id_, curPer_ - basePer_, gameObject);
}

void HUStrongPane::refused(int code)
{
    client.viewUtil.showRefusal(code);
    giveBack();
}

void HUStrongPane::strongCallBack(int code)
{
    // Positive codes have gone to refused instead, so a code other than zero here is an attempt
    // that failed.
    client.viewUtil.showMsg(code == 0 ? "强化成功" : "强化失败");
    // The redraw takes the level from the record and also sets the chance back to the base and the
    // cost to 0, so points have to be added anew for the next attempt.
    fill();
    if (callBack_)
        callBack_();
    giveBack();
    advanceGuide(client);
}

// The frame.

HUIntensifyDetailPane::HUIntensifyDetailPane(Client& client, Ref<Node> obj)
    : Script(client, std::move(obj))
{
    label("tabContainer/strongTab/tabText")->setText("强化");
    label("tabContainer/allUpTab/tabText")->setText("铸神兵");
    child("tabContainer/allUpTab")->setActive(false);
    onClick("CloseBtn", [this] { closePane(); });
    // Either tab reopens the pane that is already showing; neither switches to another one.
    for (const char* tab : {"tabContainer/strongTab", "tabContainer/allUpTab"})
        onClick(tab, [this] { chgeTab(tp_); });
}

void HUIntensifyDetailPane::setData(
    std::int64_t onlyId, GrowthPaneRequest::Pane tp, Action synDataFunc, Action closeFunc)
{
    onlyId_ = onlyId;
    synDataFunc_ = std::move(synDataFunc);
    closeFunc_ = std::move(closeFunc);
    chgeTab(tp);
}

void HUIntensifyDetailPane::chgeTab(GrowthPaneRequest::Pane tp)
{
    sprite("tabContainer/strongTab")->setSprite("prop_tabChoseBG");
    sprite("tabContainer/allUpTab")->setSprite("prop_tabNormalBG");
    showPane(tp);
}

void HUIntensifyDetailPane::showPane(GrowthPaneRequest::Pane tp)
{
    tp_ = tp;
    // A request for anything other than WiseUp opens the strengthening pane.
    const bool wakeup = tp == GrowthPaneRequest::Pane::WiseUp;
    child("strongPane")->setActive(!wakeup);
    child("allUpPane")->setActive(false);
    child("wakeupPane")->setActive(wakeup);
    if (!wakeup) {
        // The script is bound on first use and kept. Binding again would register its click
        // handlers anew, so later calls only pass new data.
        if (!strong_)
            strong_ = &BindScript<HUStrongPane>(client, child("strongPane"));
        strong_->setData(onlyId_, synDataFunc_);
        return;
    }
    label("BG/UpBG/Title")->setText("觉醒");
    label("tabContainer/strongTab/tabText")->setText("觉醒");
    if (!wakeup_)
        wakeup_ = &BindScript<HUWakeupPane>(client, child("wakeupPane"));
    // The awakening pane also gets a way to close the frame, which strengthening does not, so that
    // one stays open for further attempts.
    wakeup_->setData(onlyId_, synDataFunc_, owned([this] { closePane(); }));
}

void HUIntensifyDetailPane::closePane()
{
    // Destroying the node may end this script, so the callback and the client are taken into
    // locals first and only those are used afterwards.
    const Action close = closeFunc_;
    Client& game = client;
    gameObject->destroy();
    if (close)
        close();
    advanceGuide(game);
}

} // namespace annals
