/*
 * Declares the screen for a new role, along with the sex codes it hands to its controller.
 */
#pragma once

#include "Game/Common/UI/BaseView.h"
#include "Host/Widgets/TextInput.h"

namespace annals {

// The controller sends these numbers to the game server and stores them in the player's data, so
// they can't be renumbered here alone.
enum class Sex { Female = 0, Male = 1 };

/// A new player picks the role's sex and name.
class SelectRoleView final : public BaseView {
public:
    using BaseView::BaseView;

    void initPanel() override;

private:
    void chooseSex(Sex sex);
    void randomName();
    void startConquer();

    Ref<Sprite> picture_ = sprite("Mode/Center/Panel/SrcollBG/RoleIcon");
    Ref<Sprite> kind_ = sprite("Mode/Center/Panel/SrcollBG/RoleKind");
    Ref<TextInput> roleName_ = component<TextInput>("Mode/Bottom/Panel/SelectArea/RoleName");

    Sex sex_ = Sex::Male;
    std::vector<std::string> blockedWords_;
};

} // namespace annals
