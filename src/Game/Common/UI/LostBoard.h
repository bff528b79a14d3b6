#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

/// Tells that the connection has gone, and offers a new login or the title screen.
class LostBoard final : public Script {
public:
    LostBoard(Client& client, Ref<Node> board, LostKind kind);

private:
    void answer(bool reconnect);
};

} // namespace annals
