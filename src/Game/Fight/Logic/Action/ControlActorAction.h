#pragma once

#include "Game/Fight/Logic/BaseAction.h"

namespace annals {

/// Makes clones of the skill's heroes, or removes those that another row made.
class ControlActorAction final : public BaseAction {
public:
    using BaseAction::BaseAction;

    void onBegin() override;
    void doAction() override;
    /// Clones do not move, and their places are worked out as they are made.
    void initPosition() override {}

private:
    std::vector<std::shared_ptr<Actor>> createActorList();
    void removeByIndexId(const std::string& skill, TeamSide side, int row, const std::vector<std::string>& onlyIds);
};

} // namespace annals
