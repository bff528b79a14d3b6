#pragma once

#include "Host/Scene/Component.h"

namespace annals {

/// The script of a cell that can redraw itself from the player's data.
class Refreshable : public Component {
public:
    virtual void refresh() = 0;
};

} // namespace annals
