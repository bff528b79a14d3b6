/*
 * Gives a hero card its data by id and opens the hero card screen on a tap.
 */
#include "Game/FB/View/HeroDrop.h"

#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/ModuleManager.h"

namespace annals {

HeroDrop::HeroDrop(Client& client, Ref<Node> card, std::int64_t id)
    : BaseHero(client, std::move(card))
    , heroIdText(std::to_string(id))
{
    heroId = id;
    conf = client.heroDataProxy.getHeroCfgById(heroId);
    // For an id without configuration, the skin, quality and name keep their defaults, and
    // openCard passes 0 instead of the id.
    if (conf) {
        prefabName = conf.getHeroAtlasName();
        quality = conf.getHeroQuality();
        heroName = conf.getHeroName();
    }
    refreshHero();
    onClick(gameObject, [this] { openCard(); });
}

HeroDrop& HeroDrop::create(Client& client, std::int64_t heroId, const Ref<Node>& holder)
{
    // The card node is made first, under the holder, and the script is then bound to it.
    return BindScript<HeroDrop>(client, annals::instantiate(client, "UI/Hero", holder), heroId);
}

void HeroDrop::openCard() const
{
    // A client built without the hero card has nothing to show.
    if (!client.hooks.setHeroProp || !client.moduleManager.GetCtrl(ModuleName::HP))
        return;
    client.hooks.setHeroProp(conf ? heroId : 0, false);
    client.viewUtil.gotoView(ModuleName::HP);
}

} // namespace annals
