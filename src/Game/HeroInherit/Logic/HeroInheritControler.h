#pragma once

#include "Game/Common/Data/TeamData.h"
#include "Game/Common/UI/Controler.h"
#include "Game/Common/UI/HeroChangeReceiver.h"
#include "Game/HeroInherit/View/HeroInheritView.h"

namespace annals {

class HeroInheritControler final : public ModuleControler<HeroInheritView>, public HeroChangeReceiver {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::HI;

    void changeHero(const HeroClass& heroClass, const std::optional<PickerExtra>& extra) override
    {
        if (view)
            view->changeHero(heroClass, extra);
    }

    /// Asks for the exchange; each growth is what its hero holds afterwards. The records take them on success, even
    /// when the screen has closed before the reply.
    void sendChange(const HeroGrowth& first, const HeroGrowth& second);
};

} // namespace annals
