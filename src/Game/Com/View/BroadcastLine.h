#pragma once

#include "Game/Common/UI/Script.h"

#include <array>

namespace annals {

/// Two copies of a text that follow each other through a window without end.
class BroadcastLine final : public Script {
public:
    using Script::Script;

    /// The line goes on from where it is.
    void setText(std::string_view text);
    void scroll(float seconds);

private:
    std::array<Ref<Label>, 2> copies_{label("Grid/message1"), label("Grid/message2")};
    float itemSize_ = 0;
    float travelled_ = 0;
};

} // namespace annals
