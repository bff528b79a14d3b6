#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

/// Blocks all touches during a wait. If the wait does not end, it gives up and logs in again.
class LoadingView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void Start() override;
    void Update() override;

private:
    void timeOut();

    Ref<Node> spinner_ = child("Mode/Plate/Spinner");
};

} // namespace annals
