/*
 * Shows the hero formation pages and lets the player fill, replace, remove and reorder the heroes
 * on them. initPageViews builds the numbered places and initData puts a hero or a placeholder tile
 * into each. Places count from 1, and a tile's index, its parent place and the placeId of its
 * HeroClass have to change together. Edits reach teamData and the controller through confirm,
 * which reads the ids back from the tiles. The flag adjusting_ decides what a drag means:
 * reordering heroes while it is set, changing the page otherwise.
 */
#include "Game/Hero/View/FightCampView.h"

#include "Game/Common/Config.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/HeroClass.h"
#include "Game/Hero/Logic/CampTotals.h"
#include "Game/Hero/Logic/FightCampControler.h"
#include "Game/Hero/Logic/HeroChangeControler.h"
#include "Game/Hero/View/HeroDetail.h"
#include "Host/Animation/Clip.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Pager.h"
#include "Host/Widgets/ProgressBar.h"
#include "Host/Widgets/ScrollView.h"

#include <fmt/format.h>

namespace annals {
namespace {

// The pager's shift from one page to the next, shared by the opening position and the swipe, which
// must agree.
constexpr float pageWidth = 640;
constexpr float glideSeconds = 0.2f;
constexpr double firstRefresh = 1.0;
constexpr int defaultSlots = 5;
// On focus, a page with up to 15 heroes scrolls back to its start; one with 16 or more stays where
// it was.
constexpr int keepsScrollAbove = 15;
constexpr int strengtheningTab = 2;
constexpr int chapterKeyBase = 100;
constexpr std::string_view shake = "ShakeHero";

} // namespace

FightCampView::FightCampView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
    , chanceBar_(component<ProgressBar>("Mode/Bottom/Panel/PropBG/SkillProb"))
    , detail_(BindScript<HeroDetail>(client, child("Mode/Bottom/Panel"), HeroDetail::Options{false, " "}))
{
    for (int pageId = 1; pageId <= maxPageNum; ++pageId)
        dots_[static_cast<std::size_t>(pageId - 1)] = child(fmt::format("Mode/Top/Panel/PagePoints/Point{}", pageId));
}

FightCampControler& FightCampView::controller() const
{
    return client.GetCtrl<FightCampControler>();
}

void FightCampView::initPanel()
{
    // The chapter picks the row: last chapter 3 reads Hero_Count_103.
    const std::string key = fmt::format("Hero_Count_{}", client.fbData.GetLastChapterId() + chapterKeyBase);
    // A negative count becomes 0, because maxPlaceNum_ + 1 is used as a vector size.
    maxPlaceNum_ = static_cast<int>(std::max<std::int64_t>(client.gameCfgDataProxy.integer(key, defaultSlots), 0));
    unlockLbl_ = client.gameCfgDataProxy.getGameCfgUnlockByKey(key);
    if (unlockLbl_.empty())
        unlockLbl_ = "已达上限";

    onClick(bottom_->child("BtnBack"), [this] {
        // Leaving in adjust mode saves the arrangement first. The flag is cleared before another
        // module opens, so LostFocus does not confirm a second time.
        if (adjusting_) {
            adjusting_ = false;
            showAdjustingView(false);
            confirm();
        }
        client.viewUtil.openView(controller().takePreModule().value_or(ModuleName::HERO));
        advanceGuide(client);
    });
    onClick(bottom_->child("BtnAdjustContainer/BtnAdjust"), [this] {
        adjusting_ = true;
        showAdjustingView(true);
        if (client.playerData.guideNotEnd())
            client.host.facade.sendNotification(MVCConst::GUIDE_NEXT, GuideNext{.first = std::to_string(curPageId_)});
    });
    onClick(bottom_->child("BtnConfirmContainer/BtnConfirm"), [this] {
        adjusting_ = false;
        showAdjustingView(false);
        confirm();
        advanceGuide(client);
    });
    onClick(bottom_->child("BtnChange"), [this] { changeSelected(); });
    onClick(bottom_->child("BtnDown"), [this] { removeSelected(); });
    onClick(bottom_->child("SkillBoardBG/btnUpgrade"), [this] { client.viewUtil.openView(ModuleName::HU); });
    onClick(bottom_->child("SkillBoardBG/btnIntensify"), [this] {
        // The callback captures the client instead of this, so it does not need the view to be
        // alive when it runs.
        client.viewUtil.openView(ModuleName::HU, false,
            client.viewUtil.getUIRoot().owned([&client = client] { client.hooks.slideTab(strengtheningTab); }));
    });

    // Places and vectors must exist before the two calls below, which go through the tiles of the
    // pages.
    initPageViews();
    showAdjustingView(false);
    initData();
}

// Pages.

void FightCampView::initPageViews()
{
    pager_ = instantiate("UI/PageViews", child("Mode/Center/Panel"));
    client.viewUtil.sortLayerOrder(pager_, LayerName::UI);
    // The power and the page marks lie on the pages' heads.
    client.viewUtil.sortLayerOrder(top_, LayerName::UI);
    const Ref<Node> scrollPanel = pager_->child("ScrollPanel");
    pagerScroll_ = scrollPanel->require<ScrollView>();
    scrollPanel->child("GridTable")->require<Pager>()->onCentre = whileOpen([this](Ref<Node> centred) {
        // Drops the four letters of a name such as Page2 and reads the number behind them, so the
        // page nodes must keep that form.
        const int pageId = std::stoi(centred->name().substr(4));
        // Centring on the page already shown is ignored; adopting it again would clear the
        // selection.
        if (pageId != curPageId_)
            adoptPage(pageId, false);
    });

    for (int pageId = 1; pageId <= maxPageNum; ++pageId) {
        Page& entry = page(pageId);
        entry.object = scrollPanel->child(fmt::format("GridTable/Page{}", pageId));
        const Ref<Node> slots = entry.object->child("ScrollViewBG/ScrollView");
        entry.slots = slots->require<ScrollView>();
        entry.grid = slots->child("Panel/Grid");
        // One entry more than there are places, so that an index equals its placeId; entry 0 stays
        // empty.
        entry.tiles.assign(static_cast<std::size_t>(maxPlaceNum_) + 1, {});
        entry.positions.assign(static_cast<std::size_t>(maxPlaceNum_) + 1, {});
        // The empty first entry does the same for places: the first push_back below puts Place1 at
        // index 1.
        entry.places.assign(1, {});
        for (int placeId = 1; placeId <= maxPlaceNum_; ++placeId) {
            entry.places.push_back(instantiate("UI/HeroPlace", entry.grid));
            entry.places.back()->setName(fmt::format("Place{}", placeId));
        }
        // The lock tile hangs in the grid but is entered in neither places nor tiles, so loops
        // over the places do not meet it.
        const Ref<Node> limit = instantiate("UI/HeroInstead", entry.grid);
        limit->setName("NumLimit");
        limit->child("Can")->require<Label>()->setText(unlockLbl_);
        limit->child("Plus")->setActive(false);
        limit->child("Lock")->setActive(true);
        client.viewUtil.addDragScrollView(limit);

        // Drags on the background pass an empty tile to onDragEnd, which can then change the page
        // but not move a hero.
        for (const Ref<Node>& background : {entry.object, slots}) {
            client.viewUtil.AddEventTrigger(
                background, EventConst::onDragStart, whileOpen([this] { onPageDragStart(); }));
            client.viewUtil.AddEventTrigger(background, EventConst::onDragEnd, whileOpen([this] { onDragEnd({}); }));
            client.viewUtil.AddEventTrigger(
                background, EventConst::onPress, whileOpen([this] { resetSelectedHero(); }));
        }
    }
}

void FightCampView::initData()
{
    for (Page& entry : pages_)
        for (Ref<Node>& tile : entry.tiles) {
            tile->destroy();
            tile = {};
        }
    curPageId_ = client.teamData.GetCurPageIndex();
    markPage();

    for (int pageId = 1; pageId <= maxPageNum; ++pageId) {
        const auto heroes = client.teamData.GetHerosByIndex(pageId);
        // Heroes beyond the available places get no tile: of 7 saved heroes with 5 places, the
        // first 5 are shown.
        const int shown = std::min(static_cast<int>(heroes.size()), maxPlaceNum_);
        for (int placeId = 1; placeId <= maxPlaceNum_; ++placeId)
            placeId <= shown ? putHero(pageId, placeId, heroes[static_cast<std::size_t>(placeId - 1)])
                             : putInstead(pageId, placeId);
        page(pageId).herosAmount = shown;
        client.teamData.SetCampByIndex(pageId, splitIntegers(getHeroOnlyIds(pageId), ","));
        page(pageId).slots->resetPosition();
    }

    if (const Ref<Node> first = current().tiles.at(1); IsAHero(first))
        doClickHero(first);
    // Shifts by one width for each page before the current one: -1280 for page 3, nothing for page
    // 1.
    pagerScroll_->moveRelative({-pageWidth * static_cast<float>(curPageId_ - 1), 0});
    // Place positions are world coordinates that move with the pager, so they are measured after
    // the shift above. Until a first measurement onTileDrag reorders nothing.
    refresh_ = after(firstRefresh, [this] {
        initHerosPos();
        updateHerosPropValue();
    });
}

Ref<Node> FightCampView::getPlaceObj(int pageId, int placeId) const
{
    // An empty reference for numbers outside the places, 0 included.
    const auto& places = page(pageId).places;
    return placeId >= 1 && placeId < static_cast<int>(places.size()) ? places[static_cast<std::size_t>(placeId)]
                                                                     : Ref<Node>();
}

// Null when the number is out of range or the place has no tile. Placeholders have a HeroClass
// too, so callers that want a hero also check onlyId.
HeroClass* FightCampView::classAt(int pageId, int placeId) const
{
    const auto& tiles = page(pageId).tiles;
    if (placeId < 1 || placeId >= static_cast<int>(tiles.size()) || !tiles[static_cast<std::size_t>(placeId)])
        return nullptr;
    return tiles[static_cast<std::size_t>(placeId)]->sourceObj<HeroClass>();
}

// Overwrites the entry without destroying a tile that is still there; changeHero does that before
// it calls this.
void FightCampView::putHero(int pageId, int placeId, const HeroData& hero)
{
    HeroClass& model = HeroClass::createHero(client, hero, placeId, getPlaceObj(pageId, placeId));
    page(pageId).tiles[static_cast<std::size_t>(placeId)] = model.gameObject;
    wireTile(model.gameObject);
}

void FightCampView::putInstead(int pageId, int placeId)
{
    HeroClass& model = HeroClass::createHeroInstead(client, placeId, getPlaceObj(pageId, placeId));
    page(pageId).tiles[static_cast<std::size_t>(placeId)] = model.gameObject;
    wireTile(model.gameObject);
}

// Handlers hold the tile and read its placeId when they run, because drags and moveForward
// renumber tiles after wiring. Whether it is a hero is settled here for clicks, so a replacement
// tile needs its own wiring.
void FightCampView::wireTile(const Ref<Node>& tile)
{
    if (IsAHero(tile)) {
        onClick(tile, [this, tile] { doClickHero(tile); });
    } else {
        onClick(tile, [this, tile] {
            curPlaceId_ = tile->sourceObj<HeroClass>()->placeId;
            // Flag 1 tells changeHero to use the first free place instead of the one clicked.
            openPicker(1);
            advanceGuide(client);
        });
        client.viewUtil.AddEventTrigger(tile, EventConst::onPress, whileOpen([this] { resetSelectedHero(); }));
    }
    client.viewUtil.AddEventTrigger(tile, EventConst::onDragStart, whileOpen([this, tile] { onTileDragStart(tile); }));
    client.viewUtil.AddEventTrigger(tile, EventConst::onDrag, whileOpen([this, tile] { onTileDrag(tile); }));
    client.viewUtil.AddEventTrigger(tile, EventConst::onDragEnd, whileOpen([this, tile] { onDragEnd(tile); }));
}

// Focus.

void FightCampView::OnFocus(std::optional<ModuleName>)
{
    curPageId_ = client.teamData.GetCurPageIndex();
    // Adjust mode survives only a return from the hero picker; LostFocus leaves the flag set for
    // that case.
    const bool backFromPicker = client.viewUtil.getLastModule(ModuleName::FC) == ModuleName::HC;
    if (!(backFromPicker && adjusting_))
        adjusting_ = false;
    showAdjustingView(adjusting_);
    showPower();
    if (current().herosAmount <= keepsScrollAbove)
        current().slots->resetPosition();
    updateHerosPropValue();
}

void FightCampView::LostFocus()
{
    // Stops the animation, straightens the tiles and saves the arrangement, but keeps adjusting_
    // so that OnFocus can resume the mode.
    if (adjusting_) {
        const bool keep = adjusting_;
        showAdjustingView(false);
        resetHero();
        confirm();
        adjusting_ = keep;
    }
    resetSelectedHero();
}

// Selection and boards.

void FightCampView::doClickHero(const Ref<Node>& tile)
{
    // One board serves all tiles: it is created on the first click after a reset and from then on
    // only moved.
    if (!heroBoard_) {
        heroBoard_ = instantiate("UI/SelectedHeroBoard", tile);
        client.viewUtil.sortLayerOrder(heroBoard_, LayerName::UI);
    }
    heroBoard_->hangUnder(tile);
    selectedHero_ = tile;
    const HeroClass& model = *tile->sourceObj<HeroClass>();
    // Set before the checks below, so that changing or removing acts on this tile even when its
    // details cannot be shown.
    curPlaceId_ = model.placeId;
    if (!model.data)
        return;
    if (model.heroName.empty())
        return client.viewUtil.showMsg("该英雄数据出错!");
    detail_.show(model);
}

void FightCampView::resetSelectedHero()
{
    selectedHero_ = {};
    heroBoard_->destroy();
    heroBoard_ = {};
    detail_.reset();
}

void FightCampView::showPower()
{
    fightValue_->setText(LogicUtil::getShowNum(client.teamData.GetPower()));
}

void FightCampView::updateHerosPropValue()
{
    showPower();
    client.host.facade.sendNotification(MVCConst::UPDATE_MNY, MoneyChange::None);

    // Only the current page counts, and placeholders are left out by the check for a positive
    // onlyId.
    std::vector<CampHero> heroes;
    for (int placeId = 1; placeId <= maxPlaceNum_; ++placeId)
        if (const HeroClass* hero = classAt(curPageId_, placeId); hero && hero->onlyId > 0)
            heroes.push_back({hero->onlyId, hero->heroId, hero->skills(), hero->propAtk, hero->propDef, hero->propDodge,
                hero->propKing});
    const CampTotals totals =
        campTotals(heroes, client.config.getSkillsData(), client.teamData.GetLeagueBadgeLevel(), client.host.log);

    const std::array sums{totals.xg, totals.fy, totals.sb, totals.wz};
    for (std::size_t i = 0; i < sums.size(); ++i)
        sums_[i]->setText(sums[i]);
    chanceBar_->setValue(totals.chance);
    chanceText_->setText(chanceText(totals.chance));
}

// Changing the page's heroes.

void FightCampView::openPicker(int flag)
{
    // The flag is handed over in the callback, since the picker's view has to exist before it can
    // take it.
    client.viewUtil.openView(ModuleName::HC, true, whileOpen([this, flag] {
        if (HeroChangeView* picker = client.GetCtrl<HeroChangeControler>().view)
            picker->addExtra({{"flag", flag}});
    }));
}

void FightCampView::changeHero(const HeroClass& heroClass, const std::optional<PickerExtra>& extra)
{
    if (!heroClass.data)
        return;
    const bool fill = extra && extra->contains("flag") && extra->at("flag") == 1;
    int target = curPlaceId_;
    // With heroes in places 1 to 3 of 5, a click on place 5 still fills place 4, the first tile
    // named NoName. If no tile has that name, the clicked place stays the target.
    if (fill)
        for (int placeId = 1; placeId <= maxPlaceNum_; ++placeId)
            if (current().tiles[static_cast<std::size_t>(placeId)]->name() == "NoName") {
                target = placeId;
                break;
            }

    if (target >= 1 && target <= maxPlaceNum_) {
        current().tiles[static_cast<std::size_t>(target)]->destroy();
        putHero(curPageId_, target, *heroClass.data);
        // The new tile has not joined the animation yet, so the whole page is set to the current
        // mode again.
        shakeHero(adjusting_);
        // The board may hang under the tile destroyed above, so it is dropped and doClickHero
        // builds a new one.
        resetSelectedHero();
        doClickHero(current().tiles[static_cast<std::size_t>(target)]);
        recountHeroAmount();
    }
    confirm();
}

void FightCampView::confirm()
{
    // The formation is stored before the notification goes out, so whoever reacts to it reads the
    // new state from teamData.
    updateOnlyIds();
    controller().notifyCampConfirm(getHeroOnlyIds(curPageId_));
    showPower();
}

void FightCampView::updateOnlyIds()
{
    const std::string onlyIds = getHeroOnlyIds(curPageId_);
    // teamData takes the ids in two forms, as text and as numbers; both come from the same string
    // so that they agree.
    client.teamData.SetHeroOnlyIds(curPageId_, onlyIds);
    client.teamData.SetCampByIndex(curPageId_, splitIntegers(onlyIds, ","));
    updateHerosPropValue();
}

// Ids follow the order of the places, and places without a hero leave no gap: 11, placeholder, 12
// gives "11,12".
std::string FightCampView::getHeroOnlyIds(int pageId) const
{
    std::vector<std::int64_t> ids;
    for (int placeId = 1; placeId <= maxPlaceNum_; ++placeId)
        if (const HeroClass* hero = classAt(pageId, placeId); hero && hero->onlyId > 0)
            ids.push_back(hero->onlyId);
    return join(ids, ",");
}

void FightCampView::recountHeroAmount()
{
    // Has to run after heroes are added or removed: nearestSlot uses the amount as the last place
    // a drag can reach.
    int amount = 0;
    for (int placeId = 1; placeId <= maxPlaceNum_; ++placeId)
        amount += IsAHero(current().tiles[static_cast<std::size_t>(placeId)]) ? 1 : 0;
    current().herosAmount = amount;
}

// Adjust mode.

void FightCampView::showAdjustingView(bool isShow)
{
    // Switches buttons and animation only. The callers set adjusting_ themselves, which lets
    // LostFocus show the normal state and keep the mode.
    adjustContainer_->setActive(!isShow);
    for (const Ref<Node>& button : adjustButtons_)
        button->setActive(isShow);
    shakeHero(isShow);
}

void FightCampView::shakeHero(bool play)
{
    for (const Ref<Node>& tile : current().tiles)
        if (const Ref<Clip> clip = tile ? tile->get<Clip>() : Ref<Clip>())
            clip->play(shake, play);
}

void FightCampView::resetHero()
{
    for (const Ref<Node>& tile : current().tiles) {
        if (!tile)
            continue;
        // Stopping the clip can leave a tile in the middle of a shake, so both clip and transform
        // go back to their start.
        if (const Ref<Clip> clip = tile->get<Clip>())
            clip->rewind();
        tile->resetTransform();
    }
}

void FightCampView::changeSelected()
{
    if (!selectedHero_)
        return client.viewUtil.showMsg("未选中英雄");
    if (const HeroClass* hero = classAt(curPageId_, curPlaceId_); hero && hero->isRole())
        return client.viewUtil.showMsg("主角不能更换");
    // Flag 0 makes changeHero replace the hero at curPlaceId_.
    openPicker(0);
}

void FightCampView::removeSelected()
{
    if (!selectedHero_)
        return client.viewUtil.showMsg("未选中英雄");
    const HeroClass* hero = classAt(curPageId_, curPlaceId_);
    if (!hero)
        return;
    if (hero->isRole())
        return client.viewUtil.showMsg("主角不能下阵");

    const int removed = curPlaceId_;
    // The id is read before the tile is destroyed, because the HeroClass is reached through that
    // tile.
    client.teamData.DelCampOnlyId(curPageId_, hero->onlyId);
    selectedHero_->destroy();
    current().tiles[static_cast<std::size_t>(removed)] = {};
    // Moving up comes before checkInstead, so the placeholder lands behind the heroes: removing B
    // from A B C D gives A C D and a placeholder in place 4.
    moveForward(removed);
    resetSelectedHero();
    recountHeroAmount();
    checkInstead();
    confirm();
}

void FightCampView::moveForward(int removedPlace)
{
    auto& tiles = current().tiles;
    // Goes upward so that each move frees the place the next hero needs: after place 2 is emptied,
    // 3 moves to 2, then 4 to 3. Placeholders stay where they are.
    for (int placeId = removedPlace + 1; placeId <= maxPlaceNum_; ++placeId) {
        Ref<Node>& from = tiles[static_cast<std::size_t>(placeId)];
        Ref<Node>& to = tiles[static_cast<std::size_t>(placeId - 1)];
        if (!IsAHero(from) || IsAHero(to))
            continue;
        to->destroy();
        from->hangUnder(getPlaceObj(curPageId_, placeId - 1));
        from->sourceObj<HeroClass>()->placeId = placeId - 1;
        to = from;
        from = {};
    }
}

void FightCampView::checkInstead()
{
    for (int placeId = 1; placeId <= maxPlaceNum_; ++placeId)
        if (!current().tiles[static_cast<std::size_t>(placeId)])
            putInstead(curPageId_, placeId);
}

// Switching pages.

void FightCampView::swipe(bool leftward)
{
    // Blocks a second swipe while the pages glide; the flag falls when the tween completes.
    if (isDraging_)
        return;
    // A leftward drag leads to the next page: from page 2 to page 3, while a rightward one leads
    // to page 1.
    const int target = curPageId_ + (leftward ? 1 : -1);
    if (target < 1 || target > maxPageNum)
        return client.viewUtil.showMsg("已滑到边缘");

    isDraging_ = true;
    // The tween reports total offsets but moveRelative wants steps, so the last value is shared
    // between calls: 0, -100, -250 moves the pager by -100, then -150.
    auto moved = std::make_shared<std::optional<double>>();
    client.host.tweens.value(0, leftward ? -pageWidth : pageWidth, Timing{glideSeconds},
        whileOpen([this, moved](double value) {
            if (*moved)
                pagerScroll_->moveRelative({static_cast<float>(value - **moved), 0});
            *moved = value;
        }),
        whileOpen([this, target] {
            adoptPage(target, true);
            isDraging_ = false;
        }));
}

void FightCampView::adoptPage(int pageId, bool selectFirst)
{
    // Set first, because markPage, scrollCB and current() all work on this page.
    curPageId_ = pageId;
    controller().notifyCampSelect(pageId);
    markPage();
    scrollCB();
    // Selecting has to follow scrollCB, which clears the selection. Only swipes ask for it;
    // centring by the pager does not.
    if (const Ref<Node> first = current().tiles.at(1); selectFirst && IsAHero(first))
        doClickHero(first);
}

void FightCampView::scrollCB()
{
    if (!adjusting_)
        current().slots->resetPosition();
    resetSelectedHero();
    client.teamData.SetCurPageIndex(curPageId_);
    // Changing the page moves the places in world coordinates, so the old measurements no longer
    // fit.
    initHerosPos();
    updateHerosPropValue();
}

void FightCampView::markPage()
{
    marker_->hangUnder(dots_[static_cast<std::size_t>(curPageId_ - 1)]);
}

// Drags.

std::optional<bool> FightCampView::horizontalLeftward() const
{
    const Vec2 moved = client.host.scene.input.dragTotal();
    // No value for vertical or evenly diagonal drags: (-80, 30) gives true, (80, 30) false and
    // (50, 50) none.
    if (std::abs(moved.x) <= std::abs(moved.y))
        return std::nullopt;
    return moved.x < 0;
}

void FightCampView::onPageDragStart()
{
    if (adjusting_)
        return;
    // A sideways drag turns off scrolling on the pages so that they do not scroll during a swipe;
    // onDragEnd turns it on again.
    const bool horizontal = horizontalLeftward().has_value();
    for (const Page& entry : pages_)
        horizontal ? client.viewUtil.disableDragScrollView(entry.object)
                   : client.viewUtil.enableDragScrollView(entry.object);
}

void FightCampView::onTileDragStart(const Ref<Node>& tile)
{
    if (!adjusting_ || !IsAHero(tile))
        return;
    doClickHero(tile);
    // Without this the list would scroll along with the hero being dragged; onDragEnd undoes it.
    client.viewUtil.disableDragScrollView(tile);
    client.viewUtil.sortLayerOrder(tile, {}, true);
}

void FightCampView::onTileDrag(const Ref<Node>& tile)
{
    if (!adjusting_ || !IsAHero(tile))
        return;
    const Vec2 touch = client.host.scene.input.position();
    tile->setWorldPosition(touch);
    HeroClass& dragged = *tile->sourceObj<HeroClass>();
    // The first drag event notes where the hero starts. Later, startDragId_ follows the hero's
    // place as the others make room.
    if (!startDragId_) {
        startDragId_ = dragged.placeId;
        endDragId_ = dragged.placeId;
    }
    if (!positionsKnown_)
        return;

    const int target = nearestSlot(touch);
    endDragId_ = target;
    if (target == *startDragId_)
        return;
    auto& tiles = current().tiles;
    const int step = target > *startDragId_ ? 1 : -1;
    // Each hero between the two places moves one step towards the gap. From 2 to 4, the hero of 3
    // goes to 2 and that of 4 to 3, while the swaps carry the dragged tile to index 4.
    for (int placeId = *startDragId_ + step; placeId != target + step; placeId += step) {
        const Ref<Node> shifted = tiles[static_cast<std::size_t>(placeId)];
        shifted->moveUnder(getPlaceObj(curPageId_, placeId - step));
        client.host.tweens.moveTo(shifted, {}, Timing{glideSeconds});
        shifted->sourceObj<HeroClass>()->placeId = placeId - step;
        std::swap(tiles[static_cast<std::size_t>(placeId)], tiles[static_cast<std::size_t>(placeId - step)]);
    }
    dragged.placeId = target;
    // The next event starts from the new place, so moving back during the same drag shifts the
    // others back as well.
    startDragId_ = target;
}

void FightCampView::onDragEnd(const Ref<Node>& tile)
{
    initHerosPos();
    const auto direction = horizontalLeftward();
    if (!adjusting_) {
        for (const Page& entry : pages_)
            client.viewUtil.enableDragScrollView(entry.object);
        if (direction)
            swipe(*direction);
        return;
    }
    if (!tile)
        return;
    if (!IsAHero(tile)) {
        if (direction)
            client.viewUtil.showMsg("请退出\"调整阵容\"");
        return;
    }
    if (!endDragId_)
        return;
    client.viewUtil.enableDragScrollView(tile);
    // The dragged tile was selected when the drag began, so the selected place has to follow it.
    curPlaceId_ = *endDragId_;
    // Index and placeId were already updated during the drag; only the parent is still the old
    // place. The new order is stored by the next confirm.
    tile->moveUnder(getPlaceObj(curPageId_, *endDragId_));
    client.host.tweens.moveTo(tile, {}, Timing{glideSeconds});
    startDragId_.reset();
    endDragId_.reset();
}

int FightCampView::nearestSlot(Vec2 place)
{
    const Page& entry = current();
    int best = *startDragId_;
    float bestDistance = std::numeric_limits<float>::max();
    // Only places up to herosAmount count, so a hero cannot land behind a placeholder: with 3
    // heroes, a touch over place 5 picks the nearest of 1 to 3. At equal distance the lower place
    // wins.
    for (int placeId = 1; placeId <= entry.herosAmount; ++placeId) {
        if (!entry.tiles[static_cast<std::size_t>(placeId)])
            continue;
        const float distance = (entry.positions[static_cast<std::size_t>(placeId)] - place).length();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = placeId;
        }
    }
    return best;
}

void FightCampView::initHerosPos()
{
    // Measures all pages, so the values fit whichever page becomes current until the pager or a
    // list moves again.
    for (int pageId = 1; pageId <= maxPageNum; ++pageId)
        for (int placeId = 1; placeId <= maxPlaceNum_; ++placeId)
            page(pageId).positions[static_cast<std::size_t>(placeId)] = getPlaceObj(pageId, placeId)->worldPosition();
    positionsKnown_ = true;
}

} // namespace annals
