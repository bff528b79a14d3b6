#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Game/Common/UI/HeroChangeReceiver.h"
#include "Protocol/Records.h"
#include "Records/Hero.pb.h"

#include <array>

namespace annals {

class FightCampControler;
class HeroClass;
class HeroDetail;
class ProgressBar;
class ScrollView;

/// The five formation pages side by side. The current page is the formation that fights; every change is written to
/// the player data at once and reported to the server: the page when it changes, its heroes when they are settled.
class FightCampView final : public BaseView {
public:
    static constexpr int maxPageNum = 5;

    FightCampView(Client& client, Ref<Node> gameObject);

    void initPanel() override;
    void OnFocus(std::optional<ModuleName> previousModule) override;
    void LostFocus() override;

    void changeHero(const HeroClass& heroClass, const std::optional<PickerExtra>& extra);
    void confirm();
    /// The `onlyId`s of the page's heroes in slot order, joined by ",".
    std::string getHeroOnlyIds(int pageId) const;
    Ref<Node> getPlaceObj(int pageId, int placeId) const;

    int curPageId() const { return curPageId_; }
    int maxPlaceNum() const { return maxPlaceNum_; }
    bool adjusting() const { return adjusting_; }

private:
    struct Page {
        Ref<Node> object;
        Ref<ScrollView> slots;
        Ref<Node> grid;
        std::vector<Ref<Node>> places; ///< the slot containers, from 1
        std::vector<Ref<Node>> tiles;  ///< by slot, from 1
        std::vector<Vec2> positions;   ///< by slot, from 1, on the screen
        int herosAmount = 0;
    };

    FightCampControler& controller() const;
    Page& page(int pageId) { return pages_[static_cast<std::size_t>(pageId - 1)]; }
    const Page& page(int pageId) const { return pages_[static_cast<std::size_t>(pageId - 1)]; }
    Page& current() { return page(curPageId_); }
    HeroClass* classAt(int pageId, int placeId) const;

    // Building.
    void initPageViews();
    void initData();
    void putHero(int pageId, int placeId, const HeroData& hero);
    void putInstead(int pageId, int placeId);
    void wireTile(const Ref<Node>& tile);

    // Selection and boards.
    void doClickHero(const Ref<Node>& tile);
    void resetSelectedHero();
    void updateHerosPropValue();
    void showPower();

    // Pages.
    void swipe(bool leftward);
    void scrollCB();
    void adoptPage(int pageId, bool selectFirst);
    void markPage();

    // Adjusting.
    void showAdjustingView(bool isShow);
    void shakeHero(bool play);
    void resetHero();
    void openPicker(int flag);
    void changeSelected();
    void removeSelected();
    void moveForward(int removedPlace);
    void checkInstead();
    void recountHeroAmount();
    void updateOnlyIds();
    void initHerosPos();

    // Drags.
    void onPageDragStart();
    void onDragEnd(const Ref<Node>& tile);
    void onTileDragStart(const Ref<Node>& tile);
    void onTileDrag(const Ref<Node>& tile);
    std::optional<bool> horizontalLeftward() const;
    int nearestSlot(Vec2 place);

    Ref<Node> top_ = child("Mode/Top/Panel");
    Ref<Node> bottom_ = child("Mode/Bottom/Panel");
    Ref<Node> adjustContainer_ = bottom_->child("BtnAdjustContainer");
    std::array<Ref<Node>, 3> adjustButtons_{
        bottom_->child("BtnChange"), bottom_->child("BtnDown"), bottom_->child("BtnConfirmContainer")};
    Ref<Label> fightValue_ = label("Mode/Top/Panel/FightValue");
    std::array<Ref<Label>, 4> sums_{label("Mode/Bottom/Panel/PropBG/Prop1"), label("Mode/Bottom/Panel/PropBG/Prop2"),
        label("Mode/Bottom/Panel/PropBG/Prop3"), label("Mode/Bottom/Panel/PropBG/Prop4")};
    Ref<ProgressBar> chanceBar_;
    Ref<Label> chanceText_ = label("Mode/Bottom/Panel/PropBG/SkillProb/ProbNum");
    Ref<Node> marker_ = child("Mode/Top/Panel/PagePoints/Point");
    std::array<Ref<Node>, maxPageNum> dots_;
    Ref<Node> pager_;
    Ref<ScrollView> pagerScroll_;
    HeroDetail& detail_;
    std::array<Page, maxPageNum> pages_;

    int curPageId_ = 1;
    int curPlaceId_ = 0;
    Ref<Node> selectedHero_;
    Ref<Node> heroBoard_;
    bool isDraging_ = false;
    bool adjusting_ = false;
    bool positionsKnown_ = false;
    std::optional<int> startDragId_;
    std::optional<int> endDragId_;
    int maxPlaceNum_ = 5;
    std::string unlockLbl_;
    Pending refresh_;
};

} // namespace annals
