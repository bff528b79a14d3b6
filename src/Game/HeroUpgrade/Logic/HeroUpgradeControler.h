#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/HeroUpgrade/View/HeroUpgradeView.h"

namespace annals {

/// The growth screen's module. The replies of growth belong to it, so that the hero record follows the server even
/// when the screen has closed before they come; only an open screen draws them.
class HeroUpgradeControler final : public ModuleControler<HeroUpgradeView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::HU;

    void slideTab(int sw);
    /// The total power label, then the resident bar's currencies and power.
    void refreshTotalAbility();

    /// Asks for a hero's target level; `jump` is the multi-level button that asked, if any.
    void sendLevelUp(std::int64_t onlyId, int target, Ref<Node> jump = {});
    /// Tells the server of an awakening that the client has already made, from the stage `before`.
    void sendWakeUp(std::int64_t onlyId, int level, int before);
    /// One strengthening attempt; `pane` is the strengthening pane's object that waits for the outcome.
    void sendIntensify(std::int64_t onlyId, int percent, Ref<Node> pane);

private:
    void listNotificationInterests() override;
};

} // namespace annals
