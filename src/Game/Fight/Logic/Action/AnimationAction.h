#pragma once

#include "Game/Fight/Logic/BaseAction.h"

namespace annals {

/// Plays an animation on its figures, and may move them: to its aim, or there and back for a knock-back.
class AnimationAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void onBegin() override;
    void onEnd() override;
    void doAction() override;

private:
    void playActor(Actor& actor);
    void moveActor(Actor& actor, Vec2 home);
};

} // namespace annals
