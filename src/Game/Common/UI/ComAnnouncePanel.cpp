/*
 * Fills in the text and has the inherited endWith connect the one button with its callback and
 * caption.
 */
#include "Game/Common/UI/ComAnnouncePanel.h"

#include "Host/Widgets/Label.h"

namespace annals {
ComAnnouncePanel::ComAnnouncePanel(
    Client& client, Ref<Node> dialog, std::string_view text, Action okFunc, std::string_view okWords)
    : ModalDialog(client, std::move(dialog))
{
    label("MainPanel/text")->setText(text);
    endWith("MainPanel/OkBtn", std::move(okFunc), okWords);
}

} // namespace annals
