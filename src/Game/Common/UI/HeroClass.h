#pragma once

#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/UI/BaseHero.h"
#include "Protocol/Records.h"
#include "Records/Hero.pb.h"

namespace annals {

/// One owned hero as a cell shows it: names, quality, the four properties, growth, power and skills. Role heroes take
/// their skills and properties from the role's equipment. A model without a hero is a placeholder tile.
class HeroClass final : public BaseHero {
public:
    using BaseHero::BaseHero;

    /// A new card from "UI/Hero" for a hero, as the last child of `parent`; it drags the scroll view around it.
    static HeroClass& createHero(
        Client& client, const HeroData& hero, std::optional<int> placeId, const Ref<Node>& parent);
    /// The empty-slot tile "NoName" from "UI/HeroInstead", holding only its slot.
    static HeroClass& createHeroInstead(Client& client, int placeId, const Ref<Node>& parent);
    /// Adopts a cell of a recycled grid, without drawing it.
    static HeroClass& bindHeroObj(Client& client, const Ref<Node>& cell);

    /// Fills the model from a hero; a model may be filled again. Without a hero only the slot changes.
    void init(const std::optional<HeroData>& hero, std::optional<int> slot = {});
    /// Redraws the card, clearing what a hero without a table row lacks.
    void draw(bool notName);

    int getPlaceId() const { return placeId; }
    void setPlaceId(int slot) { placeId = slot; }
    bool isRole() const;
    /// The ids of the one entry that readers take.
    std::vector<std::int64_t> skills() const;

    std::int64_t onlyId = 0;
    int placeId = 0;
    std::optional<HeroData> data;
    HeroConfig conf;
    std::string heroName;
    /// The first entry holds the skill ids joined by ":"; readers take that entry alone.
    std::vector<std::string> skillIds;
    int propAtk = 0;
    int propDef = 0;
    int propDodge = 0;
    int propKing = 0;
    int level = 0;
    int wiseup = 0;
    int strengthen = 0;
    std::int64_t power = 0;
    int soldiers = 0;

private:
    void fromEquipment();
    void clearConfigured();
};

} // namespace annals
