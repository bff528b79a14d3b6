#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Protocol/Records.h"
#include "Records/Hero.pb.h"

#include <array>
#include <optional>

namespace annals {

/// The role's profile: the role hero, its four pieces of equipment with their skills, and the sum of their stats.
class RoleView final : public BaseView {
public:
    using BaseView::BaseView;

    static constexpr int slotCount = 4;

    void initPanel() override;
    void Start() override;

private:
    void GetEquipList();
    void initSkillBoard();
    void initData();
    /// The slot's sprite names the piece; "alpha" is an empty slot.
    void EquipSelected(int slot, const std::string& equipId);
    void slotTapped(int slot);
    Ref<Node> slot(int number) const;

    std::string defEquipId;
    /// The pieces of slots 2 to 4; "" for an empty one.
    std::array<std::string, slotCount> pieces_;
    std::optional<HeroData> hData;
    Ref<Node> selectBoard;

    Ref<Node> rolePanel_ = child("Mode/Top/Panel/RolePanel");
    Ref<Node> propPanel_ = child("Mode/Top/Panel/PropPanel");
    Ref<Node> changeBtn_ = child("Mode/Top/Panel/PropPanel/BtnChange");
};

} // namespace annals
