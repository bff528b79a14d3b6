#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Game/Explore/Logic/ExploreMapDataProxy.h"
#include "Game/Explore/View/ExploreMapUnitMgr.h"
#include "Game/Explore/View/ExplorePlayersMgr.h"

#include <unordered_map>

namespace annals {

class ExploreControler;
class ExploreCompassPanel;
class ExploreMineDetailPanel;
class ExploreMyPropRow;
class ExploreSltMapPane;

/// The exploration screen. It holds the map as the server sent it and changes it in place as moves, digs and pushes
/// arrive; every frame it counts down the digs and refills supply.
class ExploreView final : public BaseView {
public:
    ExploreView(Client& client, Ref<Node> gameObject);

    ExploreControler& ctl() const;

    /// 0 the entrance, 1 a map.
    int tp = 0;
    std::optional<ArcTeamData> arcTeamData;
    ArcMapMainData mapMainData;
    /// Squares out of the fog, laid out as the explored bitmap.
    ExploreBitmap showSqurInfoList;
    std::unordered_map<std::string, ExploreRsc> wholeMapRscData;
    ExploreMapDataProxy proxy;
    ExplorePlayersMgr playersMgr;
    ExploreMapUnitMgr mapUnitMgr;
    /// The host's clock at the last frame; -1 while nothing counts.
    double preTime = -1;

    bool hasMap() const { return tp == 1 && mapDrawn_; }

    void initPanel() override;
    void Update() override;

    void initData(const ArcTeamData& entrance);
    void initData(const ArcMapMainData& map);

    void setMapContainerSVEnabled(bool enabled = false);
    void setNextMapBtnShow(bool show);
    void drawMyPropRow();
    void removeWholeMapRscData(const std::vector<ExploreSquare>& squares);
    void setCompassProp(int kind);
    void drawExploreCompassPanel();
    void isShowNextMapBtn();
    void synNPCLvl(int level);
    void goNextMap();

    void removePlayer(std::int64_t teamId);
    void setSquDataAfterMove(const ArcTeamMapData& entry);
    void setSquDataDiging(const ArcTeamMapData& entry, int mode = 0);
    void setSquDataFromPushSpecialRsc(const ExplorePoints& points);
    void setSquShowAroundPoint(int x, int y);
    void refreshSquShow(const std::vector<std::int64_t>& ids);
    void resetMap();

    ArcTeamMapData* findTeam(std::int64_t teamId);
    /// The entrance's record, or the map's own team; null before any data.
    ArcTeamData* teamRecord();
    std::optional<ExploreRsc> getPointRsc(int x, int y) const;

private:
    void bindManagers();
    void initShowMapData();
    void initWholeMapRscData();
    void initNPCAndHeroData();
    void initMap();
    void initCompass();
    void initMineDetailPanel();
    void countDown(double delta);
    void refill(double delta);
    void playMusic();

    template <class T>
    T& panel(const Ref<Node>& node);

    Ref<Node> mapContainer_ = child("MapContainer");
    Ref<Node> myPropRow_ = child("MyPropRow");
    Ref<Label> upBGTitle_ = label("TopInfo/UpBG/Title");
    Ref<Node> compass_ = child("Compass");
    Ref<Node> mineDetailPanel_ = child("mineDetailPanel");
    Ref<Node> nextMapBtn_ = child("mineDetailPanel/nextMapBtn");
    Ref<Node> sltMapPanel_ = child("sltMapPanel");
    Ref<Node> mapLvl_ = child("TopInfo/CommonUpBG/MapLvl");
    bool mapDrawn_ = false;
};

} // namespace annals
