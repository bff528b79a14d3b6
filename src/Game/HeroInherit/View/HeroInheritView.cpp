/*
 * Lets the player pick two heroes, previews each with the other's growth, and requests the
 * exchange at a price set by quality. The picker returns its choice through changeHero, which
 * builds a HeroInfo for the slot and, once both exist, crosses their values. confirm checks the
 * balance, asks the player and hands both results to the controller. After the server agrees,
 * exchanged swaps the two sides of each block. The view points to the blocks without owning them.
 */
#include "Game/HeroInherit/View/HeroInheritView.h"

#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/Common/UI/HeroClass.h"
#include "Game/Hero/Logic/HeroChangeControler.h"
#include "Game/HeroInherit/Logic/HeroInheritControler.h"
#include "Host/Widgets/Label.h"

#include <array>

namespace annals {
namespace {

/// By the higher quality of the two heroes, from quality 1.
constexpr std::array<std::int64_t, 6> priceByQuality{0, 5, 10, 30, 100, 200};

} // namespace

// A slot's block.

HeroInfo::HeroInfo(Client& client, Ref<Node> obj, const HeroClass& heroClass)
    : Script(client, std::move(obj))
    , onlyId(heroClass.onlyId)
    , heroId(heroClass.data ? heroClass.data->heroid() : 0)
{
    // Without hero data the lookup uses id 0, the growth values stay 0, and an empty name is
    // replaced by a placeholder.
    const HeroConfig config = client.heroDataProxy.getHeroCfgById(heroId);
    quality = config.getHeroQuality();
    name = config.getHeroName().empty() ? "无名氏" : config.getHeroName();
    if (heroClass.data) {
        now = {.level = heroClass.data->level(),
            .wiseup = heroClass.data->wiseup(),
            .strengthen = heroClass.data->strengthen(),
            .soldiers = heroClass.data->soldiers()};
    }
    // Power is derived from the fields filled just above, so it has to come after them.
    now.power = client.heroDataProxy.getHeroAbility(heroId, now.level, now.wiseup, now.strengthen);
    // Until a second hero is chosen, both sides of the block show the same values.
    after = now;
    createHeroPortrait(client, heroId, child("Card"));
    resetData();
}

void HeroInfo::initByHeroInfo(const HeroInfo& other)
{
    // Copies the other hero's growth, then replaces the copied power, because ability depends on
    // this hero's own id. If this hero is level 10 and the other level 40, this one previews level
    // 40 with its own power at that level.
    after = other.now;
    after.power = client.heroDataProxy.getHeroAbility(heroId, after.level, after.wiseup, after.strengthen);
    resetData();
}

void HeroInfo::inverseData()
{
    // A hero at 10 with a preview of 40 becomes 40 with a preview of 10. As the other block swaps
    // too, each preview still equals the other's current growth, and a further exchange would
    // reverse this one.
    std::swap(now, after);
    resetData();
}

HeroGrowth HeroInfo::growthAfter() const
{
    return {.onlyId = onlyId,
        .level = after.level,
        .wiseup = after.wiseup,
        .strengthen = after.strengthen,
        .soldiers = after.soldiers};
}

void HeroInfo::resetData()
{
    const HeroDataProxy& heroes = client.heroDataProxy;
    label("Name")->setText(name);
    label("Lvl")->setText(
        "LV " + heroes.getHeroShowLvl(now.level, now.wiseup) + ">>" + heroes.getHeroShowLvl(after.level, after.wiseup));
    label("Power/Now")->setText(now.power);
    label("Power/After")->setText(after.power);
    label("Wake/Now")->setText(std::to_string(now.wiseup) + "/5");
    label("Wake/After")->setText(std::to_string(after.wiseup) + "/5");
    label("Strong/Now")->setText(std::to_string(now.strengthen) + "/30");
    label("Strong/After")->setText(std::to_string(after.strengthen) + "/30");
    label("Soldiers/Now")->setText(now.soldiers);
    label("Soldiers/After")->setText(after.soldiers);
}

// The screen.

void HeroInheritView::initPanel()
{
    for (int sw : {1, 2}) {
        const std::string base = "Mode/Center/Slot" + std::to_string(sw);
        label(base + "/Btn/Text")->setText("继承英雄");
        onClick(base + "/Btn", [this, sw] { openPicker(sw); });
    }
    child("Mode/Bottom/Confirm")->setActive(false);
    label("Mode/Bottom/Price")->setText("0");
    onClick("Mode/Bottom/Confirm", [this] { confirm(); });
    onClick("Mode/Bottom/BtnBack", [this] { client.viewUtil.openView(ModuleName::HERO); });
}

void HeroInheritView::openPicker(int sw)
{
    // The slot number travels with the picker as "sw" and comes back in the extra of changeHero.
    // Heroes already in either slot are hidden, so the same hero cannot be offered for both.
    client.viewUtil.openView(ModuleName::HC, true, whileOpen([this, sw] {
        if (HeroChangeView* picker = client.GetCtrl<HeroChangeControler>().view) {
            picker->addExtra({{"sw", sw}});
            picker->hideHeros(getSltHeros());
        }
    }));
}

void HeroInheritView::changeHero(const HeroClass& heroClass, const std::optional<PickerExtra>& extra)
{
    if (!heroClass.data)
        return;
    // Only an "sw" of 1 selects the first slot; a missing extra or any other value selects the
    // second.
    const int sw = extra && extra->contains("sw") && extra->at("sw") == 1 ? 1 : 2;
    const std::string base = "Mode/Center/Slot" + std::to_string(sw);
    const Ref<Node> place = child(base + "/Place");
    // This destroys the slot's old block, so its pointer must not be used until the assignment
    // below replaces it.
    place->destroyChildren();
    slot(sw) = &create<HeroInfo>("UI/HeroInheritInfo", place, heroClass);
    child(base + "/Title")->setActive(false);
    child(base + "/Empty")->setActive(false);
    label(base + "/Btn/Text")->setText("更换");

    if (hero1_ && hero2_) {
        child("Mode/Bottom/Confirm")->setActive(true);
        // The order of these two calls does not matter: each reads the other's now and writes only
        // its own after. Both run on every change, so the hero that stayed also gets a new
        // preview.
        hero1_->initByHeroInfo(*hero2_);
        hero2_->initByHeroInfo(*hero1_);
    }
    label("Mode/Bottom/Price")->setText(price());
}

std::int64_t HeroInheritView::price() const
{
    if (!hero1_ || !hero2_)
        return 0;
    // The higher quality sets the price: qualities 3 and 5 give 5, which is index 4 and costs 100.
    // A quality outside 1 to 6 gives 0.
    const int quality = std::max(hero1_->quality, hero2_->quality);
    return quality >= 1 && quality <= std::ssize(priceByQuality) ? priceByQuality[static_cast<std::size_t>(quality - 1)]
                                                                 : 0;
}

std::vector<std::int64_t> HeroInheritView::getSltHeros() const
{
    std::vector<std::int64_t> ids;
    for (const HeroInfo* hero : {hero1_, hero2_})
        if (hero)
            ids.push_back(hero->onlyId);
    return ids;
}

void HeroInheritView::confirm()
{
    if (!hero1_ || !hero2_)
        return client.viewUtil.showMsg("请选择英雄");
    const std::int64_t cost = price();
    // A balance equal to the cost is enough.
    if (cost > client.playerData.getMyDiamond())
        return client.viewUtil.showMsg("血钻不足");
    client.viewUtil.comCfmPanel("本次转换需要消耗 " + std::to_string(cost) + " 血钻，确定要转换吗？", whileOpen([this] {
        // The growths are read when the player agrees, not when the panel opens, so both slots are
        // tested again.
        if (hero1_ && hero2_)
            client.GetCtrl<HeroInheritControler>().sendChange(hero1_->growthAfter(), hero2_->growthAfter());
    }));
}

void HeroInheritView::exchanged()
{
    for (HeroInfo* hero : {hero1_, hero2_})
        if (hero)
            hero->inverseData();
}

} // namespace annals
