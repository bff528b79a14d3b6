#include "Define/SceneObjects.h"

#include "Define/Logging.h"
#include "Host/Host.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/ScrollView.h"

#include <algorithm>

namespace annals {

Ref<Node> FindObject(Host& host, std::string_view path)
{
    return host.scene.FindObject(path);
}

Ref<Node> GetGameObject(Host& host, const Ref<Node>& node, std::string_view path)
{
    if (!node)
        warn(host, "GetGameObject transform == nil, path = %s", path);
    return node->find(path);
}

void reportMissingNode(Host& host, const std::type_info& component)
{
    error(host, "Error: GetComponent => transform = %s, component = %s", "nil", component.name());
}

Ref<Node> CreateObject(const Ref<Node>& original)
{
    return original->clone();
}

Ref<Node> CreateObjectByPath(Host& host, std::string_view name)
{
    return host.templates.instantiate(name);
}

void createPanel(Host& host, std::string_view name)
{
    HangObject(CreateObjectByPath(host, fmt::format("UI/{}", name)), host.scene.uiRoot());
}

void HangObject(const Ref<Node>& child, const Ref<Node>& parent, double seconds)
{
    if (!parent)
        return;
    child->hangUnder(parent);
    if (seconds > 0)
        DestroyObject(child, seconds);
}

void ResetObject(const Ref<Node>& node, std::string_view name, const Ref<Node>& parent)
{
    if (!name.empty())
        node->setName(std::string(name));
    if (parent) {
        node->setLayer(parent->layer());
        node->hangUnder(parent);
    }
    node->resetTransform();
}

void DestroyObject(const Ref<Node>& node, double seconds)
{
    if (Scene* scene = node->scene(); scene && seconds > 0)
        scene->calls.invokeCall(seconds, node.owned([node] { node->destroy(); }));
    else
        node->destroy();
}

void DestroyChildren(const Ref<Node>& node, const std::vector<Ref<Node>>& keep)
{
    const auto children = ObtainChildren(node, keep);
    std::for_each(children.rbegin(), children.rend(), [](const Ref<Node>& child) { child->destroy(); });
}

std::vector<Ref<Node>> ObtainChildren(const Ref<Node>& node, const std::vector<Ref<Node>>& except)
{
    auto children = node->children();
    std::erase_if(children, [&](const Ref<Node>& child) { return std::ranges::count(except, child) > 0; });
    return children;
}

void ResetGrid(const Ref<Node>& node)
{
    if (Grid* grid = node->get<Grid>().get()) {
        grid->setEnabled(true);
        grid->reposition();
    }
}

void ResetScrollView(const Ref<Node>& node)
{
    node->get<ScrollView>()->resetPosition();
}

Vec2 GetTotalTransform(Ref<Node> node)
{
    Vec2 total;
    for (; node; node = node->parent())
        total = total + node->position();
    return total;
}

void SetCameraLayer(const Ref<Node>& node, CameraLayer layer, bool recursive)
{
    node->setLayer(layer);
    if (recursive)
        for (const Ref<Node>& child : node->children())
            SetCameraLayer(child, layer, true);
}

void SortUIGrid(const Ref<Node>& grid, const std::function<bool(const Ref<Node>&, const Ref<Node>&)>& after)
{
    auto rows = grid->children();
    std::erase_if(rows, [](const Ref<Node>& row) { return !row->activeSelf(); });
    SortFunc(rows, after);
    for (const Ref<Node>& row : rows)
        row->hangUnder(grid);
    ResetGrid(grid);
}

} // namespace annals
