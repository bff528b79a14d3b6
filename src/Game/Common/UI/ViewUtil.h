#pragma once

#include "Game/Common/Const/ConstantNames.h"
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

/// An empty caption keeps the dialog's own.
struct DialogCaptions {
    std::string_view okWords;
    std::string_view cancelWords;
};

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
    /// Puts the panels below a node on a layer, at an order or, with `add`, that much higher than they were.
    void setAnmtSortingLayerOrder(
        const Ref<Node>& obj, LayerName layer = LayerName::UI, int order = 0, bool add = false);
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
    /// The switch of all input.
    void gameEventEnabled(bool enabled);
    bool gameEventEnabled() const;

    // Messages, masks and shades.

    /// A new instance of a template under the UI root.
    Ref<Node> popUp(std::string_view name);
    void showMsg(std::string_view text);
    /// Shows the text for a result code of the server.
    void showRefusal(int code);
    Ref<Node> showScreenMask(ScreenMaskOptions options = {});
    /// A full-screen shade that lies behind whatever it is then hung under.
    Ref<Node> CreateShadeView(Action onTap = {});
    /// Hangs a shade under a dialog and puts it on the dialog layer, above what is sorted so far.
    void raiseAsDialog(const Ref<Node>& dialog);
    /// A new instance of a template under a screen's object, raised as a dialog.
    Ref<Node> openDialog(std::string_view name, const Ref<Node>& screen);

    // Dialogs. Each of their buttons closes them.

    void comCfmPanel(std::string_view text, Action okFunc = {}, Action cancelFunc = {}, DialogCaptions captions = {});
    /// `text` is for a count of 1; `numChgeFunc` gives it for the others.
    void comNumChgePanel(std::string_view text, Callback<void(int count)> okFunc, Action cancelFunc = {},
        Callback<std::string(int count)> numChgeFunc = {}, DialogCaptions captions = {});
    void comAnnouncePanel(std::string_view text, Action okFunc = {}, std::string_view okWords = {});
    /// Also drops the connection. A board that is shown already stays as it is.
    void CreateLostBoard(LostKind kind);
    void showEasyGuide(ConstantNames::EasyGuideKind kind);

    // Heroes and items.

    /// Flies in the cards of heroes gained together, then goes on to `showNewHeros`.
    void ShowHeros(const std::vector<std::int64_t>& heroIds);
    /// Opens the hero card for the latest hero gained for the first time, unless something else holds the screen.
    void showNewHeros();
    Ref<Node> CreateFriendHeroes(std::int64_t heroId, const Ref<Node>& parent);
    /// An item with its count or, from id 10000 up, a hero's card.
    Ref<Node> CreateDropItem(std::int64_t propId, std::int64_t num, const Ref<Node>& parent);
    /// Has an icon shrink, sink and go.
    void showItem(const Ref<Node>& obj);

    // Tooltips, for the press and the release of `obj`.

    void showSkillTipsEvent(const Ref<Node>& obj, bool isPress, std::int64_t skillId);
    void showHerosTips(const Ref<Node>& obj, std::int64_t skillId, bool isPress);
    void showCommonTips(const Ref<Node>& obj, std::string_view text);
    void removeTips();

    Ref<Node> boardLost;
    /// From `showNewHeros` until the hero card's controller, in its `OnCreate`, clears it.
    bool isOpeningHP = false;

private:
    Action withSound(const Ref<Node>& obj, Action callback, ClickSound sound);
    void switchDragScrolls(const Ref<Node>& obj, const Ref<Node>& scrollView, bool enabled);
    void keepLostBoardOnTop(bool isTemp, int addDepth);
    bool newHerosMustWait() const;

    Client& client_;
    int tipsSortOrder_ = 1000;
};

} // namespace annals
