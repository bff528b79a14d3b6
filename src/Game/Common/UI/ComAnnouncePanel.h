#pragma once

#include "Game/Common/UI/ModalDialog.h"

namespace annals {

/// A longer text with one button.
class ComAnnouncePanel final : public ModalDialog {
public:
    ComAnnouncePanel(Client& client, Ref<Node> dialog, std::string_view text, Action okFunc, std::string_view okWords);
};

} // namespace annals
