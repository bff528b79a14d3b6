#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"

namespace annals {

class MonthCardView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;
    void initData(const DefaultData& reply);
    /// Status 1: today's reward has been collected.
    void SetButton(int status);
};

} // namespace annals
