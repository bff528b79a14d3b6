#pragma once

#include "Game/Achievement/Logic/AchievementDataProxy.h"
#include "Game/Common/UI/Script.h"
#include "Protocol/Records.h"
#include "Records/Honor.pb.h"

namespace annals {

class AchievementView;

/// A family's current tier: what it asks, how far the player is, what it pays, and its claim.
class AchievementRow final : public Script {
public:
    AchievementRow(Client& client, Ref<Node> row, AchievementView& view);

    void initData(const HonorData& honorData, const Row& rowCfg);
    AchivState status() const { return static_cast<AchivState>(honorData_.status()); }

private:
    void setPanelInfo();
    void setRowState();
    std::string getAchivShowProgress() const;
    void getRwdFunc();
    void getRwdHandle(std::int64_t claimedId, int code);
    void showNextRwdInfo();

    AchievementView& view_;
    /// Found once: the tutorial may be holding it when the claim's reply comes.
    Ref<Node> rowBtn_ = child("RowBtn");
    HonorData honorData_;
    Row rowCfg_;
};

} // namespace annals
