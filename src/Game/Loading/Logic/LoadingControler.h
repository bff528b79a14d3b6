#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Loading/View/LoadingView.h"

namespace annals {

class LoadingControler final : public ModuleControler<LoadingView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::LOAD;

    /// Runs every frame: opens the overlay while a reply is late, and closes it again when none is.
    void watchReplies();
    void OnDestroy() override;

private:
    void listNotificationInterests() override;
    void initListener() override;

    bool coversLateReply_ = false;
};

} // namespace annals
