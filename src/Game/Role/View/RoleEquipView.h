#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Host/Base/Pending.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"

namespace annals {

/// The role's weapons: a tapped one shows its stats, name and skill, and the put-on button makes it the one in use.
class RoleEquipView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;

    /// Changes what the chooser shows after a change that the server made. The team record and the current weapon are
    /// the controller's to change, so that a reply after the chooser has closed still counts.
    void ChangeEquipHandle(const DefaultData& reply);

    /// The weapon chosen, none at opening.
    std::optional<std::int64_t> curEquipId;

private:
    void buildList();
    void weaponTapped(std::int64_t equipId);
    void putOn();

    Pending listBuild_;
    Ref<Node> info_ = child("Mode/Top/Panel/Info");
    Ref<Node> putOnBtn_ = child("Mode/Top/Panel/Info/BtnPutOn");
    Ref<Node> grid_ = child("Mode/Top/Panel/ScrollViewBG/ScrollView/Panel/Grid");
};

} // namespace annals
