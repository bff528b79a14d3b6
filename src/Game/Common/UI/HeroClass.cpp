/*
 * Turns a hero record into the values that a card draws. `init` copies the record, works out the
 * power, and then takes the rest from the hero table or, for role heroes, from the worn equipment;
 * `draw` puts the result on the node. The factories bind a model to a new or recycled cell, and
 * since a cell may be filled again, each path through `init` that has a hero must overwrite what
 * the last one left.
 */
#include "Game/Common/UI/HeroClass.h"

#include "Game/Common/Config.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

namespace annals {

HeroClass& HeroClass::createHero(
    Client& client, const HeroData& hero, std::optional<int> placeId, const Ref<Node>& parent)
{
    HeroClass& model = BindScript<HeroClass>(client, annals::instantiate(client, "UI/Hero", parent));
    model.init(hero, placeId);
    model.draw(false);
    client.viewUtil.addDragScrollView(model.gameObject);
    return model;
}

HeroClass& HeroClass::createHeroInstead(Client& client, int placeId, const Ref<Node>& parent)
{
    HeroClass& model = BindScript<HeroClass>(client, annals::instantiate(client, "UI/HeroInstead", parent));
    model.init(std::nullopt, placeId);
    // The tile is not drawn, as it has no hero; it only carries its slot.
    model.gameObject->setName("NoName");
    client.viewUtil.addDragScrollView(model.gameObject);
    client.viewUtil.sortLayerOrder(model.gameObject, LayerName::UI);
    return model;
}

HeroClass& HeroClass::bindHeroObj(Client& client, const Ref<Node>& cell)
{
    // A recycled cell keeps its model, so it is looked up first; binding again would put a second
    // one on the same node.
    if (HeroClass* bound = cell->sourceObj<HeroClass>())
        return *bound;
    return BindScript<HeroClass>(client, cell);
}

void HeroClass::init(const std::optional<HeroData>& hero, std::optional<int> slot)
{
    // Set before the early return, so that an empty slot still knows its place. Without a slot the
    // old one stays.
    if (slot)
        placeId = *slot;
    // A message with no field set serializes to zero bytes and counts as no hero.
    if (!hero || hero->ByteSizeLong() == 0)
        return;

    data = *hero;
    onlyId = hero->id();
    heroId = hero->heroid();
    // A record without a level stands for level 1, not for the 0 that the getter would give.
    level = hero->has_level() ? hero->level() : 1;
    wiseup = hero->wiseup();
    strengthen = hero->strengthen();
    growth = Growth{level, wiseup, strengthen};
    power = client.heroDataProxy.getHeroAbility(heroId, level, wiseup, strengthen);

    // Growth and power are already set here, so they follow the new hero even when the table lacks
    // it.
    conf = client.heroDataProxy.getHeroCfgById(heroId);
    if (!conf)
        return clearConfigured();

    prefabName = conf.getHeroAtlasName();
    quality = conf.getHeroQuality();
    heroName = conf.getHeroName();
    // Role heroes leave here: their skills and properties are summed from equipment, not read from
    // the table.
    if (isRole())
        return fromEquipment();

    // "11:12,13" becomes the entries "11:12" and "13"; `skills` then returns 11 and 12 only.
    skillIds = split(conf.row().text("skill_id"), ",");
    propAtk = conf.getHeroXG();
    propDef = conf.getHeroFY();
    propDodge = conf.getHeroSB();
    propKing = conf.getHeroWZ();
}

// A recycled cell must not keep the last hero's looks for one that the table lacks.
void HeroClass::clearConfigured()
{
    prefabName.reset();
    quality = 0;
    heroName.clear();
    skillIds.clear();
    propAtk = propDef = propDodge = propKing = 0;
}

// The weapon in use leads the skills, then the pieces that are no weapon; every piece adds its properties.
void HeroClass::fromEquipment()
{
    constexpr int weapon = 1;
    constexpr int inUse = 1;
    std::string skillText;
    std::vector<std::int64_t> others;
    // The loop adds to these, so without the reset a second `init` would count the equipment
    // twice.
    propAtk = propDef = propDodge = propKing = 0;
    for (const EquiInfoData& piece : client.teamData.GetRoleEquiList()) {
        const EquipConfig row(client.config.getEquipsData().row(std::int64_t{piece.equid()}));
        // A weapon that is not in use falls through both branches: it gives no skill, yet its
        // properties still count below.
        if (piece.type() == weapon && piece.status() == inUse)
            skillText += ":" + row.row().text("skill_id");
        else if (piece.type() != weapon)
            others.push_back(piece.equid());
        propAtk += row.xg();
        propDef += row.fy();
        propDodge += row.sb();
        propKing += row.wz();
    }
    // Added after the loop, so the weapon's skills come first wherever it stands in the list.
    // Weapon skill 5 and pieces with 7 and 8 give ":5:7:8", stored as "5:7:8" without the leading
    // colon.
    for (const std::int64_t equId : others)
        skillText += ":" + client.config.getEquipsData().row(equId).text("skill_id");
    skillIds.clear();
    if (!skillText.empty())
        skillIds.push_back(skillText.substr(1));
}

void HeroClass::draw(bool notName)
{
    refreshHero(notName);
    // Past this point the hero has no picture name, so the cell's old picture and power are
    // blanked. Either child may be absent from the node.
    if (prefabName && !prefabName->empty())
        return;
    if (const Ref<Node> picture = gameObject->find("Sprite"))
        picture->require<Sprite>()->setSprite("");
    if (const Ref<Node> power = gameObject->find("FightNum"))
        power->require<Label>()->setText("");
}

bool HeroClass::isRole() const
{
    // The lower bound keeps a model without a hero, whose id is 0, from passing as a role.
    return heroId > 0 && heroId <= TeamData::maxRoleHeroId;
}

std::vector<std::int64_t> HeroClass::skills() const
{
    if (skillIds.empty())
        return {};
    return splitIntegers(skillIds.front(), ":");
}

} // namespace annals
