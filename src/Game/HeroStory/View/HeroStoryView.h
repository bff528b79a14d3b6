#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Host/Widgets/RecyclingList.h"
#include "Host/Widgets/ScrollView.h"
#include "Protocol/Records.h"
#include "Records/HeroRoad.pb.h"

#include <array>

namespace annals {

class HeroStoryControler;
class HeroStoryRwd;
class HeroStorySubItem;

/// The hero road's screen: a card for each road, or the five difficulties of one road.
class HeroStoryView final : public BaseView {
public:
    enum Panel { Cards = 0, Difficulties = 1 };
    static constexpr int cardCount = 4;

    using BaseView::BaseView;

    void initData(const HeroRoadMainData& data) { mainData = data; }
    /// Finds its parts, makes the difficulty rows once and shows the cards.
    void setUp();
    void OnUpdateSuperItem(const Ref<Node>& obj, int position);
    void showPanel(int panel);
    void subPanelInit(int id, int road);
    void showRwdPane(const std::vector<std::pair<std::int64_t, std::int64_t>>& rewards, bool raise = false);
    void sysData(int id, int lvl, int tp, int cnt);
    void rePaintPanel(int id);
    /// The progress of a road by its server id; a road not listed has used no tries and challenges difficulty 1.
    HeroRoadData getHeroRoadData(int road) const;
    HeroRoadData* findHeroRoadData(int road);
    /// After a reset: the road has all its tries again.
    void setChgeNum(int road, int num);
    void hideRwdPane();

    HeroRoadMainData mainData;
    int tp = Cards;
    int id = -1;
    int roadId = -1;

    Ref<Node> backBtn = child("Mode/Bottom/Panel/BtnBack");
    Ref<Node> resetBtn = child("Mode/Top/Panel/subPanel/resetBtn");

private:
    HeroStoryControler& ctl() const;
    void rePaintSuperPanel(int id);

    Ref<Node> top_ = child("Mode/Top/Panel");
    Ref<Node> cardPanel_ = top_->child("cardPanel");
    Ref<Node> subPanel_ = top_->child("subPanel");
    Ref<RecyclingList> cardList_ = top_->child("cardPanel/Scroll/List")->require<RecyclingList>();
    Ref<ScrollView> cardScroll_ = top_->child("cardPanel/Scroll")->require<ScrollView>();
    Ref<Node> subGrid_ = subPanel_->child("Rows");
    Ref<Label> chgeNum_ = label("Mode/Top/Panel/subPanel/chgeNum");
    Ref<Label> title_ = label("Mode/Top/Panel/subPanel/Title/Text");
    Ref<Label> desc_ = label("Mode/Top/Panel/subPanel/Desc");
    Ref<Node> rwdPanel_ = child("Mode/Top/Panel/rwdPanel");
    std::array<Ref<Node>, cardCount> cardList{};
    std::vector<Ref<Node>> subPaneList_;
    bool isSetUp_ = false;
};

} // namespace annals
