#pragma once

#include "Host/Scene/Node.h"

#include <map>
#include <set>

namespace annals {

class Templates;

/// Loads templates in the background, and keeps the objects of the open modules and of the resident ones.
class AssetManager {
public:
    /// Gets the template or its instance; an empty handle when there is no such template.
    using OnLoaded = Callback<void(const Ref<Node>&)>;

    AssetManager(Scene& scene, Templates& templates);

    /// Calls back with the template on a later frame.
    void LoadAssetAsync(std::string name, OnLoaded onLoaded);
    /// For what may be needed later: calls back with the template on a later frame in which no other template is
    /// loaded, one such a frame, so that the screen being opened never waits for it.
    void LoadAssetWhenIdle(std::string name, OnLoaded onLoaded);
    /// Calls back, as `LoadAssetWhenIdle` does, with an instance that waits, inactive, under the scene object `group`.
    void PreloadAssetAsync(std::string name, std::string group, OnLoaded onLoaded = {});

    /// Loads "UI/<module>Main". A resident module that another module's load asks for arrives in the same frame, so
    /// that a screen never starts, or is drawn, before the overlay that it brings along has opened.
    void loadModule(std::string_view module, OnLoaded onLoaded);
    /// From now on closing the module only hides its object.
    void AddPermanentMoudle(std::string_view module);
    void AddModule(std::string_view module, const Ref<Node>& object);
    /// The object of a resident module that has been created, or empty.
    Ref<Node> getOftenModule(std::string_view module) const;
    void DestroyModule(std::string_view module);

    void Step();

private:
    struct Load {
        std::string name;
        OnLoaded onLoaded;
        bool urgent = false;
        bool whenIdle = false;
    };

    Scene& scene_;
    Templates& templates_;
    Lifetime life_;
    std::vector<Load> loads_;
    std::set<std::string, std::less<>> resident_;
    std::map<std::string, Ref<Node>, std::less<>> modules_;
};

} // namespace annals
