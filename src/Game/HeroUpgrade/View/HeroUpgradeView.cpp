/*
 * Draws the growth screen: a tab of level rows, a tab of strengthening rows and the total power. A
 * row keeps only its hero's id and reads the record again for every redraw and click, so it
 * follows the player's data instead of a copy. Clicks leave as a level-up request through the
 * controller, or as a notification that asks for a detail pane. Results come back through
 * afterLevelUp and synced, which redraw the level rows with the hero's own row last. The
 * multi-level button is held by the screen, not by its row, so the rows must not be rebuilt while
 * it is still there.
 */
#include "Game/HeroUpgrade/View/HeroUpgradeView.h"

#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/FB/Logic/FBControler.h"
#include "Game/HeroUpgrade/Logic/HeroUpgradeControler.h"
#include "Game/HeroUpgrade/View/HUIntensifyDetailPane.h"
#include "Host/Animation/Effects.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"

#include <charconv>

namespace annals {
namespace {

constexpr double jumpSeconds = 1.5;
constexpr double wokeEffectSeconds = 1;
/// No jump is offered from this shown level on: it would pass the stage's end.
constexpr int lastJumpStart = 28;

HeroUpgradeControler& growth(Client& client)
{
    return client.GetCtrl<HeroUpgradeControler>();
}

void drawHero(Client& client, const Ref<Node>& frame, const Ref<Label>& name, const HeroData& hero)
{
    const HeroConfig config = client.heroDataProxy.getHeroCfgById(hero.heroid());
    frame->require<Sprite>()->setSprite("class" + std::to_string(config.getHeroQuality()));
    frame->child("Sprite")->require<Sprite>()->setSprite(config.getHeroAtlasName());
    // The player's own hero goes by the role name; the other heroes take theirs from the
    // configuration.
    name->setText(TeamData::isRoleHero(hero) ? client.teamData.GetRoleName() : config.getHeroName());
}

// The save goes out only while the tutorial is unfinished, and before the step is advanced;
// advanceGuide is called either way.
void growthSignal(Client& client)
{
    if (client.playerData.guideNotEnd())
        client.host.facade.sendNotification(MVCConst::GUIDE_SAVEGUIDE);
    advanceGuide(client);
}

} // namespace

// The level row.

HULvlUpRow::HULvlUpRow(Client& client, Ref<Node> obj, std::int64_t onlyId)
    : Script(client, std::move(obj))
    , onlyId(onlyId)
{
    // The member initialisers have already found the button and the effects, so the first draw may
    // use them here. The click is bound only in Start, which the creator of the row has to call.
    initPanel();
}

std::optional<HeroData> HULvlUpRow::hero() const
{
    return client.teamData.getMyHeroDataById(onlyId);
}

void HULvlUpRow::initPanel()
{
    if (const auto record = hero())
        drawHero(client, child("HeroSmall"), label("Name"), *record);
    changeRowShow();
}

void HULvlUpRow::Start()
{
    onClick(btn_, [this] { doClick(); });
}

// The stage of the next level decides what the row offers. Say level 30 is the last of stage 0:
// for a hero at level 30 and stage 0, level 31 gives next = 1, which is above 0, so the row offers
// the awakening. After it, next equals the hero's stage and the row offers level 31 for
// experience.
void HULvlUpRow::changeRowShow(Kind kind, std::optional<std::int64_t> goldAfter)
{
    const auto record = hero();
    if (!record)
        return;
    const HeroDataProxy& heroes = client.heroDataProxy;
    const int level = record->level();
    const int wiseup = record->wiseup();
    const int strengthen = record->strengthen();
    const std::int64_t cur = heroes.getHeroAbility(record->heroid(), level, wiseup, strengthen);
    const int next = heroes.getHeroWiseByLvl(level + 1);
    // Only one thing changes per step: the level within a stage, or the stage at an unchanged
    // level. The gain on the button is the difference to the present power, and a negative one is
    // shown as +0.
    const std::int64_t nextPower = next == wiseup
        ? heroes.getHeroAbility(record->heroid(), level + 1, wiseup, strengthen)
        : heroes.getHeroAbility(record->heroid(), level, next, strengthen);
    label("FightValue")->setText(cur);
    btn_->child("Sprite/Label")
        ->require<Label>()
        ->setText("+" + std::to_string(std::max<std::int64_t>(nextPower - cur, 0)));

    const auto face = [this](std::string_view name) { btn_->require<Button>()->setNormalSprite(name); };
    if (next > wiseup) {
        const std::int64_t gold = heroes.getHeroWakeupGold(wiseup + 1);
        btn_->child("Sprite/LabelExp")->require<Label>()->setText(LogicUtil::getShowNum(static_cast<double>(gold)));
        btn_->child("Sprite/Upgrade")->require<Sprite>()->setSprite("juexing");
        // A hero that waits for its awakening shows the full stage, taken from the constant and
        // not from getHeroShowLvl as in the other branch.
        label("Lvl")->setText("LV" + std::to_string(HeroDataProxy::levelsPerStage));
        face("btnSuperGreen");
        btn_->child("Sprite/priceType")->require<Sprite>()->setSprite("gold");
        // Without goldAfter the price is held against the player's present gold, and the waiting
        // effect starts again unless the redraw came from a level-up elsewhere. With goldAfter
        // another hero has just been awakened: the effect is left running and the price is held
        // against what remains after that payment.
        if (!goldAfter) {
            if (kind != Kind::OtherLevelled)
                restartEffect(wakeEffect_);
            if (gold > client.playerData.getMyGold())
                EnableButton(btn_, ButtonState::Disabled, true);
        } else if (gold > *goldAfter) {
            EnableButton(btn_, ButtonState::Disabled, true);
        }
    } else {
        const std::int64_t cost = heroes.getHeroLvlDeltaExp(level + 1);
        btn_->child("Sprite/LabelExp")->require<Label>()->setText(LogicUtil::getShowNum(static_cast<double>(cost)));
        btn_->child("Sprite/Upgrade")->require<Sprite>()->setSprite("wUpgrade");
        label("Lvl")->setText("LV" + heroes.getHeroShowLvl(level, wiseup));
        face("btnSuperYellow");
        btn_->child("Sprite/priceType")->require<Sprite>()->setSprite("experience");
        if (kind == Kind::WokeUp) {
            wakeEffect_->setActive(false);
            wokeEffect_->setActive(true);
            restartEffect(wokeEffect_);
            // An earlier timer would hide the effect that has just been started again, so it is
            // cancelled before the new one is set.
            wokeOff_.cancel();
            wokeOff_ = after(wokeEffectSeconds, [this] { wokeEffect_->setActive(false); });
        }
        if (cost > client.playerData.getMyExp())
            EnableButton(btn_, ButtonState::Disabled, false);
        // A next stage of -1 means that the table has no further level. It also lands in this
        // branch, since -1 is never above the hero's stage, and the button goes away altogether.
        if (next == -1)
            btn_->setActive(false);
    }
    label("wakeLvl")->setText(std::to_string(wiseup) + "/" + std::to_string(HeroDataProxy::maxWakeLvl));
    growth(client).refreshTotalAbility();
}

// Works out the step afresh from the record instead of trusting what the button shows: no step at
// the end of the table, the wake-up pane at the end of a stage, otherwise one level for
// experience.
void HULvlUpRow::doClick()
{
    const auto record = hero();
    if (!record)
        return;
    const HeroDataProxy& heroes = client.heroDataProxy;
    const int next = heroes.getHeroWiseByLvl(record->level() + 1);
    if (next == -1)
        return;
    if (next > record->wiseup())
        return showWiseUpPane();
    // Read before the request goes out, because offerJump subtracts the price of this level
    // itself.
    const std::int64_t experience = client.playerData.getMyExp();
    if (heroes.getHeroLvlDeltaExp(record->level() + 1) > experience)
        return client.viewUtil.showMsg("经验不足");

    growth(client).sendLevelUp(onlyId, record->level() + 1);
    growthSignal(client);
    offerJump(*record, experience);
}

// Offers several levels at once after a single level-up, if the experience left pays for at least
// two more. The record passed in still holds the level before that step, so level + 1 is where the
// jump starts.
void HULvlUpRow::offerJump(const HeroData& hero, std::int64_t experience)
{
    auto* view = growth(client).view;
    if (!view)
        return;
    const HeroDataProxy& heroes = client.heroDataProxy;
    const int level = hero.level();
    const int shown = std::stoi(heroes.getHeroShowLvl(level, hero.wiseup()));
    // The smallest jump is two levels on top of the one just bought: from 27 it ends at 27 + 1 + 2
    // = 30, from 28 it would end at 31.
    if (shown >= lastJumpStart)
        return view->removeJump();
    const std::int64_t left = experience - heroes.getHeroLvlDeltaExp(level + 1);
    std::int64_t need = heroes.getHeroLvlDeltaExp(level + 2) + heroes.getHeroLvlDeltaExp(level + 3);
    if (left <= need)
        return;

    int levels = 2;
    // Adds levels while the experience lasts and the stage does. With 1000 experience and a first
    // level for 100, 900 is left; the next two cost 120 and 140, so need is 260. A third for 160
    // makes 420 and is taken, a fourth for 500 would make 920 and ends the loop: levels is 3 and
    // need 420.
    for (int i = 3; i <= HeroDataProxy::levelsPerStage - 1 - shown; ++i) {
        const std::int64_t more = heroes.getHeroLvlDeltaExp(level + i + 1);
        if (left < need + more)
            break;
        need += more;
        levels = i;
    }
    // Measured from level + 1, since the single step already brings the first level's power.
    const std::int64_t gain = heroes.getHeroAbility(hero.heroid(), level + 1 + levels, hero.wiseup(), hero.strengthen())
        - heroes.getHeroAbility(hero.heroid(), level + 1, hero.wiseup(), hero.strengthen());

    const Ref<Node> jump = cloneBeside(dirUp_);
    // doClickDirUp finds the button again by this name, so the two strings must stay the same.
    jump->setName("BtnDirUp(Clone)");
    jump->child("Sprite/Label")->require<Label>()->setText("+" + LogicUtil::getShowNum(static_cast<double>(gain)));
    jump->child("Sprite/LabelExp")->require<Label>()->setText(LogicUtil::getShowNum(static_cast<double>(need)));
    jump->child("Sprite/BtnLabel")->require<Label>()->setText("+" + std::to_string(levels));
    onClick(jump, [this, levels] { doClickDirUp(levels); });
    view->showJump(jump);
}

// The target counts from the record's level at the time of this click. A jump of 3 offered by a
// step from level 40 asks for 44 once the record stands at 41.
void HULvlUpRow::doClickDirUp(int levels)
{
    const auto record = hero();
    auto* view = growth(client).view;
    if (!record || !view)
        return;
    // Beside the pattern, on this row: the level button may be away in the tutorial's overlay.
    const Ref<Node> jump = dirUp_->parent()->find("BtnDirUp(Clone)");
    growth(client).sendLevelUp(onlyId, record->level() + levels, jump);
}

// Sends the row's own node along; showStrongPane reads the hero's id back from the script on such
// a node.
void HULvlUpRow::showWiseUpPane()
{
    client.host.facade.sendNotification(
        MVCConst::HU_INTENSIFY, GrowthPaneRequest{.pane = GrowthPaneRequest::Pane::WiseUp, .row = gameObject});
}

// The strengthening row.

HUIntensifyRow::HUIntensifyRow(Client& client, Ref<Node> obj, std::int64_t onlyId)
    : Script(client, std::move(obj))
    , onlyId(onlyId)
{
    initPanel();
}

void HUIntensifyRow::initPanel()
{
    if (const auto record = client.teamData.getMyHeroDataById(onlyId))
        drawHero(client, child("Hero"), label("Name"), *record);
    child("PropValue")->setActive(false);
    changeRowShow();
}

void HUIntensifyRow::Start()
{
    onClick(btn_, [this] { showDetailPane(); });
}

void HUIntensifyRow::changeRowShow()
{
    const auto record = client.teamData.getMyHeroDataById(onlyId);
    if (!record)
        return;
    const HeroDataProxy& heroes = client.heroDataProxy;
    label("Lvl")->setText("LV" + heroes.getHeroShowLvl(record->level(), record->wiseup()));
    label("FightValue")->setText(heroes.getHeroAbility(*record));
    btn_->child("Sprite/Label")
        ->require<Label>()
        ->setText("+" + LogicUtil::getShowNum(heroes.getHeroStrongPower(record->strengthen())) + "%");
    // Here the label holds the strengthening level out of its maximum, where a level row shows a
    // price under the same name.
    btn_->child("Sprite/LabelExp")
        ->require<Label>()
        ->setText(std::to_string(record->strengthen()) + "/" + std::to_string(HeroDataProxy::maxStrongLvl));
    label("wakeLvl")->setText(std::to_string(record->wiseup()) + "/" + std::to_string(HeroDataProxy::maxWakeLvl));
    growth(client).refreshTotalAbility();
}

void HUIntensifyRow::showDetailPane()
{
    client.host.facade.sendNotification(
        MVCConst::HU_INTENSIFY, GrowthPaneRequest{.pane = GrowthPaneRequest::Pane::Strengthen, .row = gameObject});
    advanceGuide(client);
}

// The screen.

void HeroUpgradeView::initPanel()
{
    slideTab(1);
    onClick(upgrade_, [this] { slideTab(1); });
    onClick(intensify_, [this] {
        slideTab(2);
        advanceGuide(client);
    });
    // The screen closes first. Only during the tutorial does the dungeon screen, if it is open,
    // have its button depth sorted again before the guide moves on.
    onClick("Mode/Bottom/BtnBack", [this] {
        closeView(true);
        if (!client.playerData.guideNotEnd())
            return;
        if (auto* dungeon = client.GetCtrl<FBControler>().view)
            dungeon->sortLvlupBtnDepth();
        advanceGuide(client);
    });
    calculateTotalAbility();
    for (const char* bar : {"Mode/Top", "Mode/Bottom"})
        client.viewUtil.sortLayerOrder(child(bar), LayerName::Dialog);
}

// Any value but 1 counts as 2. The chosen tab's button is disabled and the other one enabled, and
// createBars gets the tab counted from 0.
void HeroUpgradeView::slideTab(int chosen)
{
    sw = chosen == 1 ? 1 : 2;
    EnableButton(upgrade_, sw == 1 ? ButtonState::Disabled : ButtonState::Normal, sw != 1);
    EnableButton(intensify_, sw == 1 ? ButtonState::Normal : ButtonState::Disabled, sw == 1);
    panel1_->setActive(sw == 1);
    panel2_->setActive(sw != 1);
    createBars(sw == 1 ? 0 : 1);
}

std::vector<HeroData> HeroUpgradeView::pageHeroes() const
{
    std::vector<HeroData> heroes;
    // The views below point into this string, so it has to live as long as the loop.
    const std::string text = client.teamData.getMyCurTeamHeros();
    std::string_view ids = text;
    while (!ids.empty()) {
        const std::string_view piece = ids.substr(0, ids.find(','));
        // The cut takes the comma too, but never more than is there: "12,,7" gives "12", an empty
        // piece and "7", and the last cut is limited to the one character left. The empty piece
        // fails to parse and is skipped, as is an id without a record.
        ids.remove_prefix(std::min(piece.size() + 1, ids.size()));
        std::int64_t id = 0;
        if (std::from_chars(piece.data(), piece.data() + piece.size(), id).ec != std::errc{})
            continue;
        if (auto hero = client.teamData.getMyHeroDataById(id))
            heroes.push_back(std::move(*hero));
    }
    return heroes;
}

void HeroUpgradeView::createBars(int tp)
{
    const std::vector<HeroData> heroes = pageHeroes();
    scrollView_->setActive(false);
    if (tp == 0) {
        // The button's click handler holds a pointer to its row, so it goes before the rows are
        // destroyed.
        removeJump();
        const Ref<Node> grid = panel1_->child("Grid");
        grid->destroyChildren();
        lvlUpRow.clear();
        for (const HeroData& hero : heroes) {
            auto& row = create<HULvlUpRow>("UI/BarHeroUpgrade", grid, hero.id());
            row.Start();
            lvlUpRow.push_back(&row);
        }
    } else {
        const Ref<Node> grid = panel2_->child("Grid");
        // Strengthening rows are built once and only redrawn on later visits, while level rows are
        // built anew each time. A page without heroes leaves the list empty, and the next visit
        // tries again.
        if (!strongRow.empty()) {
            for (HUIntensifyRow* row : strongRow)
                row->changeRowShow();
        } else {
            for (const HeroData& hero : heroes) {
                auto& row = create<HUIntensifyRow>("UI/BarHeroIntensify", grid, hero.id());
                row.Start();
                strongRow.push_back(&row);
            }
        }
    }
    scrollView_->setActive(true);
    for (const Ref<Node>& panel : {panel1_, panel2_})
        panel->child("Grid")->require<Grid>()->reposition();
    scrollView_->require<ScrollView>()->resetPosition();
}

void HeroUpgradeView::calculateTotalAbility()
{
    totalAbility_->setText(LogicUtil::getShowNum(static_cast<double>(client.teamData.getMyCurTotalAbility())));
}

// The row's node tells which hero is meant, whichever of the two row types sits on it; with no
// row, or neither type, the id stays 0.
void HeroUpgradeView::showStrongPane(GrowthPaneRequest::Pane tp, const Ref<Node>& row)
{
    const Ref<Node> obj = instantiate("UI/HeroUpIntensifyPane", gameObject);
    const Ref<Node> mask = client.viewUtil.showScreenMask();
    std::int64_t onlyId = 0;
    if (const auto* level = row ? row->sourceObj<HULvlUpRow>() : nullptr)
        onlyId = level->onlyId;
    else if (const auto* strong = row ? row->sourceObj<HUIntensifyRow>() : nullptr)
        onlyId = strong->onlyId;
    auto& pane = BindScript<HUIntensifyDetailPane>(client, obj);
    // The pane destroys the mask in its onDestroy, so it must hold it before anything can end the
    // pane. The close function below destroys the same mask.
    pane.holdAbove(mask);
    client.viewUtil.sortLayerOrder(mask, LayerName::Broadcast);
    client.viewUtil.sortLayerOrder(obj, LayerName::Dialog);
    pane.setData(onlyId, tp, whileOpen([this, row] { synced(row); }), whileOpen([mask] { mask->destroy(); }));
}

void HeroUpgradeView::synced(const Ref<Node>& row)
{
    if (auto* own = row ? row->sourceObj<HULvlUpRow>() : nullptr) {
        const auto hero = client.teamData.getMyHeroDataById(own->onlyId);
        // The price is looked up by the stage that the record holds now, without the + 1 of a
        // row's next awakening, and taken from the gold as not yet paid. With 5000 gold and a
        // price of 2000 the other rows reckon with 3000, so an awakening for 4000 is disabled at
        // once.
        const std::int64_t goldAfter =
            client.playerData.getMyGold() - client.heroDataProxy.getHeroWakeupGold(hero ? hero->wiseup() : 0);
        for (HULvlUpRow* other : lvlUpRow)
            if (other != own)
                other->changeRowShow(HULvlUpRow::Kind::OtherWokeUp, goldAfter);
        own->changeRowShow(HULvlUpRow::Kind::WokeUp);
    } else if (auto* strong = row ? row->sourceObj<HUIntensifyRow>() : nullptr) {
        strong->changeRowShow();
    }
}

// The other rows are redrawn as OtherLevelled, which leaves a waiting effect undisturbed; the
// hero's own row comes last and starts its effect if it has now reached the end of a stage.
void HeroUpgradeView::afterLevelUp(std::int64_t onlyId)
{
    HULvlUpRow* own = nullptr;
    for (HULvlUpRow* row : lvlUpRow) {
        if (row->onlyId == onlyId)
            own = row;
        else
            row->changeRowShow(HULvlUpRow::Kind::OtherLevelled);
    }
    if (own)
        own->changeRowShow();
}

void HeroUpgradeView::redrawLevelRows()
{
    for (HULvlUpRow* row : lvlUpRow)
        row->changeRowShow(HULvlUpRow::Kind::OtherLevelled);
}

void HeroUpgradeView::showJump(const Ref<Node>& jump)
{
    // Also cancels the previous button's timer, which would otherwise take the new button away too
    // early.
    removeJump();
    jump_ = jump;
    jumpEnd_ = after(jumpSeconds, [this] { removeJump(); });
}

// Called by the timer, by a new button and by a rebuild of the level rows, so it has to accept
// that nothing is on show. Clearing the reference keeps a second call from destroying the same
// node again.
void HeroUpgradeView::removeJump()
{
    jumpEnd_.cancel();
    if (jump_)
        jump_->destroy();
    jump_ = {};
}

} // namespace annals
