#pragma once

#include "Game/Common/UI/Script.h"
#include "Game/Explore/Logic/ExploreMapDataProxy.h"
#include "Records/Default.pb.h"

namespace annals {

class ExploreView;

/// The player's supply, as now over the most.
class ExploreMyPropRow final : public Script {
public:
    ExploreMyPropRow(Client& client, Ref<Node> gameObject);

    void setData(const ArcTeamData& team);
    void showBuJi(int current, int maximum);

private:
    Ref<Label> buJiInfoWord_ = label("BuJiInfo/BuJiInfoWord");
};

/// Points from the player's tent to the nearest free relic of the chosen kind, and keeps turning while there is none.
class ExploreCompassPanel final : public Script {
public:
    ExploreCompassPanel(Client& client, Ref<Node> gameObject, ExploreView& view);

    int rscId = 0;
    /// The pointer's last target angle, in degrees.
    float curVal = 0;
    bool run = false;
    bool isRunning = false;

    void setPropId(int id);
    void drawPanel(ExploreSquare mine, ExploreSquare target);
    /// The direction in degrees from one square to another: 0 to the right, 90 up.
    static float angleBetween(ExploreSquare from, ExploreSquare to);

private:
    void setSltPropBtnLabel();
    void keepNiddleRunning(int direction);
    void openChooser();

    ExploreView& view_;
    Ref<Node> pointer_ = child("pointer");
    Ref<Label> sltPropLabel_ = label("sltPropBtn/sltPropLabel");
    Ref<Node> sltPanel_ = child("SltPanel");
    Pending step_;
};

/// The relic kinds that the map can yield, to choose the compass's.
class ExploreSelectPropPanel final : public Script {
public:
    ExploreSelectPropPanel(Client& client, Ref<Node> gameObject, ExploreView& view);

    int curSlt = -1;

    void showAllSltProps(int chosen);
    void hidePanel(bool active);

private:
    void addListener();
    void markChosen(const Ref<Node>& row);

    ExploreView& view_;
    Ref<Node> condContainer_ = child("ScrollView/condContainer");
    Ref<Node> iconCorrect_ = child("ScrollView/condContainer/IconCorrect");
    /// The pattern first, then the rows of the kinds, reused from one listing to the next.
    std::vector<Ref<Node>> condList;
    std::vector<int> rowKinds_;
};

/// The player's state on this map: the uprising's level and the ways to end it, and the formation.
class ExploreMineDetailPanel final : public Script {
public:
    ExploreMineDetailPanel(Client& client, Ref<Node> gameObject, ExploreView& view);

    int mapLvlVal = 1;

    void initData(int mapLevel);
    void setNPCLvl();

private:
    ArcTeamData& team() const;
    void beatNPCClick();
    void resetNPCClick();
    void myTeamClick();
    void pkNPCHandle(const DefaultData& reply);
    void resetNPCHandle(const DefaultData& reply);
    void calmSupplyRow();

    ExploreView& view_;
    Ref<Node> screen_;
    Ref<Label> title_;
    Ref<Label> mapName_;
    Ref<Label> mapLevel_;
    Ref<Node> qiyiTip_;
    Ref<Label> supplyWord_;
    Ref<Node> beatNPC_ = child("beatNPC");
    Ref<Node> resetNPC_ = child("resetNPC");
    Ref<Node> myTeam_ = child("myTeam");
};

/// The map levels to move to.
class ExploreSltMapPane final : public Script {
public:
    ExploreSltMapPane(Client& client, Ref<Node> gameObject, ExploreView& view);

    int maxMapLvl = 0;
    int curLvl = 0;

    void setData(int levelCount, int current);

private:
    void showMapBar();
    void sltMap(int level);

    ExploreView& view_;
    Ref<Node> grid_ = child("ScrollView/Panel/Grid");
    Ref<Node> baseBar_ = child("ScrollView/Panel/Grid/BaseBar");
    std::vector<Ref<Node>> barList;
};

} // namespace annals
