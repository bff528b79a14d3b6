#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

/// "战败" over the battle; a tap anywhere leaves.
class FightFailureView final : public BaseView {
public:
    FightFailureView(Client& client, Ref<Node> gameObject);

    void initPanel() override;
    void OnFocus(std::optional<ModuleName> previousModule) override;
};

} // namespace annals
