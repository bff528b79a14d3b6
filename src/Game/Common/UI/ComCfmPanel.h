#pragma once

#include "Game/Common/UI/ModalDialog.h"

namespace annals {

/// A question with OK, Cancel and a close button, which is a second Cancel.
class ComCfmPanel : public ModalDialog {
public:
    ComCfmPanel(Client& client, Ref<Node> dialog);

    void initInfo(std::string_view text, Action okFunc, Action cancelFunc, DialogCaptions captions);
    void setTxt(std::string_view text);

private:
    Ref<Label> text_ = label("MainPanel/text");
};

} // namespace annals
