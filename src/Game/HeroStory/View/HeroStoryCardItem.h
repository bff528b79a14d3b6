#pragma once

#include "Game/Common/UI/Script.h"
#include "Protocol/Records.h"
#include "Records/HeroRoad.pb.h"
#include "Tables/Row.h"

namespace annals {

class HeroStoryView;

/// A road's card in the list: its name, open days and tries left. The card is reused for whichever road it shows.
class HeroStoryCardItem final : public Script {
public:
    HeroStoryCardItem(Client& client, Ref<Node> card, HeroStoryView& view);

    void setRoadInfo(int roadCfgId, const HeroRoadData& entry);
    void showPanel();

    int id = 0;
    HeroRoadData hrData;
    Row hrCfg;

private:
    void openRoad();
    void showRwdPane();
    std::string openDaysText() const;

    HeroStoryView& view_;
    Ref<Label> openDays_ = label("Days");
    Ref<Label> tries_ = label("Tries");
    Ref<Label> name_ = label("Name");
    Ref<Label> smallName_ = label("Plate/SmallName");
};

} // namespace annals
