#pragma once

#include "Game/Achievement/Logic/AchievementDataProxy.h"
#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Honor.pb.h"

namespace annals {

class AchievementRow;

/// One row for each family of achievements, holding the tier that the player works on or may claim.
class AchievementView final : public BaseView {
public:
    AchievementView(Client& client, Ref<Node> gameObject);

    void initPanel() override;
    void initData(const HonorMainData& honorMainData);
    /// The home screen's dot: up while a row waits to be claimed.
    void checkRedIcons();

    const AchievementDataProxy proxy;

private:
    struct Chosen {
        std::int64_t id = 0;
        Row row;
        AchivState status = AchivState::NOTCOMPLETE;
    };

    /// The tier that each family shows: its lowest unclaimed one, or when all are claimed its highest.
    std::vector<Chosen> chooseTiers(const std::map<std::int64_t, HonorData>& entries) const;
    void goBack();

    std::vector<AchievementRow*> achivList_;
    Ref<Node> grid_ = child("Mode/Center/Panel/AchivsPanel/ScrollView/Panel/Grid");
    Ref<Node> rowTemplate_ = child("Mode/Center/Panel/AchivRow");
};

} // namespace annals
