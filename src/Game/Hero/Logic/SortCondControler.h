/*
 * Passes every HERO_SORTCHOSEOPEN notification on to the view of the sort popup, with the caller
 * and the show type that the request carries.
 */
#pragma once

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/UI/Controler.h"
#include "Game/Hero/View/SortCondView.h"

namespace annals {

class SortCondControler final : public ModuleControler<SortCondView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::SC;

private:
    void listNotificationInterests() override
    {
        handleNotification(MVCConst::HERO_SORTCHOSEOPEN,
            [this](const SortRequest& request) { view->showSortPane(request.caller, request.showType); });
    }
};

} // namespace annals
