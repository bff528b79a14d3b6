#pragma once

#include "Game/Common/Const/ModuleName.h"
#include "Host/Scene/Node.h"

#include <optional>
#include <vector>

namespace annals {

class BaseView;
class Client;

/// A request to open a module.
struct ViewData {
    ModuleName name;
    bool closeCurView = false;
    Action openCallback;
};

/// Decides which modules are open, which one owns the display, and what covers what. Features open and close through
/// `ViewUtil`, and only read the fields. The steps re-enter one another, so their order is the contract.
class ViewManager final : public Object {
public:
    explicit ViewManager(Client& client);

    void OpenView(ModuleName module, bool keepCurView, Action callback);
    void OpenLastModule(Action callback);
    void CloseModule(ModuleName module, bool openLast);
    void CloseAllModules(bool forceAll);
    /// Runs at once, or, while a module loads, as soon as none does.
    void whenFree(Action action);

    bool isExistView(ModuleName module) const;
    /// Where going back from a module leads.
    std::optional<ModuleName> GetLastModule(ModuleName module) const;
    /// The current module, or, when that is the overlay or the tutorial, the last opened module beneath them.
    std::optional<ModuleName> currentScreen() const;

    /// These two lift a tree above everything, and reserve its numbers.
    void SortOrder(const Ref<Node>& target);
    void SortDepth(const Ref<Node>& target, int addDepth = 0);
    /// These lift a tree above `father`, or above everything, and reserve nothing.
    void SortOrderOnly(const Ref<Node>& target, const Ref<Node>& father = {}) const;
    void SortDepthOnly(const Ref<Node>& target, const Ref<Node>& father = {}, int addDepth = 0) const;
    void GuideSortDepth(const Ref<Node>& target) const;

    std::vector<ModuleName> viewQueue;  ///< the open modules, in the order in which they were first opened
    std::vector<ModuleName> navigation; ///< every visit that can be gone back to; never trimmed
    std::optional<ModuleName> currentModule;
    std::optional<ModuleName> previousModule;
    std::optional<ModuleName> topModule;  ///< the screen that owns, or last owned, the display
    std::optional<ModuleName> lastModule; ///< where `OpenLastModule` last went
    bool changeing = false;               ///< a module is loading

    int maxOrder = 0;
    int maxDepth = 0;
    const float realWidth;
    const float realHeight;

private:
    void OpenModule(ViewData request);
    void load(const ViewData& request);
    void InitMainAsset(const Ref<Node>& prefab, ModuleName module);
    void opened(const ViewData& request, bool existing);
    void runWaiting();
    void refocusAfterLoading();
    void SortingShade(ModuleName module);
    void SortingModuleView(ModuleName module);
    void lift(ModuleName module);
    BaseView* viewOf(ModuleName module) const;

    Client& client_;
    std::vector<Action> waiting_;
};

} // namespace annals
