#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

/// The screen of a module, made anew each time the module's object is created.
/// A view whose controller has data also offers `void initData(const Data&)`.
class BaseView : public Script {
public:
    using Script::Script;

    /// Set by the controller, before `initPanel`.
    ModuleName name = ModuleName::ENGINE;
    /// Whether a shade behind the view blocks taps on everything below.
    bool showShade = true;
    /// Whether that shade dims the screen, which also makes the view a dialog.
    bool shadeOpacity = false;

    /// Wires the controls. Runs once, right after construction.
    virtual void initPanel() {}
    /// Runs once, after the module's open callback and before any reply.
    virtual void Start() {}
    /// Runs each time the module opens or is re-focused.
    virtual void OnFocus(std::optional<ModuleName> /*previousModule*/) {}
    /// Runs on the top module's view when another module is asked for.
    virtual void LostFocus() {}
    /// Runs every frame while the controller's `Update` is registered.
    virtual void Update() {}

    void closeView(bool openLastView = false) const { client.viewUtil.closeView(name, openLastView); }
};

} // namespace annals
