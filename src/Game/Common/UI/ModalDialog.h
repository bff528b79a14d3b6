#pragma once

#include "Game/Common/UI/Script.h"

namespace annals {

/// A dialog above everything else, over a mask that blocks the screen for as long as the dialog lasts.
class ModalDialog : public Script {
protected:
    ModalDialog(Client& client, Ref<Node> dialog);

    /// Has a button end the dialog and call a function. An empty caption keeps the template's.
    void endWith(std::string_view button, Action action, std::string_view caption = {});

private:
    void onDestroy() override { mask_->destroy(); }

    Ref<Node> mask_;
};

} // namespace annals
