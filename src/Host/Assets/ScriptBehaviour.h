#pragma once

#include "Host/Scene/Component.h"

namespace annals {

/// Routes the start and the end of a module's object to its controller.
class ScriptBehaviour final : public Component {
public:
    Action onStart;
    Action onEnd;

private:
    void start() override { onStart(); }
    void onDestroy() override { onEnd(); }
};

} // namespace annals
