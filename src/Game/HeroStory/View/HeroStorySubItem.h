#pragma once

#include "Game/Common/UI/Script.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"

namespace annals {

class HeroStoryView;

/// One difficulty of a road: challenged when it is the next, swept once cleared, locked beyond.
class HeroStorySubItem final : public Script {
public:
    enum Kind { Challenge = 0, Sweep = 1 };

    HeroStorySubItem(Client& client, Ref<Node> row, HeroStoryView& view);

    void setData(int roadCfgId, int level, int kind);
    void drawPanel();

private:
    void setBtnState();
    void chgeFunc();
    void chgeSuccess(const DefaultData& reply, int roadCfgId, int level, int kind);

    HeroStoryView& view_;
    int id_ = 0;
    int lvl_ = 1;
    int tp_ = Challenge;
    Ref<Node> button_ = child("Btn");
    Ref<Label> caption_ = label("Btn/Text");
    Ref<Label> levelName_ = label("LevelName");
};

} // namespace annals
