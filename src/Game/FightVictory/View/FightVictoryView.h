#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Battle.pb.h"

namespace annals {

/// "大获全胜" over the battle; a tap shows the rewards, if there are any, or leaves.
class FightVictoryView final : public BaseView {
public:
    FightVictoryView(Client& client, Ref<Node> gameObject);

    void initPanel() override;
    void OnFocus(std::optional<ModuleName> previousModule) override;

private:
    void onTap();
    void showRewards(const std::vector<BattleAwardData>& rewards);
};

} // namespace annals
