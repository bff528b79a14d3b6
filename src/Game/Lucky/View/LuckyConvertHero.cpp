/*
 * Shows the altar's offer in slots and recruits the chosen hero for fragments. setHeroData keeps a
 * pointer to the view's own offer, notes the server's order once per version, and then sorts that
 * offer in place by quality. The slots follow the sorted order, while a recruit request sends the
 * position in the server's order. An accepted reply marks the entry as recruited in the shared
 * offer, so it stays marked when the tab is shown again.
 */
#include "Game/Lucky/View/LuckyConvertHero.h"

#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/Lucky/View/LuckyView.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr int recruited = 1;

} // namespace

LuckyConvertHero::LuckyConvertHero(Client& client, Ref<Node> pane, LuckyView& view)
    : Script(client, std::move(pane))
    , view_(view)
{
    // Slot names and heroTabs_ count from 0; the slot numbers passed between the methods count
    // from 1.
    for (int i = 0; i < slotCount; ++i) {
        const Ref<Node> slot = child(fmt::format("Slots/Grid/Slot_{}", i));
        heroTabs_[i] = {slot->child(fmt::format("Hero_{}", i)), slot->child(fmt::format("heroGet_{}", i)),
            slot->child(fmt::format("heroName_{}", i))->require<Label>(), slot->child(fmt::format("heroGot_{}", i)),
            slot->child(fmt::format("heroCost_{}", i))->require<Label>()};
        heroTabs_[i].get->child("word")->require<Label>()->setText("招 募");
    }
    view_.costLabel->setText("我的时空碎片：");
    showFragments();
}

void LuckyConvertHero::showFragments()
{
    view_.costNum->setText(client.propDataProxy.getPropNumByPropId(fragmentId));
}

void LuckyConvertHero::setHeroData(AltarExchangeMainData& offer, int version)
{
    // The caller must keep the offer alive, since later taps and replies read it through this
    // pointer.
    heroData_ = &offer;
    // The server counts in the order it sent, which only a newly received offer still has.
    if (version != shownVersion_) {
        shownVersion_ = version;
        oriHeroIdTab_.clear();
        for (const AltarExchangeData& entry : offer.herolist())
            oriHeroIdTab_.push_back(entry.heroid());
    }
    sortHeroData();
    showHero();
}

void LuckyConvertHero::sortHeroData()
{
    auto& list = *heroData_->mutable_herolist();
    const auto quality = [this](const AltarExchangeData& entry) {
        return client.heroDataProxy.getHeroCfgById(entry.heroid()).getHeroQuality();
    };
    // An exchange sort, so that heroes of one quality come out as they always have.
    for (int i = 0; i < list.size(); ++i) {
        // Higher quality goes first, but equals may change places: a(3), b(3), c(5) becomes c, b,
        // a, because c swaps with a. A stable sort would give c, a, b.
        for (int j = i + 1; j < list.size(); ++j) {
            if (quality(list[i]) < quality(list[j]))
                list.SwapElements(i, j);
        }
    }
}

const AltarExchangeData* LuckyConvertHero::getHeroByIdx(int slot) const
{
    if (!heroData_ || slot < 1 || slot > heroData_->herolist_size())
        return nullptr;
    return &heroData_->herolist(slot - 1);
}

// Uses the first entry with this id, or gives 0 if there is none. setHeroData must have run
// before, since heroData_ is not checked here.
std::int64_t LuckyConvertHero::getCostNumById(std::int64_t heroId) const
{
    for (const AltarExchangeData& entry : heroData_->herolist()) {
        if (entry.heroid() == heroId)
            return entry.count();
    }
    return 0;
}

// If the server sent heroes 7, 9 and 4, hero 4 gives 3 whatever slot it is shown in. An id that is
// not in the list gives 1.
int LuckyConvertHero::getHeroRealIdx(std::int64_t heroId) const
{
    const auto found = std::ranges::find(oriHeroIdTab_, heroId);
    return found == oriHeroIdTab_.end() ? 1 : static_cast<int>(found - oriHeroIdTab_.begin()) + 1;
}

void LuckyConvertHero::showHero()
{
    for (int slot = 1; slot <= slotCount; ++slot)
        showSlot(slot);
}

void LuckyConvertHero::showSlot(int slot)
{
    const Slot& parts = heroTabs_[slot - 1];
    const AltarExchangeData* entry = getHeroByIdx(slot);
    // A slot beyond the offer stays empty and takes no tap, even when a longer offer filled it before.
    parts.hero->setActive(entry);
    parts.name->node()->setActive(entry);
    parts.cost->node()->setActive(entry);
    // At most one of the recruit button and the recruited mark is visible.
    parts.get->setActive(entry && entry->status() != recruited);
    parts.got->setActive(entry && entry->status() == recruited);
    if (!entry)
        return;

    const std::int64_t heroId = entry->heroid();
    showHeroButton(client, parts.hero, heroId);
    parts.name->setText(client.heroDataProxy.getHeroCfgById(heroId).getHeroName());
    parts.cost->setText(getCostNumById(heroId));
    onClick(parts.hero, [this, slot] { showHeroDetail(slot); });
    onClick(parts.get, [this, slot] { convertHero(slot); });
}

void LuckyConvertHero::showHeroDetail(int slot)
{
    // The hero is set through the hook before the view opens; with no hook installed, the tap does
    // nothing.
    const AltarExchangeData* entry = getHeroByIdx(slot);
    if (!entry || !client.hooks.setHeroProp)
        return;
    client.hooks.setHeroProp(entry->heroid(), false);
    client.viewUtil.openView(ModuleName::HP, true);
}

void LuckyConvertHero::convertHero(int slot)
{
    // One free place is enough: with a cap of 50, 49 heroes pass and 50 are refused.
    const int cap = client.gameCfgDataProxy.getMaxHeroNumPerTeam();
    if (std::ssize(client.teamData.getMyHeros()) >= cap)
        return client.viewUtil.showMsg(fmt::format("目前可拥有的英雄数量最多为 {} 个", cap));

    const AltarExchangeData* entry = getHeroByIdx(slot);
    if (!entry || entry->status() == recruited)
        return;
    const std::int64_t heroId = entry->heroid();
    const std::int64_t cost = getCostNumById(heroId);
    // The request counts from 0, so the third hero in the server's order is sent as 2.
    const int index = getHeroRealIdx(heroId) - 1;
    if (client.propDataProxy.getPropNumByPropId(fragmentId) < cost)
        return client.viewUtil.showMsg(fmt::format("时空碎片不足{}，招募失败", cost));

    const std::string name = client.heroDataProxy.getHeroCfgById(heroId).getHeroName();
    client.viewUtil.comCfmPanel(
        fmt::format("招募 {} 需要消耗 {} 时空碎片，确认招募吗？", name, cost), whileOpen([this, index, heroId] {
            client.network.SendMoData<DefaultData>(ServerID::Lucky_PropConvert, {index},
                whileOpen([this, heroId](const DefaultData& reply) { propConvertHandle(reply, heroId); }));
        }));
}

void LuckyConvertHero::propConvertHandle(const DefaultData& reply, std::int64_t heroId)
{
    if (reply.code() != 0)
        return client.viewUtil.showRefusal(reply.code());
    // The entry that was asked for, wherever a renewal may have put it since.
    for (int slot = 1; slot <= slotCount; ++slot) {
        const AltarExchangeData* entry = getHeroByIdx(slot);
        // Entries already recruited are passed over, so if a hero is listed twice, each success
        // marks one more of them.
        if (entry && entry->heroid() == heroId && entry->status() != recruited) {
            heroData_->mutable_herolist(slot - 1)->set_status(recruited);
            showSlot(slot);
            break;
        }
    }
    // The fragment count is redrawn even when the offer no longer holds the hero.
    showFragments();
}

} // namespace annals
