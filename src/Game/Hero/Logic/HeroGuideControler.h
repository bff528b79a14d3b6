/*
 * Passes two notifications on to the hero guide's view: a choice from the sort popup, split into
 * whether it is by quality and its value, and a request to refresh.
 */
#pragma once

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/UI/Controler.h"
#include "Game/Hero/View/HeroGuideView.h"

namespace annals {

class HeroGuideControler final : public ModuleControler<HeroGuideView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::TJ;

private:
    void listNotificationInterests() override
    {
        handleNotification(MVCConst::HERO_SORTCHOSENOTE, [this](const SortChoice& choice) {
            view->applyChoice(choice.kind == SortChoice::Kind::Quality, choice.value);
        });
        // The notification names the module it is meant for, so those for other modules are
        // ignored.
        handleNotification(MVCConst::REFRESHPANE, [this](ModuleName module) {
            if (module == ModuleName::TJ)
                view->showHeroNum();
        });
    }
};

} // namespace annals
