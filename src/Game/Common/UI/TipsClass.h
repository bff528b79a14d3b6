#pragma once

#include "Game/Common/UI/BaseHero.h"

namespace annals {

/// The card of one of the heroes that a combined skill needs: it tells whether the player has and fields that hero.
class TipsClass final : public BaseHero {
public:
    TipsClass(Client& client, Ref<Node> card, std::int64_t heroId);
};

} // namespace annals
