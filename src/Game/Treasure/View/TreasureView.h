#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

/// A placeholder with nothing but a back button. No button leads to it.
class TreasureView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override
    {
        onClick("Mode/Bottom/Panel/BtnBack", [this] { closeView(true); });
    }
};

} // namespace annals
