/*
 * Queues requests for templates and answers them from Step(), and keeps track of module objects by
 * name. Ordinary loads all run in the next step. Idle ones wait for a step that has nothing else
 * to do and then go one at a time. Resident modules are hidden instead of destroyed.
 */
#include "Host/Assets/AssetManager.h"

#include "Host/Assets/Templates.h"
#include "Host/Scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>

namespace annals {

AssetManager::AssetManager(Scene& scene, Templates& templates)
    : scene_(scene)
    , templates_(templates)
{
}

void AssetManager::LoadAssetAsync(std::string name, OnLoaded onLoaded)
{
    loads_.push_back({std::move(name), std::move(onLoaded)});
}

void AssetManager::LoadAssetWhenIdle(std::string name, OnLoaded onLoaded)
{
    loads_.push_back({std::move(name), std::move(onLoaded), false, true});
}

void AssetManager::PreloadAssetAsync(std::string name, std::string group, OnLoaded onLoaded)
{
    // The group is looked up on delivery, not on request, and is created if it is absent by then.
    // The instance is already inactive when it is hung into the scene.
    LoadAssetWhenIdle(std::move(name), life_.owned([=, this](const Ref<Node>& prefab) {
        const Ref<Node> parent = scene_.FindObject("/" + group);
        const Ref<Node> instance = prefab->clone();
        instance->setActive(false);
        instance->hangUnder(parent ? parent : scene_.create(group));
        onLoaded(instance);
    }));
}

void AssetManager::loadModule(std::string_view module, OnLoaded onLoaded)
{
    // Urgency is settled now: making the module resident later does not speed up this load.
    loads_.push_back({fmt::format("UI/{}Main", module), std::move(onLoaded), resident_.contains(module)});
}

void AssetManager::AddPermanentMoudle(std::string_view module)
{
    resident_.emplace(module);
}

void AssetManager::AddModule(std::string_view module, const Ref<Node>& object)
{
    modules_.insert_or_assign(std::string(module), object);
}

Ref<Node> AssetManager::getOftenModule(std::string_view module) const
{
    const auto found = modules_.find(module);
    return found != modules_.end() && resident_.contains(module) ? found->second : nullptr;
}

void AssetManager::DestroyModule(std::string_view module)
{
    const auto found = modules_.find(module);
    if (found == modules_.end())
        return;
    if (resident_.contains(module))
        return found->second->setActive(false);
    // Taken out of the map first, so the module is no longer listed while its object is destroyed.
    modules_.extract(found).mapped()->destroy();
}

void AssetManager::Step()
{
    if (!loads_.empty() && std::ranges::all_of(loads_, &Load::whenIdle)) {
        // Removed from the queue before the callback, which may queue further loads.
        const Load load = std::move(loads_.front());
        loads_.erase(loads_.begin());
        return load.onLoaded(templates_.LoadPrefab(load.name));
    }
    do {
        std::vector<Load> due;
        // Idle loads go back in their old order; the others leave the queue before any callback
        // runs.
        for (Load& load : std::exchange(loads_, {}))
            (load.whenIdle ? loads_ : due).push_back(std::move(load));
        // If a callback here asks for a resident module, that load is urgent and the loop goes
        // round again. Without an urgent one, new loads wait for the next step.
        for (const Load& load : due)
            load.onLoaded(templates_.LoadPrefab(load.name));
    } while (std::ranges::any_of(loads_, &Load::urgent));
}

} // namespace annals
