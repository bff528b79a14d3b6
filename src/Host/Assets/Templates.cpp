/*
 * Keeps one built tree for each template name and hands out copies of it. LoadPrefab has the
 * reader build the tree on first request and stores it; instantiate clones that.
 */
#include "Host/Assets/Templates.h"

#include "Host/Assets/TemplateReader.h"
#include "Host/Scene/Scene.h"
#include "Host/Services/Log.h"

namespace annals {

Templates::Templates(Scene& scene)
    : scene_(scene)
    , reader_(std::make_unique<TemplateReader>(scene))
{
}

// Defined here because the unique_ptr needs the complete TemplateReader to delete it, and the
// header only declares that class.
Templates::~Templates() = default;

bool Templates::has(std::string_view name) const
{
    return loaded_.contains(name) || reader_->has(name);
}

Ref<Node> Templates::LoadPrefab(std::string_view name)
{
    if (const auto found = loaded_.find(name); found != loaded_.end())
        return found->second.get();
    if (!reader_->has(name))
        return {};
    // The null for a malformed template is stored too, so its file is not read again.
    return loaded_.emplace(name, reader_->read(name)).first->second.get();
}

Ref<Node> Templates::instantiate(std::string_view name)
{
    if (!has(name))
        scene_.log.warn("---->>Not Found Prefab: {}", name);
    return LoadPrefab(name)->clone();
}

} // namespace annals
