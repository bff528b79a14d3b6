/*
 * Sets the question and gives each of the three buttons its way to end the dialog.
 */
#include "Game/Common/UI/ComCfmPanel.h"

#include "Host/Widgets/Label.h"

namespace annals {
ComCfmPanel::ComCfmPanel(Client& client, Ref<Node> dialog)
    : ModalDialog(client, std::move(dialog))
{
}

void ComCfmPanel::initInfo(std::string_view text, Action okFunc, Action cancelFunc, DialogCaptions captions)
{
    setTxt(text);
    endWith("MainPanel/OkBtn", std::move(okFunc), captions.okWords);
    // The cancel callback is passed without a move because the close button needs it too.
    endWith("MainPanel/CancelBtn", cancelFunc, captions.cancelWords);
    endWith("MainPanel/CloseBtn", cancelFunc);
}

void ComCfmPanel::setTxt(std::string_view text)
{
    text_->setText(text);
}

} // namespace annals
