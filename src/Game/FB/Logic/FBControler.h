#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/FB/View/FBView.h"
#include "Records/Dungeons.pb.h"

namespace annals {

/// The dungeon screen's logic. The module is resident, so its view and state last for the whole run.
class FBControler final : public ModuleControler<FBView, TeamDungeonsData> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::FB;

    /// Asks for the selected chapter at the selected difficulty.
    void request();
    void accept(const TeamDungeonsData& data);
    void Update() override;

    /// The last ten seconds of the scene clock at which the time on this screen was saved.
    int countTimes = 0;

private:
    void listNotificationInterests() override;
    void goGuide();
    void goEasyGuide();
};

} // namespace annals
