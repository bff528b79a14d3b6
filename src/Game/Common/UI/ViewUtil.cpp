/*
 * Gives screens one place to ask for modules, sorting, sizes, touches, messages and dialogs.
 * Requests about modules go straight to `ViewManager`, which holds their state; the sorting here
 * shares its `maxOrder` and `maxDepth`, so loose nodes and modules stack in one sequence. Pop-ups
 * are made from templates under the UI root, and dialogs under their screen. Callbacks for a node
 * are mostly owned by that node, and so are dropped with it.
 */
#include "Game/Common/UI/ViewUtil.h"

#include "Game/Common/Config.h"
#include "Game/Common/Const/Constants.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Common/UI/Script.h"
#include "Game/Common/UI/ViewManager.h"
#include "Host/Scene/Panel.h"
#include "Host/Scene/Sorting.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/DragScroll.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"

namespace annals {
namespace {

constexpr float designWidth = 640;
constexpr float messageRise = 120;
constexpr Timing messageRising{0.75f, Ease::OutQuad};
constexpr double messageLingers = 1;
constexpr float maskAlpha = 0.38f;
constexpr int maskDepth = 999;
constexpr int shadeOrder = -100;
constexpr float shadeOverhang = 20;

} // namespace

ViewUtil::ViewUtil(Client& client)
    : client_(client)
{
}

void ViewUtil::openView(ModuleName module, bool keepCurView, Action callback)
{
    client_.viewManager.OpenView(module, keepCurView, std::move(callback));
}

void ViewUtil::gotoView(ModuleName module, bool keepCurView, Action callback)
{
    openView(module, keepCurView, std::move(callback));
}

void ViewUtil::gotoViewWhenFree(ModuleName module, Action callback)
{
    // Owned by this object, and started through `gotoView` only when no load is running, so the
    // request does not meet the check that drops it.
    client_.viewManager.whenFree(owned([=, this] { gotoView(module, false, callback); }));
}

void ViewUtil::openCurView(Action callback)
{
    // The current module may be a pop-up, and the screen under it must stay. The overlay comes back after nearly
    // every screen; focusing it again would leave the screen beneath it waiting for what it asked before.
    if (const std::optional<ModuleName> current = client_.viewManager.currentScreen())
        gotoView(*current, true, std::move(callback));
}

void ViewUtil::openLastView(Action callback)
{
    client_.viewManager.OpenLastModule(std::move(callback));
}

void ViewUtil::closeView(ModuleName module, bool openLastView)
{
    client_.viewManager.CloseModule(module, openLastView);
}

void ViewUtil::closeAllViews(bool forceAll)
{
    client_.viewManager.CloseAllModules(forceAll);
}

void ViewUtil::closeLoading()
{
    // The loading overlay is closed first, since `showNewHeros` does nothing while something else
    // holds the screen.
    closeView(ModuleName::LOAD);
    showNewHeros();
}

std::optional<ModuleName> ViewUtil::getLastModule(ModuleName module) const
{
    return client_.viewManager.GetLastModule(module);
}

std::optional<ModuleName> ViewUtil::getTopModule() const
{
    return client_.viewManager.topModule;
}

Ref<Node> ViewUtil::getUIRoot() const
{
    return client_.host.scene.uiRoot();
}

float ViewUtil::getRealHeight() const
{
    return client_.viewManager.realHeight;
}

void ViewUtil::sortLayerOrder(const Ref<Node>& obj, std::optional<LayerName> layer, bool isTemp, int addDepth)
{
    ViewManager& views = client_.viewManager;
    // Without a layer the tree keeps its own, and only its order and depth change.
    if (layer)
        SortingLayer(obj, *layer);
    if (isTemp) {
        views.SortOrderOnly(obj);
        views.SortDepthOnly(obj, {}, addDepth);
    } else {
        views.SortOrder(obj);
        views.SortDepth(obj, addDepth);
    }
    // Whatever has just been sorted may now cover the lost-connection board, so the board is
    // raised again after each sorting.
    if (boardLost)
        keepLostBoardOnTop(isTemp, addDepth);
}

void ViewUtil::keepLostBoardOnTop(bool isTemp, int addDepth)
{
    ViewManager& views = client_.viewManager;
    // The depth is raised only once others have caught up with it. A board whose highest panel is
    // at 30 stays while `maxDepth` is 29 and moves when it reaches 30, so repeated sorting does
    // not drive `maxDepth` up needlessly.
    if (GetMaxPanelDepth(boardLost) <= views.maxDepth) {
        if (isTemp)
            views.SortDepthOnly(boardLost, {}, addDepth);
        else
            views.SortDepth(boardLost, addDepth);
    }
    // This takes the order above `maxOrder` without reserving it. The next tree may get the same
    // number, which is why this line runs every time.
    views.SortOrderOnly(boardLost);
    boardLost->setLayer(CameraLayer::GameTop);
}

void ViewUtil::setAnmtSortingLayerOrder(const Ref<Node>& obj, LayerName layer, int order, bool add)
{
    for (const Ref<Panel>& panel : obj->getInChildren<Panel>(true)) {
        if (panel->node() == obj)
            continue;
        panel->sortingLayer = layer;
        // With `order` at 10 and `add` set, a panel at 3 moves to 13, and one without an order
        // counts as 0. Calling this twice with `add` therefore raises the panels twice.
        panel->sortingOrder = order + (add ? panel->sortingOrder.value_or(0) : 0);
    }
}

void ViewUtil::adaptUISize(const Ref<Node>& obj, bool resetPos, Insets delta)
{
    // The width is the fixed design width, and only the height follows the real screen. The
    // paddings and `delta` then move each edge inwards.
    const Rect screen = Rect::around({}, {designWidth, getRealHeight()});
    const Rect box{screen.left + Constants::PaddingLeft + delta.left,
        screen.bottom + Constants::PaddingBottom + delta.bottom, screen.right - Constants::PaddingRight - delta.right,
        screen.top - Constants::PaddingTop - delta.top};
    obj->setAnchors({});
    obj->setSize(box.size());
    if (!resetPos)
        return;
    obj->resetTransform();
    // Corrects for a pivot that is not in the middle. If the node's rectangle has its centre 50
    // below the pivot, the node is placed 50 higher, and the rectangle still fills the box.
    obj->setWorldPosition(box.centre() - obj->rect().centre());
}

void ViewUtil::adaptScrollViewHeight(const Ref<Node>& background, const Ref<Node>& scrollView, float delta)
{
    const float visible = getRealHeight() - Constants::PaddingTop - Constants::PaddingBottom - delta;
    // Worked out before the loop, which changes the scroll view's size. With 700 visible and a
    // scroll view of 500 the growth is 200, and a background of 560 becomes 760.
    const float growth = visible - scrollView->size().y;
    for (const Ref<Node>& node : {background, scrollView}) {
        const float top = node->rect().top;
        node->setAnchors({});
        node->setSize({node->size().x, node == scrollView ? visible : node->size().y + growth});
        // Resizing moves the top edge as well, so the node is shifted back by the difference. With
        // the pivot in the middle, growing from 500 to 700 takes the top from 250 to 350, and the
        // node moves down by 100.
        node->setPosition(node->position() + Vec2{0, top - node->rect().top});
    }
}

Action ViewUtil::withSound(const Ref<Node>& obj, Action callback, ClickSound sound)
{
    if (sound == ClickSound::Silent)
        return callback;
    // The sound comes before the callback, which may well destroy the node.
    return obj.owned([this, callback] {
        client_.simpleAudio.PlayEffect("tap");
        callback();
    });
}

void ViewUtil::AddClickEvent(const Ref<Node>& obj, Action callback, ClickSound sound)
{
    obj->getOrAdd<Collider>()->setClick(withSound(obj, std::move(callback), sound));
}

void ViewUtil::AddEventTrigger(const Ref<Node>& obj, EventConst event, Action callback, ClickSound sound)
{
    // Only clicks have a sound; for any other event `sound` has no effect.
    if (event == EventConst::onClick)
        callback = withSound(obj, std::move(callback), sound);
    obj->getOrAdd<Collider>()->addTrigger(event, std::move(callback));
}

void ViewUtil::AddButtonClickEvent(const Ref<Node>& button, Action callback)
{
    button->require<Button>()->addDelegate(withSound(button, std::move(callback), ClickSound::Tap));
}

void ViewUtil::addDragScrollView(const Ref<Node>& obj, const Ref<Node>& scrollSource)
{
    obj->add<DragScroll>()->setScrollView(scrollSource->get<ScrollView>());
}

void ViewUtil::enableDragScrollView(const Ref<Node>& obj, const Ref<Node>& scrollView)
{
    switchDragScrolls(obj, scrollView, true);
}

void ViewUtil::disableDragScrollView(const Ref<Node>& obj, const Ref<Node>& scrollView)
{
    switchDragScrolls(obj, scrollView, false);
}

void ViewUtil::switchDragScrolls(const Ref<Node>& obj, const Ref<Node>& scrollView, bool enabled)
{
    // Without a scroll view all drag components below the node are switched, otherwise only those
    // that move the given one.
    for (const Ref<DragScroll>& drag : obj->getInChildren<DragScroll>())
        if (!scrollView || drag->scrollView()->node() == scrollView)
            drag->setEnabled(enabled);
}

void ViewUtil::gameEventEnabled(bool enabled)
{
    client_.host.scene.input.setEnabled(enabled);
}

bool ViewUtil::gameEventEnabled() const
{
    return client_.host.scene.input.enabled();
}

Ref<Node> ViewUtil::popUp(std::string_view name)
{
    return instantiate(client_, name, getUIRoot());
}

void ViewUtil::showRefusal(int code)
{
    showMsg(client_.config.GetWord(code));
}

void ViewUtil::showMsg(std::string_view text)
{
    const Ref<Node> message = popUp("UI/TipsMsg");
    message->child("msg")->require<Label>()->setText(text);
    SortingLayer(message, LayerName::Top);
    // Each message goes above the one before and above all that is sorted. With `maxOrder` at 40
    // the first two get 1001 and 1002; with it at 1500 the next gets 1501. `maxOrder` itself is
    // left alone, so messages use up none of its numbers.
    tipsSortOrder_ = std::max(tipsSortOrder_, client_.viewManager.maxOrder) + 1;
    SortRendererOrder(message, tipsSortOrder_);

    message->setPosition({0, -messageRise});
    // The message rises from -120 to 120 in 0.75 seconds, stays for one more and is then
    // destroyed. Both callbacks belong to the message, so they are dropped if it goes earlier.
    client_.host.tweens.moveTo(message, {0, messageRise}, messageRising, message.owned([this, message] {
        client_.host.calls.invokeCall(messageLingers, message.owned([message] { message->destroy(); }));
    }));
}

Ref<Node> ViewUtil::showScreenMask(ScreenMaskOptions options)
{
    Ref<Node> mask = popUp("UI/ScreenMask");
    if (!options.name.empty())
        mask->setName("ScreenMask_" + options.name);
    SortingLayer(mask, LayerName::Top);
    mask->setPosition(options.position);
    mask->setScale(options.scale);
    mask->child("BG")->setAlpha(maskAlpha);
    // A fixed depth that is not entered in `maxDepth`, so later sorting takes no account of the
    // mask.
    mask->require<Panel>()->depth = maskDepth;
    if (options.tapCloses)
        AddClickEvent(mask, mask.owned([mask, onTap = options.onTap] {
            // The mask goes first, so `onTap` may put up a new one at once.
            mask->destroy();
            onTap();
        }));
    return mask;
}

Ref<Node> ViewUtil::CreateShadeView(Action onTap)
{
    Ref<Node> shade = client_.host.templates.instantiate("UI/ShadeView");
    shade->setName("ShadeView");
    // The negative order and depth put the shade behind the content of the node that it is hung
    // under.
    SortRendererOrder(shade, shadeOrder);
    SortUIPanelDepth(shade, shadeOrder);
    SortUIWidgetDepth(shade, shadeOrder);

    const ViewManager& views = client_.viewManager;
    // Larger than the screen, so that no edge shows: 640 by 960 gives 660 by 980.
    shade->child("Panel/Collider/Sprite")->setSize({views.realWidth + shadeOverhang, views.realHeight + shadeOverhang});
    AddEventTrigger(shade->child("Panel/Collider"), EventConst::onClick, std::move(onTap));
    return shade;
}

void ViewUtil::raiseAsDialog(const Ref<Node>& dialog)
{
    // The shade must hang under the dialog before the sorting, which then raises both together.
    CreateShadeView()->hangUnder(dialog);
    sortLayerOrder(dialog, LayerName::Dialog);
}

Ref<Node> ViewUtil::openDialog(std::string_view name, const Ref<Node>& screen)
{
    Ref<Node> dialog = instantiate(client_, name, screen);
    // Sorted as the template stands; nodes that the caller adds later were not part of this
    // sorting.
    raiseAsDialog(dialog);
    return dialog;
}

} // namespace annals
