/*
 * Registers the hero controllers with the client's module manager and sets the setHeroProp hook,
 * through which other code hands a hero to the card without knowing its controller.
 */
#include "Game/Hero/HeroFeature.h"

#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Hero/Logic/BatFireControler.h"
#include "Game/Hero/Logic/FightCampControler.h"
#include "Game/Hero/Logic/HeroChangeControler.h"
#include "Game/Hero/Logic/HeroControler.h"
#include "Game/Hero/Logic/HeroGuideControler.h"
#include "Game/Hero/Logic/HeroPropControler.h"
#include "Game/Hero/Logic/MyHeroControler.h"
#include "Game/Hero/Logic/SortCondControler.h"

namespace annals {

void installHero(Client& client)
{
    ModuleManager& modules = client.moduleManager;
    modules.AddCtrl<HeroControler>();
    modules.AddCtrl<MyHeroControler>();
    modules.AddCtrl<HeroChangeControler>();
    modules.AddCtrl<SortCondControler>();
    modules.AddCtrl<FightCampControler>();
    modules.AddCtrl<BatFireControler>();
    modules.AddCtrl<HeroGuideControler>();
    HeroPropControler& card = modules.AddCtrl<HeroPropControler>();
    // The latest hero id replaces the one before, but openProp only ever turns on here: a call
    // with true followed by one with false still leaves it true.
    client.hooks.setHeroProp = card.owned([&card](std::int64_t heroId, bool openProp) {
        card.data = heroId;
        card.openProp = card.openProp || openProp;
    });
}

} // namespace annals
