#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"

#include <array>

namespace annals {

/// The tiers of diamonds, and which of them the player has bought before.
class PayView final : public BaseView {
public:
    using BaseView::BaseView;

    static constexpr std::array<std::int64_t, 8> amounts{10, 60, 300, 880, 1880, 2880, 3880, 6480};
    static constexpr std::int64_t goodsId = 1003;
    /// In fen, for one diamond.
    static constexpr std::int64_t unitPrice = 10;

    void initPanel() override;
    /// Asks which tiers have been bought.
    void Request();
    void SetData(const DefaultData& reply);

private:
    Ref<Node> tier(int number) const;
};

} // namespace annals
