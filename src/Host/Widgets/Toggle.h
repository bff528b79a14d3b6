#pragma once

#include "Host/Scene/Component.h"
#include "Host/Scene/InputListener.h"
#include "Host/Widgets/Uncloned.h"

#include <string>
#include <vector>

namespace annals {

/// A check box or, in a group, one choice of several. While it is on, its child "Mark" is active and its sprite
/// shows the "_on" variant.
class Toggle final : public Cloneable<Toggle>, public PointerListener {
public:
    /// Runs whenever the value changes, by a tap or by `setValue`.
    Uncloned<Callback<void(bool on)>> onChange;

    bool value() const { return value_; }
    /// Switching one on switches the rest of its group off.
    void setValue(bool on);
    /// A group is the toggles of that name under the nearest ancestor that holds more than one.
    std::string group() const { return group_; }

    void read(const Attributes& attributes) override;
    void onClick() override;

private:
    void start() override { show(); }
    void show();
    std::vector<Ref<Toggle>> rivals() const;

    bool value_ = false;
    std::string group_;
    std::string mark_ = "Mark";
    std::string onSprite_;
};

} // namespace annals
