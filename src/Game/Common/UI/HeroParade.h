#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

/// Several heroes gained at once, whose cards fly in one after another.
class HeroParade final : public Script {
public:
    HeroParade(Client& client, Ref<Node> container, const std::vector<std::int64_t>& heroIds);

private:
    void flyIn(int index);

    Ref<Node> grid_ = child("Grid");
};

} // namespace annals
