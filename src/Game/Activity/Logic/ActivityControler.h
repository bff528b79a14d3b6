/*
 * Keeps the event data for the module and passes a change of it on to the view.
 */
#pragma once

#include "Game/Activity/Logic/ActDataProxy.h"
#include "Game/Activity/View/ActivityView.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/UI/Controler.h"

namespace annals {

class ActivityControler final : public ModuleControler<ActivityView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::ACT;

    ActDataProxy actData;

private:
    void listNotificationInterests() override
    {
        // The order matters: drawActTabs builds tabs from the ids that setActData collects, and
        // flushCurActPane relies on both.
        handleNotification(MVCConst::ACT_CHANGE, [this] {
            view->setActData();
            view->drawActTabs();
            view->flushCurActPane();
        });
    }

    void initListener() override { addUpdate(); }
};

} // namespace annals
