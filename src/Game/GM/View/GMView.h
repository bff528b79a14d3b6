#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

/// The debug console. No control leads to it: start the game with `--open GM`.
class GMView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;

private:
    void addQuickLogin(std::size_t index);
    void clearCache();
    void reqLogin(const std::string& accountId);
};

} // namespace annals
