/*
 * Puts a screen mask on the dialog layer and the dialog on the layer above, so the mask stops taps
 * beneath it but not on the dialog's buttons.
 */
#include "Game/Common/UI/ModalDialog.h"

#include "Host/Scene/Panel.h"
#include "Host/Widgets/Label.h"

namespace annals {

ModalDialog::ModalDialog(Client& client, Ref<Node> dialog)
    : Script(client, std::move(dialog))
{
    if (!gameObject)
        return;
    mask_ = client.viewUtil.showScreenMask();
    mask_->get<Panel>()->depth = 0;
    client.viewUtil.sortLayerOrder(mask_, LayerName::Dialog);
    client.viewUtil.sortLayerOrder(gameObject, LayerName::Top);
}

void ModalDialog::endWith(std::string_view button, Action action, std::string_view caption)
{
    if (!caption.empty())
        child(button)->child("Text")->require<Label>()->setText(caption);
    client.viewUtil.AddButtonClickEvent(child(button), whileOpen([this, action] {
        // The mask goes before the action runs, while the dialog's node goes after it.
        mask_->destroy();
        action();
        gameObject->destroy();
    }));
}

} // namespace annals
