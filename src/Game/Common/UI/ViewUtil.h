#pragma once

#include "Game/Common/Const/ModuleName.h"
#include "Host/Scene/Collider.h"
#include "Host/Scene/Node.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace annals {

class Client;

enum class LostKind { Disconnected, LoggedInElsewhere };
enum class ClickSound { Tap, Silent };

struct ScreenMaskOptions {
    Vec2 position;
    Vec2 scale{1, 1};
    /// Whether a tap removes the mask and then calls `onTap`. Otherwise the mask only blocks.
    bool tapCloses = false;
    Action onTap;
    std::string name;
};

/// What every screen asks of the view framework.
class ViewUtil final : public Object {
public:
    explicit ViewUtil(Client& client);

    // Opening and closing modules. A request made while another module loads is dropped, callback and all.

    /// Opens or re-focuses a module, then the overlay if it brings that along, then runs the callback.
    void openView(ModuleName module, bool keepCurView = false, Action callback = {});
    void gotoView(ModuleName module, bool keepCurView = false, Action callback = {});
    /// For a screen that the server asks for: it waits for a load in progress instead of being dropped.
    void gotoViewWhenFree(ModuleName module, Action callback);
    void openCurView(Action callback = {});
    void openLastView(Action callback = {});
    /// Then returns to the module's back target, or re-focuses the last open module.
    void closeView(ModuleName module, bool openLastView = false);
    /// "Loading", "GM" and "Guide" stay open unless forced.
    void closeAllViews(bool forceAll = false);
    /// Also gives newly gained heroes their chance to show.
    void closeLoading();
    std::optional<ModuleName> getLastModule(ModuleName module) const;
    std::optional<ModuleName> getTopModule() const;

    // The screen and what lies on top.

    Ref<Node> getUIRoot() const;
    float getRealHeight() const;
    /// Puts a tree above everything sorted so far, on a layer or on the one that it has. A temporary sorting
    /// reserves nothing, so the next one may cover it.
    void sortLayerOrder(
        const Ref<Node>& obj, std::optional<LayerName> layer = {}, bool isTemp = false, int addDepth = 0);
    /// Fits a node between the resident bars, less the given margins.
    void adaptUISize(const Ref<Node>& obj, bool resetPos, Insets delta);
    /// Stretches a scroll view downwards to the free height less `delta`, and its background by as much.
    void adaptScrollViewHeight(const Ref<Node>& background, const Ref<Node>& scrollView, float delta);

    // Touches. A node without a collider gets one.

    /// Sets the node's one click handler.
    void AddClickEvent(const Ref<Node>& obj, Action callback = {}, ClickSound sound = ClickSound::Tap);
    void AddEventTrigger(const Ref<Node>& obj, EventConst event, Action callback, ClickSound sound = ClickSound::Tap);
    /// Adds to a button's click handlers.
    void AddButtonClickEvent(const Ref<Node>& button, Action callback);
    void addDragScrollView(const Ref<Node>& obj, const Ref<Node>& scrollSource = {});
    void enableDragScrollView(const Ref<Node>& obj, const Ref<Node>& scrollView = {});
    void disableDragScrollView(const Ref<Node>& obj, const Ref<Node>& scrollView = {});
    void gameEventEnabled(bool enabled);
    bool gameEventEnabled() const;

    // Messages, masks and shades.

    void showMsg(std::string_view text);
    Ref<Node> showScreenMask(ScreenMaskOptions options = {});
    /// A full-screen shade that lies behind whatever it is then hung under.
    Ref<Node> CreateShadeView(Action onTap = {});

    // New heroes.

    void ShowHeros(const std::vector<std::int64_t>& heroIds);
    void showNewHeros();

    // The lost-connection board.

    void CreateLostBoard(LostKind kind);
    Ref<Node> boardLost;

private:
    Action withSound(const Ref<Node>& obj, Action callback, ClickSound sound);
    void keepLostBoardOnTop(bool isTemp, int addDepth);

    Client& client_;
    int tipsSortOrder_ = 1000;
};

} // namespace annals
