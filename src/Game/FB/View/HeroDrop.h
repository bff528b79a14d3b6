#pragma once

#include "Game/Common/Data/ConfigRows.h"
#include "Game/Common/UI/BaseHero.h"

namespace annals {

/// One of the heroes that a chapter may yield. A tap opens its hero card.
class HeroDrop final : public BaseHero {
public:
    HeroDrop(Client& client, Ref<Node> card, std::int64_t heroId);

    /// A new card under a holder.
    static HeroDrop& create(Client& client, std::int64_t heroId, const Ref<Node>& holder);

    std::string heroIdText;
    HeroConfig conf;
    std::string heroName;

private:
    void openCard() const;
};

} // namespace annals
