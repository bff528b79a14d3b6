/*
 * Finds the base figure that holds a skin and supplies its template or a ready instance. Two
 * separate loads at start-up fill the template cache and the pool through callbacks, so either may
 * still be incomplete when it is asked. A missing template is then loaded on demand, while a
 * missing instance gives an empty handle that the caller must handle.
 */
#include "Game/Common/UI/ActorCache.h"

#include "Game/Common/Client.h"
#include "Host/Host.h"

#include <algorithm>

namespace annals {
namespace {

constexpr std::string_view actorFolder = "Actors/";

} // namespace

// A missing figure, body or skeleton gives the same empty handle, so callers need to test only the
// result.
Ref<Figure> skeletonOf(const Ref<Node>& figure)
{
    const Ref<Node> body = figure ? figure->find("body") : Ref<Node>();
    return body ? body->get<Figure>() : Ref<Figure>();
}

ActorCache::ActorCache(Client& client)
    : client_(client)
{
}

void ActorCache::InitActorPrefabs()
{
    for (const std::string_view name : baseSkeletons) {
        client_.host.assetManager.LoadAssetWhenIdle(
            std::string(actorFolder).append(name), owned([this, base = std::string(name)](const Ref<Node>& prefab) {
                // A failed load leaves no entry, and templateOf goes on loading that figure on
                // demand.
                if (prefab)
                    cache_[base] = prefab;
            }));
    }
}

void ActorCache::PreloadActorObjects()
{
    for (const std::string_view name : baseSkeletons) {
        client_.host.assetManager.PreloadAssetAsync(std::string(actorFolder).append(name), "Objects",
            owned([this, base = std::string(name)](const Ref<Node>& instance) {
                if (!instance)
                    return;
                // GetActorObject looks instances up by this name, so it must equal the base name.
                instance->setName(base);
                pool_.push_back(instance);
            }));
    }
}

Ref<Node> ActorCache::templateOf(std::string_view baseName)
{
    if (const auto cached = cache_.find(baseName); cached != cache_.end() && cached->second)
        return cached->second;
    return client_.host.templates.LoadPrefab(std::string(actorFolder).append(baseName));
}

std::optional<ActorPrefab> ActorCache::GetActorPrefab(std::string_view skin)
{
    // The array's order decides when several skeletons hold the same skin.
    for (const std::string_view base : baseSkeletons) {
        const Ref<Node> prefab = templateOf(base);
        const Ref<Figure> skeleton = skeletonOf(prefab);
        if (skeleton && skeleton->hasSkin(skin))
            return ActorPrefab{prefab, std::string(base), skeleton};
    }
    return std::nullopt;
}

std::optional<ActorPrefab> ActorCache::CreateActorPrefab(std::string_view skin)
{
    auto found = GetActorPrefab(skin);
    // This sets the skin on the shared template itself, not on a copy, so it stays set for later
    // users of that template.
    if (found)
        found->skeleton->setSkin(skin);
    return found;
}

Ref<Node> ActorCache::GetActorObject(std::string_view skin)
{
    const auto found = GetActorPrefab(skin);
    if (!found)
        return {};
    // Handles that have become empty go first, because the search below calls name() on each one
    // that remains.
    std::erase_if(pool_, [](const Ref<Node>& instance) { return !instance; });
    const auto pooled =
        std::ranges::find_if(pool_, [&](const Ref<Node>& instance) { return instance->name() == found->baseName; });
    if (pooled == pool_.end())
        return {};
    // The handle is copied before the erase invalidates the iterator. The instance leaves the pool
    // for good, as nothing here puts it back.
    Ref<Node> instance = *pooled;
    pool_.erase(pooled);
    instance->setActive(true);
    if (const Ref<Figure> skeleton = skeletonOf(instance))
        skeleton->setSkin(skin);
    return instance;
}

void ActorCache::RefreshActor(const Ref<Node>& figure, std::string_view skin)
{
    if (const Ref<Figure> skeleton = skeletonOf(figure); skeleton && skeleton->hasSkin(skin))
        skeleton->setSkin(skin);
}

} // namespace annals
