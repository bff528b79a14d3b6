#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

class Clip;

/// The rules that slide out of an information button, on the arena and the brawl. Its clip plays forward to open it
/// and backward to close it.
class RulesDrawer final : public Script {
public:
    /// Makes the drawer from a template under the button's child "Normal".
    static RulesDrawer& create(Client& client, std::string_view name, const Ref<Node>& button);

    RulesDrawer(Client& client, Ref<Node> drawer);

    /// The button's tap. Outside the tutorial's overlay a see-through mask takes the next tap and closes the drawer.
    void toggle();
    bool showTips() const { return showTips_; }

private:
    void play(bool open);
    /// The mask goes with the drawer, which goes with its screen, so that no dead mask is left to block every tap.
    void onDestroy() override { mask_->destroy(); }

    Ref<Clip> clip_;
    Ref<Node> mask_;
    bool showTips_ = false;
};

} // namespace annals
