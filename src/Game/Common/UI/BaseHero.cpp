/*
 * Draws heroes in two ways: as a card script that keeps the hero's values, and as plain functions
 * that fill in an existing icon or button. On a card, setData only stores and refreshHero only
 * draws, so a change of hero or growth shows after the next refresh. The card's node name also
 * carries state, since it tells a hero from a placeholder.
 */
#include "Game/Common/UI/BaseHero.h"

#include "Game/Common/Config.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

namespace annals {
namespace {

constexpr int highestQuality = 6;

bool hasFrame(int quality)
{
    return quality >= 1 && quality <= highestQuality;
}

std::string frameOf(int quality)
{
    return fmt::format("class{}", quality);
}

} // namespace

BaseHero::BaseHero(Client& client, Ref<Node> card, std::int64_t heroId)
    : Script(client, std::move(card))
{
    // The data must come before the drawing. Growth is still unset here, so the first drawing
    // leaves the power label alone.
    setData(heroId);
    refreshHero();
}

Ref<Node> BaseHero::createHero(Client& client, std::string_view name, std::int64_t heroId, const Ref<Node>& parent)
{
    return BindScript<BaseHero>(client, annals::instantiate(client, name, parent), heroId).gameObject;
}

Ref<Node> createHeroPortrait(Client& client, std::int64_t heroId, const Ref<Node>& parent)
{
    // Checked before anything is created, so an unknown id leaves no card under the parent.
    if (!client.config.getHerosData().row(heroId))
        return {};
    return BaseHero::createHero(client, "UI/Hero", heroId, parent);
}

void BaseHero::setData(std::int64_t id)
{
    const HeroConfig config = client.heroDataProxy.getHeroCfgById(id);
    heroId = id;
    prefabName = config.getHeroAtlasName();
    quality = config.getHeroQuality();
}

void BaseHero::refreshHero(bool notName)
{
    // A card without a picture is named "NoName", which IsAHero takes for a placeholder.
    if (!notName)
        gameObject->setName(prefabName.value_or("NoName"));
    // A quality outside 1 to 6 keeps the frame that the button already has.
    if (hasFrame(quality))
        gameObject->require<Button>()->setNormalSprite(frameOf(quality));
    if (!prefabName)
        return;

    sprite("Sprite")->setSprite(*prefabName);
    // The power depends on level, wiseup and strengthen, so without growth "FightNum" keeps its
    // text.
    if (!growth)
        return;
    const auto power = client.heroDataProxy.getHeroAbility(heroId, growth->level, growth->wiseup, growth->strengthen);
    gameObject->find("FightNum")->get<Label>()->setText(LogicUtil::getShowNum(power));
}

// Judges by the node's name alone, so renaming a card can change the answer.
bool IsAHero(const Ref<Node>& obj)
{
    const std::string name = obj->name();
    return !name.empty() && name != "NoName" && name != "NoUsed" && name != "Empty";
}

void showHeroIcon(Client& client, const Ref<Node>& icon, std::int64_t heroId)
{
    const HeroConfig config = client.heroDataProxy.getHeroCfgById(heroId);
    const int quality = config.getHeroQuality();
    // Unlike the card, an icon always gets a frame: a quality outside 1 to 6 falls back to
    // "class1".
    icon->child("BG")->require<Sprite>()->setSprite(frameOf(hasFrame(quality) ? quality : 1));
    icon->child("Sprite")->require<Sprite>()->setSprite(config.getHeroAtlasName());
}

void showHeroButton(Client& client, const Ref<Node>& button, std::int64_t heroId)
{
    showHeroIcon(client, button, heroId);
    button->require<Button>()->setNormalSprite(frameOf(client.heroDataProxy.getHeroCfgById(heroId).getHeroQuality()));
}

} // namespace annals
