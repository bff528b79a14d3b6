#pragma once

#include "Game/Fight/Logic/BaseAction.h"

namespace annals {

/// A damage, healing or dodge number that rises over its side and goes.
class ShowNumberAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    static constexpr double length = 1.2;

    void onBegin() override;
    void doAction() override;

private:
    Ref<Node> createFightWord(bool isDamage, const std::string& value, Vec2 point);
};

} // namespace annals
