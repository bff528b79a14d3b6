#pragma once

#include "Game/Common/UI/Controler.h"
#include "Game/Common/UI/HeroChangeReceiver.h"
#include "Game/Hero/View/FightCampView.h"

namespace annals {

class FightCampControler final : public ModuleControler<FightCampView>, public HeroChangeReceiver {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::FC;

    void changeHero(const HeroClass& heroClass, const std::optional<PickerExtra>& extra) override
    {
        if (view)
            view->changeHero(heroClass, extra);
    }

    void notifyCampSelect(int pageId);
    void notifyCampConfirm(const std::string& onlyIds);

    /// The module that Back opens once, in place of the hero hub.
    void setPreModuleName(std::string name) { preModuleName = std::move(name); }
    /// Gives it back and forgets it.
    std::optional<ModuleName> takePreModule();

    std::string preModuleName;
};

} // namespace annals
