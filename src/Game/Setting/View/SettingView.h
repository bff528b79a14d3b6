#pragma once

#include "Game/Common/Tools/SimpleCache.h"
#include "Game/Common/UI/BaseView.h"

namespace annals {

/// The sound switches, the friend-request box and the way out of the account.
class SettingView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;

private:
    /// Shows a stored switch on the knob and track below a path, and has a tap on either turn it over.
    void bindSwitch(std::string_view path, SimpleCache::TextKey key, void (SettingView::*apply)(std::string_view));
    void setBGM(std::string_view value);
    void setEffects(std::string_view value);
    void toggleFriendRequests();
    void showFriendRequests();

    Ref<Node> tick_ = child("Container/CheckBox/SelectFB");
};

} // namespace annals
