/*
 * Draws an item or a hero on one icon and shows its description while it is held. The id alone
 * decides which: 9999 is looked up as an item, 10000 as a hero, both for the picture and for the
 * tip.
 */
#include "Game/Common/UI/PropShowItem.h"

#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/Common/UI/Tooltips.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

namespace annals {

PropShowItem::PropShowItem(Client& client, Ref<Node> icon, std::int64_t propId, std::int64_t num, bool showTips)
    : Script(client, std::move(icon))
{
    setData(propId, num);
    // The handler reads `propId` when pressed, so the tip follows a later `setData`.
    if (showTips)
        onPress(gameObject, [this](bool pressed) { showPropTips(pressed); });
}

void PropShowItem::setData(std::int64_t newId, std::int64_t count)
{
    propId = newId;
    if (isHeroReward(propId)) {
        showHeroIcon(client, gameObject, propId);
    } else {
        sprite("BG")->setSprite("propsBG");
        // An item's sprite is named after its id: item 1061 uses "1061".
        sprite("Sprite")->setSprite(std::to_string(propId));
    }
    setNum(count);
}

void PropShowItem::setNum(std::int64_t count)
{
    num = count;
    // A count of 1 or less leaves the label blank.
    setNumText(num > 1 ? std::to_string(num) : "");
}

void PropShowItem::setNumText(std::string_view text)
{
    // Only the label changes; `num` keeps its value.
    number_->setText(text);
}

void PropShowItem::showPropTips(bool pressed)
{
    Tooltips& tooltips = client.get<Tooltips>();
    // The tip belongs to the client's shared tooltips, not to this icon, so release takes it down
    // there.
    if (!pressed)
        return tooltips.rewardTips->destroy();

    if (isHeroReward(propId)) {
        const HeroConfig hero = client.heroDataProxy.getHeroCfgById(propId);
        tooltips.showReward(gameObject, hero.getHeroName(), hero.getHeroDesc());
    } else {
        const PropConfig item = client.propDataProxy.getPropCfgById(propId);
        tooltips.showReward(gameObject, item.getPropName(), item.getPropDesc());
    }
}

} // namespace annals
