/*
 * Takes every request to open a module along one path: `OpenView` decides whether the overlay
 * follows, `OpenModule` refuses the request or passes it on, `load` fetches a module that is not
 * open yet, and `opened` records, sorts and focuses it before running the callback. `changeing` is
 * set from `load` until `opened`, and a request made in between is dropped unless it came through
 * `whenFree`. `CloseModule` often ends by opening another module along the same path, so one call
 * can run several of these steps inside one another.
 */
#include "Game/Common/UI/ViewManager.h"

#include "Game/Common/Global.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/UI/BaseView.h"
#include "Game/Common/UI/Controler.h"
#include "Host/Assets/ScriptBehaviour.h"
#include "Host/Scene/Sorting.h"

#include <algorithm>
#include <span>

namespace annals {
namespace {

using enum ModuleName;

/// Opening one of these disturbs no screen.
constexpr ModuleName constViews[] = {COM, GUIDE};
constexpr ModuleName broadcastViews[] = {COM, FAIL, WIN};
constexpr ModuleName topViews[] = {GUIDE, LOAD, GM};
/// These never own the display, and going back never leads to them.
constexpr ModuleName notBackViews[] = {
    COM, GUIDE, LOAD, GM, FAIL, WIN, FIGHT, SR, SC, PROP, MONTHCARD, FriendNotice, HP};
// A module listed here keeps the layer that it has, and is only lifted within it.
constexpr ModuleName ignoreLayerViews[] = {FIGHT};
constexpr ModuleName withoutComViews[] = {
    COM, LOAD, GM, FAIL, WIN, FIGHT, SR, SC, PROP, MONTHCARD, FriendNotice, LOGIN, REG, ENTER, SETTING};

bool isIn(std::span<const ModuleName> modules, ModuleName module)
{
    return std::ranges::find(modules, module) != modules.end();
}

// The order of the tests decides. A WIN view with `shadeOpacity` set goes to the dialog layer and
// not to the broadcast layer, while GUIDE stays on top with or without a shade.
std::optional<LayerName> layerOf(ModuleName module, const BaseView& view)
{
    if (isIn(ignoreLayerViews, module))
        return std::nullopt;
    if (isIn(topViews, module))
        return LayerName::Top;
    if (view.shadeOpacity)
        return LayerName::Dialog;
    return isIn(broadcastViews, module) ? LayerName::Broadcast : LayerName::UI;
}

} // namespace

ViewManager::ViewManager(Client& client)
    : realWidth(client.host.scene.screenSize().x + 0.5f)
    , realHeight(client.host.scene.screenSize().y + 0.5f)
    , client_(client)
{
}

void ViewManager::OpenView(ModuleName module, bool keepCurView, Action callback)
{
    if (isIn(withoutComViews, module))
        return OpenModule({module, !keepCurView, std::move(callback)});
    // The overlay is opened from the module's callback, when `changeing` is already false again,
    // so it is not refused. The caller's callback travels with the overlay's request, and so runs
    // once both are open.
    OpenModule({module, !keepCurView, owned([=, this] { OpenModule({COM, false, callback}); })});
}

void ViewManager::OpenLastModule(Action callback)
{
    // With no other visit to go back to, `lastModule` becomes empty, nothing opens and the
    // callback is not run.
    lastModule = currentModule ? GetLastModule(*currentModule) : std::nullopt;
    if (lastModule)
        OpenView(*lastModule, false, std::move(callback));
}

void ViewManager::OpenModule(ViewData request)
{
    const ModuleName module = request.name;
    // A refused request ends here without a trace: its callback is not run and the screen on
    // display keeps its focus.
    if (changeing || !client_.moduleManager.GetCtrl(module))
        return;

    // The screen on display loses its focus before the new module starts to load, not when it
    // appears. A const view takes no focus from it and cannot close it, whatever the request says.
    if (isIn(constViews, module))
        request.closeCurView = false;
    else if (BaseView* top = topModule && topModule != module ? viewOf(*topModule) : nullptr)
        top->LostFocus();

    if (!isExistView(module))
        return load(request);
    if (client_.global.showLog)
        client_.host.log.info("It's a exist view: {}", nameOf(module));
    opened(request, true);
}

void ViewManager::load(const ViewData& request)
{
    // Both ways below end in `opened`, which clears this. A path that skipped it would block every
    // later request.
    changeing = true;
    AssetManager& assets = client_.host.assetManager;
    // A kept node has been set up before, so it is only activated. It still counts as newly
    // opened, because `viewQueue` does not hold it.
    if (const Ref<Node> kept = assets.getOftenModule(nameOf(request.name))) {
        kept->setActive(true);
        return opened(request, false);
    }
    // The request is captured by value, since the caller's object may be gone when the load ends.
    assets.loadModule(nameOf(request.name), owned([=, this](const Ref<Node>& prefab) {
        InitMainAsset(prefab, request.name);
        opened(request, false);
        // Waiting actions come after the module's own callback. If that callback has begun to load
        // the overlay, `changeing` is set again, and the actions wait for that load instead.
        runWaiting();
    }));
}

void ViewManager::InitMainAsset(const Ref<Node>& prefab, ModuleName module)
{
    // An instance that already lies under the UI root by this name is used in place of a new copy.
    const Ref<Node> preloaded = client_.host.scene.uiRoot()->find(fmt::format("{}Main(Clone)", nameOf(module)));
    const Ref<Node> object = preloaded ? preloaded : prefab->clone();
    if (!object)
        return client_.host.log.error("ViewManager.InitMainAsset(),没有主视图");

    Controler& controller = *client_.moduleManager.GetCtrl(module);
    // Both handlers are in place before the node is activated, so a start caused by the activation
    // reaches the controller.
    const Ref<ScriptBehaviour> behaviour = object->add<ScriptBehaviour>();
    behaviour->onStart = controller.owned([&controller] { controller.Start(); });
    behaviour->onEnd = controller.owned([&controller] { controller.OnDestroy(); });
    object->setActive(true);
    controller.OnCreate(object, module);
    client_.host.assetManager.AddModule(nameOf(module), object);
}

void ViewManager::opened(const ViewData& request, bool existing)
{
    const ModuleName module = request.name;
    const bool canBeTop = !isIn(notBackViews, module);
    // After a load, `changeing` is still true here, so the re-focusing at the end of `CloseModule`
    // is refused. With A and B open and B on top, loading C removes B, drops the request for A,
    // and leaves A and C. Clearing the flag earlier would let A open in the middle of this step.
    if (request.closeCurView && topModule && topModule != module)
        CloseModule(*topModule, false);
    // A re-focused module is entered again, so the same name can stand here several times in a
    // row.
    if (canBeTop)
        navigation.push_back(module);
    // Cleared before the focus and the callback below, since either may open a further module.
    changeing = false;
    if (!existing)
        viewQueue.push_back(module);

    SortingModuleView(module);
    // Const views are passed over as `previousModule`. After A, COM and B it is still A, because
    // COM does not replace it when B opens.
    if (currentModule != module) {
        if (currentModule && !isIn(constViews, *currentModule))
            previousModule = currentModule;
        currentModule = module;
    }
    if (canBeTop)
        topModule = module;

    // The view hears of its focus only after the queue, the sorting and the module fields are up
    // to date, so it may read them.
    if (BaseView* view = viewOf(module))
        view->OnFocus(previousModule);
    request.openCallback();
}

void ViewManager::whenFree(Action action)
{
    waiting_.push_back(std::move(action));
    runWaiting();
}

void ViewManager::runWaiting()
{
    while (!changeing && !waiting_.empty()) {
        // Taken out of the list before it runs, because the action may call `whenFree`, which
        // changes the list and enters this loop again.
        const Action next = waiting_.front();
        waiting_.erase(waiting_.begin());
        next();
    }
}

void ViewManager::CloseModule(ModuleName module, bool openLast)
{
    // Removing the name first makes a second close of the same module harmless. The reopening
    // below relies on it: `topModule` may still name the closed module, `opened` then tries to
    // close it once more, and that call ends at the check for `found`.
    const bool found = std::erase(viewQueue, module) > 0;
    if (client_.global.showLog)
        client_.host.log.info("CloseModule: name={}, OpentLast={}, NotFound={}", nameOf(module), openLast, !found);
    if (!found)
        return;

    client_.host.assetManager.DestroyModule(nameOf(module));
    // When going back is asked for and there is no target, nothing is re-focused; the other
    // branches are not a fallback.
    if (openLast) {
        if (const std::optional<ModuleName> target = GetLastModule(module))
            OpenView(*target, false, {});
    } else if (module == LOAD) {
        refocusAfterLoading();
    } else if (!viewQueue.empty()) {
        OpenView(viewQueue.back(), false, {});
    }
}

void ViewManager::refocusAfterLoading()
{
    // The screen lost its focus to the loading overlay, and gets it back even when a const view is listed after it.
    const auto covered =
        std::find_if(viewQueue.rbegin(), viewQueue.rend(), [](ModuleName module) { return !isIn(constViews, module); });
    // That may be a pop-up, and the screen under it must stay.
    if (!viewQueue.empty())
        OpenView(covered != viewQueue.rend() ? *covered : viewQueue.back(), true, {});
}

std::optional<ModuleName> ViewManager::currentScreen() const
{
    if (!currentModule || !isIn(constViews, *currentModule))
        return currentModule;
    // Searches from the latest opened module backwards. If only const views are open, the current
    // one is returned after all.
    const auto beneath =
        std::find_if(viewQueue.rbegin(), viewQueue.rend(), [](ModuleName module) { return !isIn(constViews, module); });
    return beneath != viewQueue.rend() ? std::optional(*beneath) : currentModule;
}

void ViewManager::CloseAllModules(bool forceAll)
{
    // Works on a copy, because destroying a module may change `viewQueue`. The erase in the
    // condition also skips a module that an earlier step has already removed.
    const std::vector<ModuleName> open = viewQueue;
    for (auto module = open.rbegin(); module != open.rend(); ++module)
        if ((forceAll || !isIn(topViews, *module)) && std::erase(viewQueue, *module) > 0)
            client_.host.assetManager.DestroyModule(nameOf(*module));
    maxOrder = 0;
    maxDepth = 0;
}

bool ViewManager::isExistView(ModuleName module) const
{
    return isIn(viewQueue, module);
}

std::optional<ModuleName> ViewManager::GetLastModule(ModuleName module) const
{
    // Finds the module's latest visit and, from there backwards, the first visit to another one.
    // With the visits A, C, B, B, going back from B leads to C. A module that has no visit of its
    // own, such as a pop-up, leads to the latest visit, here B.
    const auto visit = std::find(navigation.rbegin(), navigation.rend(), module);
    const auto target = std::find_if(visit == navigation.rend() ? navigation.rbegin() : visit, navigation.rend(),
        [&](ModuleName other) { return other != module; });
    return target == navigation.rend() ? std::nullopt : std::optional(*target);
}

void ViewManager::SortOrder(const Ref<Node>& target)
{
    // With `maxOrder` at 10 the tree starts at 11. If its highest panel then has 14, `maxOrder`
    // becomes 14 and the next tree starts at 15.
    SortRendererOrder(target, ++maxOrder);
    maxOrder = std::max(maxOrder, GetMaxPanelOrder(target));
}

void ViewManager::SortDepth(const Ref<Node>& target, int addDepth)
{
    // Must run before `maxDepth` is raised, as it counts from the old value. With `maxDepth` at 20
    // and `addDepth` at 5 the tree starts at 26, and at least 26 is reserved even if its panels
    // lie lower.
    SortDepthOnly(target, {}, addDepth);
    maxDepth = std::max(maxDepth + 1 + addDepth, GetMaxPanelDepth(target));
}

void ViewManager::SortOrderOnly(const Ref<Node>& target, const Ref<Node>& father) const
{
    SortRendererOrder(target, (father ? GetMaxPanelOrder(father) : maxOrder) + 1);
}

void ViewManager::SortDepthOnly(const Ref<Node>& target, const Ref<Node>& father, int addDepth) const
{
    const int depth = (father ? GetMaxPanelDepth(father) : maxDepth) + 1 + addDepth;
    SortUIPanelDepth(target, depth);
    SortUIWidgetDepth(target, depth);
}

void ViewManager::GuideSortDepth(const Ref<Node>& target) const
{
    SortDepthOnly(target);
}

// Keeps one shade among the open views, under the view sorted last. The module must have a view;
// `SortingModuleView` checks that first.
void ViewManager::SortingShade(ModuleName module)
{
    const BaseView& view = *viewOf(module);
    if (!view.showShade)
        return;
    for (const ModuleName other : std::vector(viewQueue))
        if (const BaseView* otherView = viewOf(other); otherView && otherView->showShade)
            otherView->gameObject->find("ShadeView")->destroy();

    const Ref<Node> shade = client_.viewUtil.CreateShadeView();
    shade->hangUnder(view.gameObject);
    // A view without `shadeOpacity` still gets the shade and its collider, only with an invisible
    // sprite.
    shade->child("Panel/Collider/Sprite")->setAlpha(view.shadeOpacity ? 1 : 0);
}

void ViewManager::SortingModuleView(ModuleName module)
{
    const BaseView* view = viewOf(module);
    if (!view)
        return;
    // The shade is hung in before the sorting, so that it is numbered together with the view's
    // tree.
    SortingShade(module);

    const std::optional<LayerName> layer = layerOf(module, *view);
    if (layer)
        client_.viewUtil.sortLayerOrder(view->gameObject, layer);
    // Each lift goes above the one before, so the calls give the stacking from the bottom up: the
    // module, then COM and GUIDE if the module is on the UI layer, then LOAD. Modules that are not
    // open have no effect if they have no view.
    lift(module);
    if (layer == LayerName::UI)
        for (const ModuleName resident : constViews)
            lift(resident);
    lift(LOAD);
}

void ViewManager::lift(ModuleName module)
{
    if (const BaseView* view = viewOf(module)) {
        SortOrder(view->gameObject);
        SortDepth(view->gameObject);
    }
}

BaseView* ViewManager::viewOf(ModuleName module) const
{
    const Controler* controller = client_.moduleManager.GetCtrl(module);
    return controller ? controller->baseView() : nullptr;
}

} // namespace annals
