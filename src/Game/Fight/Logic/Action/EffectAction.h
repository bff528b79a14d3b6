#pragma once

#include "Game/Fight/Logic/BaseAction.h"

namespace annals {

/// Places a skill's effects, or its name's banner: on slots of a layout, inside its figures or on the side's ground.
class EffectAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void onBegin() override;
    void doAction() override;
    void onEnd() override;
    void initPosition() override;

    std::vector<Vec2> startPositionList;
    bool isSkillName = false;
    bool isSkillGroup = false;
    std::string skillTitle;

private:
    void createEffect(const Ref<Node>& parent, Vec2 point);
    void moveEffect(const Ref<Node>& effect);
};

} // namespace annals
