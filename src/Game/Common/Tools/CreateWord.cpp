/*
 * Instantiates the atlas template before anything else, so a missing template returns early and
 * leaves no empty "WordObj" in the scene. The instance then moves below the new object, and the
 * sort by layer comes last, when the instance is already in place.
 */
#include "Game/Common/Tools/CreateWord.h"

#include "Define/SceneObjects.h"
#include "Game/Common/Client.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Host.h"
#include "Host/Widgets/ImageWord.h"

namespace annals {

Word CreateWord(Client& client, std::string_view text, std::string_view atlas, const Ref<Node>& parent, LayerName layer)
{
    const Ref<Node> digits = atlas.empty() ? Ref<Node>() : CreateObjectByPath(client.host, atlas);
    if (!digits)
        return {};

    Word word{client.host.scene.create("WordObj"), digits->getOrAdd<MeshWord>()};
    HangObject(word.object, parent ? parent : client.host.scene.uiRoot());
    ResetObject(digits, "Word", word.object);
    word.meshWord->setText(text);
    client.viewUtil.sortLayerOrder(word.object, layer);
    return word;
}

} // namespace annals
