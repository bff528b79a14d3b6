#pragma once

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/UI/Controler.h"

namespace annals {

/// The controller of a hero list: it applies every choice of the sort popup.
template <class View, ModuleName Module>
class HeroListControler : public ModuleControler<View> {
public:
    using ModuleControler<View>::ModuleControler;
    static constexpr auto module = Module;

protected:
    void listNotificationInterests() override
    {
        this->handleNotification(MVCConst::HERO_SORTCHOSENOTE, [this](const SortChoice& choice) {
            this->view->sortHeroListNow(static_cast<int>(choice.kind), choice.value);
        });
    }
};

} // namespace annals
