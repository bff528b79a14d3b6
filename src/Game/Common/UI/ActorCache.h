#pragma once

#include "Host/Animation/Figure.h"
#include "Host/Base/Ref.h"
#include "Host/Scene/Node.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace annals {

class Client;

/// The skeleton on a fighter's "body", or nothing.
Ref<Figure> skeletonOf(const Ref<Node>& figure);

/// What holds a skin: a base figure's template, its name and its skeleton.
struct ActorPrefab {
    Ref<Node> prefab;
    std::string baseName;
    Ref<Figure> skeleton;
};

/// The templates of the nine base figures and one ready instance of each, for the battle and the dungeon's idle
/// fight. Both are filled once, at start-up.
class ActorCache final : public Object {
public:
    /// In the order in which a skin is looked for.
    static constexpr std::array<std::string_view, 9> baseSkeletons{
        "daojian", "daojian2", "daojian3", "gongjianshou", "gushou", "renma", "renma2", "renmagong", "yueqi"};

    explicit ActorCache(Client& client);

    void InitActorPrefabs();
    void PreloadActorObjects();
    /// The first base figure whose skeleton holds the skin.
    std::optional<ActorPrefab> GetActorPrefab(std::string_view skin);
    /// The same, with the template set to start with the skin.
    std::optional<ActorPrefab> CreateActorPrefab(std::string_view skin);
    /// A pooled instance shown in the skin; empty when none of its base is left.
    Ref<Node> GetActorObject(std::string_view skin);
    /// Shows another skin at once, when the figure's skeleton holds it.
    void RefreshActor(const Ref<Node>& figure, std::string_view skin);

    /// Raised at every figure made; later figures draw over earlier ones.
    int nextDrawingOrder() { return ++drawingCounter_; }

private:
    Ref<Node> templateOf(std::string_view baseName);

    Client& client_;
    std::map<std::string, Ref<Node>, std::less<>> cache_;
    std::vector<Ref<Node>> pool_;
    int drawingCounter_ = 0;
};

} // namespace annals
