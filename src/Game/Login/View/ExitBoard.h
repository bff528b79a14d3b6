#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

/// Asks, above everything else, whether to leave the game.
class ExitBoard final : public Script {
public:
    ExitBoard(Client& client, Ref<Node> node);
};

} // namespace annals
