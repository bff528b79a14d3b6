#pragma once

#include "Game/Common/UI/Script.h"
#include "Game/Explore/Logic/ExploreMapDataProxy.h"

namespace annals {

class ExplorePlayerRow;
class ExploreView;
class MapUnitPanel;
class Sprite;

/// One square on screen, where the player acts: a tap moves the team, digs a relic or robs another team.
class ExploreSquRow final : public Script {
public:
    ExploreSquRow(Client& client, Ref<Node> gameObject, MapUnitPanel& mgr);

    int status = 0;
    int rscId = 0;
    ExploreSquare posVec;
    ExploreSquare localPosVec;
    /// 0 under fog, 1 visible.
    int showStatus = 0;

    void setData(int state, int resource, ExploreSquare place, ExploreSquare local);
    void drawSquare();
    void setShow();
    void setRsrcId(int resource);
    void showSqureLight();
    /// Another team walks onto this unexplored place: the reveal, then its tent.
    void otherShowChange(ExplorePlayerRow& row, MapUnitPanel& panel, ExploreSquare unit);
    void noteAfterGetRwd();

    static bool isCanRob(const ArcTeamMapData& team);

private:
    ExploreView& view() const;
    void clickSqu();
    void sendMove(int direction);
    void moveHandle(const ArcMapPoinData& reply);
    void realDigHandle(ArcMapPoinData record);
    void digResource();
    void digHandle(const ArcMapPoinData& reply);
    void endRefusedDig(ExplorePlayerRow& mine);
    void startDigDisplay(const ArcMapPoinData& position);
    /// What entering this place costs now, and how long its relic takes.
    std::pair<int, double> costOfEntering() const;
    double checkPlayerRunTime() const;
    void showPropSqu();
    void clearPropSqu();
    void showWangYuanJingAnmt();
    void cleanWangYuanJingAnmt();
    void cleanLightCort();

    MapUnitPanel& mgr_;
    Ref<Sprite> bg_ = sprite("BG");
    Pending lightCorut_;
    Ref<Node> wangYuanJingAnmt_;
    Ref<Node> propSqu_;
};

} // namespace annals
