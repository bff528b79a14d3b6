#pragma once

#include "Host/Scene/Node.h"

#include <functional>

namespace annals {

class Host;

// Short forms for what views often do with nodes. An empty handle is harmless everywhere.

/// The active node with a name, or at a path from the top of the scene.
Ref<Node> FindObject(Host& host, std::string_view path);
/// A missing child is silent; a missing `node` is a warning.
Ref<Node> GetGameObject(Host& host, const Ref<Node>& node, std::string_view path);
/// Logs that a component was asked of a missing node.
void reportMissingNode(Host& host, const std::type_info& component);

template <class T>
Ref<T> GetComponent(Host& host, const Ref<Node>& node)
{
    if (!node)
        reportMissingNode(host, typeid(T));
    return node->get<T>();
}

template <class T>
Ref<T> GetPathComponent(Host& host, const Ref<Node>& node, std::string_view path)
{
    return GetComponent<T>(host, GetGameObject(host, node, path));
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildren(const Ref<Node>& node, bool includeInactive = false)
{
    return node->getInChildren<T>(includeInactive);
}

template <class T>
Ref<T> GetComponentInChildren(const Ref<Node>& node, bool includeInactive = false)
{
    const auto found = GetComponentsInChildren<T>(node, includeInactive);
    return found.empty() ? Ref<T>() : found.front();
}

template <class T>
Ref<T> GetComponentInParent(const Ref<Node>& node)
{
    return node->getInParents<T>();
}

template <class T>
std::vector<Ref<T>> GetComponentsInParent(Ref<Node> node, bool includeInactive = false)
{
    std::vector<Ref<T>> found;
    for (; node; node = node->parent())
        if (const Ref<T> component = node->get<T>(); component && (includeInactive || node->activeInHierarchy()))
            found.push_back(component);
    return found;
}

/// A copy without a parent.
Ref<Node> CreateObject(const Ref<Node>& original);
/// An instance of a template, without a parent. A missing template is a warning.
Ref<Node> CreateObjectByPath(Host& host, std::string_view name);
/// Hangs an instance of the template "UI/<name>" under the UI root.
void createPanel(Host& host, std::string_view name);

/// Makes a node the last child of a parent, at its origin. With `seconds` above 0 it is destroyed that much later.
void HangObject(const Ref<Node>& child, const Ref<Node>& parent, double seconds = 0);
/// Resets a node's transform, and gives it the name and the parent, with its layer, that are not empty.
void ResetObject(const Ref<Node>& node, std::string_view name = {}, const Ref<Node>& parent = {});
/// At once, or with `seconds` above 0 that much later.
void DestroyObject(const Ref<Node>& node, double seconds = 0);
void DestroyChildren(const Ref<Node>& node, const std::vector<Ref<Node>>& keep = {});
std::vector<Ref<Node>> ObtainChildren(const Ref<Node>& node, const std::vector<Ref<Node>>& except = {});

/// Enables the node's grid and has it lay out its children.
void ResetGrid(const Ref<Node>& node);
void ResetScrollView(const Ref<Node>& node);
/// The sum of the positions of a node and of all its ancestors.
Vec2 GetTotalTransform(Ref<Node> node);

/// Puts a node on a render layer, and with `recursive` all below it.
void SetCameraLayer(const Ref<Node>& node, CameraLayer layer, bool recursive = false);

constexpr int GetCameraLayer(CameraLayer layer)
{
    return static_cast<int>(layer);
}

/// A stable sort that is safe with any comparison, which says whether its first argument comes after its second.
template <class T, class After>
void SortFunc(std::vector<T>& sequence, After after)
{
    for (std::size_t unsorted = sequence.size(); unsorted > 1; --unsorted)
        for (std::size_t next = 1; next < unsorted; ++next)
            if (after(sequence[next - 1], sequence[next]))
                std::swap(sequence[next - 1], sequence[next]);
}

/// Sorts a grid's active children as `SortFunc` does, behind the inactive ones, and lays them out.
void SortUIGrid(const Ref<Node>& grid, const std::function<bool(const Ref<Node>&, const Ref<Node>&)>& after);

/// From 0 to 1. Without an alpha the colour is transparent.
constexpr Color CreateColorF(float r = 0, float g = 0, float b = 0, float a = 0)
{
    return {r, g, b, a};
}

/// From 0 to 255. Without an alpha the colour is transparent.
constexpr Color CreateColor(float r = 0, float g = 0, float b = 0, float a = 0)
{
    return {r / 255, g / 255, b / 255, a / 255};
}

} // namespace annals
