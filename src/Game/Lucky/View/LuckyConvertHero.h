#pragma once

#include "Game/Common/UI/Script.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"
#include "Records/HeroCall.pb.h"

#include <array>

namespace annals {

class LuckyView;
class Label;

/// The altar: up to nine offered heroes, the best first, each recruited outright for time-space fragments.
class LuckyConvertHero final : public Script {
public:
    static constexpr int slotCount = 9;
    static constexpr std::int64_t fragmentId = 1061;

    LuckyConvertHero(Client& client, Ref<Node> pane, LuckyView& view);

    /// Shows an offer; `version` tells a newly received offer from one shown before.
    void setHeroData(AltarExchangeMainData& offer, int version);

    /// The entry at a slot (from 1), null beyond the offer.
    const AltarExchangeData* getHeroByIdx(int slot) const;
    std::int64_t getCostNumById(std::int64_t heroId) const;
    /// Where the server listed the hero, from 1.
    int getHeroRealIdx(std::int64_t heroId) const;

private:
    struct Slot {
        Ref<Node> hero;
        Ref<Node> get;
        Ref<Label> name;
        Ref<Node> got;
        Ref<Label> cost;
    };

    void sortHeroData();
    void showHero();
    void showSlot(int slot);
    void showHeroDetail(int slot);
    void convertHero(int slot);
    void propConvertHandle(const DefaultData& reply, std::int64_t heroId);
    void showFragments();

    LuckyView& view_;
    std::array<Slot, slotCount> heroTabs_;
    AltarExchangeMainData* heroData_ = nullptr;
    std::vector<std::int64_t> oriHeroIdTab_;
    int shownVersion_ = 0;
};

} // namespace annals
