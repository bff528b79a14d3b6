#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

/// The menu of every hero screen.
class HeroView final : public BaseView {
public:
    static constexpr int buttonCount = 9;

    using BaseView::BaseView;

    void initPanel() override;

private:
    void tap(int button);

    Ref<Node> grid_ = child("Mode/Center/Panel/ScrollBG/ScrollView/Panel/Grid");
};

} // namespace annals
