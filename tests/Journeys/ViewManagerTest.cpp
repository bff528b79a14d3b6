/*
 * Drives a running client through opening, closing and going back between screens, then checks
 * which modules are open, their layers and shades, and which one the manager calls top. A load
 * ends on a later frame, so most tests ask for a screen, wait, and then look. Callbacks, and the
 * small controllers defined between the tests, append words to a list, and the order of that list
 * is the order in which things happened.
 */
#include "Game/Common/UI/ViewManager.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/Controler.h"
#include "Host/Scene/Panel.h"
#include "Records/Default.pb.h"
#include "support/Journey.h"

namespace annals {
namespace {

using enum ModuleName;

class Views : public Journey, public Object {
protected:
    void SetUp() override { play(); }

    ViewUtil& views() { return client().viewUtil; }
    ViewManager& manager() { return client().viewManager; }
    // The word is captured by value because the action may run frames after this call has
    // returned. Each run appends once, so a request that is dropped leaves no word and one that
    // runs twice leaves two.
    Action note(std::string word)
    {
        return owned([this, word] { notes.push_back(word); });
    }
    // Nothing is checked on the way, so the path must name an existing node that carries a Panel.
    std::optional<LayerName> layerOf(std::string_view path) { return find(path)->get<Panel>()->sortingLayer; }

    std::vector<std::string> notes;
};

TEST_F(Views, AScreenReplacesTheTopOneOnceItHasLoadedAndDropsRequestsMeanwhile)
{
    // All three requests come in one frame. The first starts a load, and while it lasts the other
    // two are dropped, not queued: their words are still absent after the wait.
    views().openView(TR, false, note("treasure"));
    views().openView(SETTING, true, note("settings"));
    views().openView(ENGINE, false, note("engine"));
    // The old screen stays until the new one has loaded, so there is no empty moment in between.
    EXPECT_THAT(modules(), ElementsAre("Main", "Com"));

    wait(0.1);
    // Main has left the list and Treasure is added at its end, which puts Com first.
    EXPECT_THAT(modules(), ElementsAre("Com", "Treasure"));
    EXPECT_THAT(notes, ElementsAre("treasure"));
    EXPECT_FALSE(exists("MainMain(Clone)"));
    // Top and current differ here: Treasure is the top screen while the Com overlay stays current.
    EXPECT_EQ(manager().topModule, TR);
    EXPECT_EQ(manager().currentModule, COM);
    EXPECT_EQ(manager().previousModule, TR);
}

TEST_F(Views, AScreenThatTheServerAsksForWaitsForALoad)
{
    views().openView(SETTING, true);
    // A plain openView at this point would be dropped, because Setting is still loading. This call
    // keeps the request and carries it out afterwards, so the one wait covers both loads.
    views().gotoViewWhenFree(TR, note("treasure"));
    wait(0.1);
    EXPECT_THAT(notes, ElementsAre("treasure"));
    EXPECT_EQ(manager().topModule, TR);
}

TEST_F(Views, OpeningAnOpenScreenOnlyRefocusesIt)
{
    const Ref<Node> home = find("MainMain(Clone)");
    views().openView(MAIN, false, note("again"));
    // There is no wait before this check: with the screen already open no load is needed, and the
    // callback runs within the call. The same node afterwards shows that nothing was rebuilt.
    EXPECT_THAT(notes, ElementsAre("again"));
    EXPECT_EQ(find("MainMain(Clone)"), home);
}

TEST_F(Views, GoingBackFollowsTheWholeHistory)
{
    open(TR);
    tap("TreasureMain(Clone)/Mode/Bottom/Panel/BtnBack");
    waitFor(MAIN);
    // Main was loaded anew on the way back, so it now stands behind Com instead of before it.
    EXPECT_THAT(modules(), ElementsAre("Com", "Main"));
    // Main was reached from Treasure, so that is its last module. WIN is not opened in this test,
    // and for it the answer is the screen now showing, Main.
    EXPECT_EQ(views().getLastModule(MAIN), TR);
    EXPECT_EQ(views().getLastModule(WIN), MAIN);
}

TEST_F(Views, OnlyTheNewestScreenHasAShadeAndADialogCoversTheOverlay)
{
    const std::string navigation = "ComMain(Clone)/Bottom/Panel2/Grid/btn01";
    EXPECT_EQ(layerOf("MainMain(Clone)"), LayerName::UI);
    EXPECT_EQ(layerOf("ComMain(Clone)"), LayerName::Broadcast);
    // The shade of the home screen is there but fully transparent, whereas the one of the settings
    // dialog below has alpha 1.
    EXPECT_EQ(find("MainMain(Clone)/ShadeView/Panel/Collider/Sprite")->alpha(), 0);

    tap("MainMain(Clone)/Mode/Top/Panel/Setting");
    waitFor(SETTING);
    EXPECT_EQ(layerOf("SettingMain(Clone)"), LayerName::Dialog);
    EXPECT_EQ(find("SettingMain(Clone)/ShadeView/Panel/Collider/Sprite")->alpha(), 1);
    EXPECT_FALSE(exists("MainMain(Clone)/ShadeView"));
    // The button belongs to Com, whose Broadcast layer gives way to the Dialog layer of the
    // settings, so a tap can't reach it until they close.
    EXPECT_FALSE(tappable(navigation));

    tap("SettingMain(Clone)/Container/closeBtn");
    // The shade is back on Main as soon as the tap returns, with no wait for a frame.
    EXPECT_TRUE(exists("MainMain(Clone)/ShadeView"));
    EXPECT_TRUE(tappable(navigation));
}

TEST_F(Views, TheThreeScreensOfPlainViewsTakeNoShadeAndLeaveTheOneBelowItsOwn)
{
    for (const ModuleName plain : {HONOR, EXPLORE, HEROSTORY}) {
        SCOPED_TRACE(nameOf(plain));
        // Main views are named after their module, as MainMain(Clone) is for Main.
        const std::string object = fmt::format("{}Main(Clone)", nameOf(plain));
        views().openView(plain, true);
        waitFor(object);
        EXPECT_FALSE(exists(object + "/ShadeView"));
        EXPECT_TRUE(exists("MainMain(Clone)/ShadeView"));
        EXPECT_EQ(layerOf(object), LayerName::UI);
        // Each screen is closed before the next opens, so that Main's shade is checked beneath one
        // plain screen at a time.
        views().closeView(plain);
        wait(0.1);
    }
}

TEST_F(Views, ClosingTheLoadingOverlayKeepsTheScreenUnderAPopUp)
{
    views().openView(SR, true);
    waitFor(SR);
    // The overlay is closed from its own open callback, the earliest moment it can be. Just the
    // overlay may go: SelectRole, opened before it, has to remain above Main.
    views().openView(LOAD, true, owned([this] { views().closeLoading(); }));
    wait(0.1);
    EXPECT_THAT(modules(), ElementsAre("Main", "Com", "SelectRole"));
}

TEST_F(Views, ClosingAllSparesTheTopViewsUnlessForcedAndOnlyHidesTheOverlay)
{
    views().openView(GM, true);
    waitFor(GM);
    // The node is held from here on, so the later checks concern this very object and not a new
    // one of the same name.
    const Ref<Node> overlay = find("ComMain(Clone)");

    views().closeAllViews();
    // GM survives the unforced call, while Main and Com leave the list. The forced call then
    // removes GM too.
    EXPECT_THAT(modules(), ElementsAre("GM"));
    views().closeAllViews(true);
    EXPECT_THAT(modules(), IsEmpty());
    EXPECT_FALSE(overlay->activeSelf());

    open(MAIN);
    // Opening Main shows the overlay again, though the test doesn't ask for Com.
    EXPECT_TRUE(overlay->activeSelf());
}

/// The treasure screen, with a controller that notes each step of its life and asks the server as it is made.
class NotingView final : public BaseView {
public:
    using BaseView::BaseView;
};

class NotingControler final : public ModuleControler<NotingView> {
public:
    using ModuleControler::ModuleControler;
    // Ties the controller to Treasure: once it is added, opening TR brings up this one.
    static constexpr auto module = TR;

    void Start() override
    {
        ModuleControler::Start();
        steps.push_back("start");
    }

    std::vector<std::string> steps;

private:
    void initListener() override
    {
        // Runs when the screen is made and not when the controller is added, since the list is
        // still empty after AddCtrl.
        steps.push_back("create");
        client.network.SendMoData<DefaultData>(
            ServerID::SysDateSyn, {}, whileOpen([this](const DefaultData&) { steps.push_back("reply"); }));
    }
};

TEST_F(Views, AScreenStartsAfterItsOpenCallbackAndBeforeTheReplyToWhatItAskedAtItsCreation)
{
    std::vector<std::string>& steps = client().moduleManager.AddCtrl<NotingControler>().steps;
    // The callback writes to the controller's own list, which puts its word in sequence with the
    // controller's steps.
    views().openView(TR, false, owned([&steps] { steps.push_back("opened"); }));
    EXPECT_THAT(steps, IsEmpty()) << "a load ends on a later frame";
    wait(0.5);
    // The request goes out at "create", yet its reply comes last, so a controller can rely on
    // Start having run before it handles the reply.
    EXPECT_THAT(steps, ElementsAre("create", "opened", "start", "reply"));
}

/// The treasure screen, noting how it gains and loses the display.
class FocusView final : public BaseView {
public:
    using BaseView::BaseView;

    void OnFocus(std::optional<ModuleName> previous) override
    {
        notes->push_back(fmt::format("focus after {}", previous ? nameOf(*previous) : "none"));
    }
    void LostFocus() override { notes->push_back("lost"); }

    // Points to the controller's list and is null until initListener sets it. Both focus methods
    // use it unchecked, so it must be set before the view first gains the display.
    std::vector<std::string>* notes = nullptr;
};

class FocusControler final : public ModuleControler<FocusView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = TR;

    std::vector<std::string> notes;

private:
    void initListener() override { view->notes = &notes; }
};

TEST_F(Views, TheScreenLosesTheDisplayAsAnotherIsAskedForAndRegainsItWhenThatCloses)
{
    std::vector<std::string>& notes = client().moduleManager.AddCtrl<FocusControler>().notes;
    open(TR);
    // Com is already open, so this starts no load and the settings request after it isn't dropped.
    // The two together cost Treasure the display just once.
    views().openView(COM, true);
    views().openView(SETTING, true);
    EXPECT_THAT(notes, ElementsAre("focus after Main", "lost")) << "before the dialog has loaded";
    EXPECT_TRUE(manager().isExistView(TR));

    waitFor(SETTING);
    views().closeView(SETTING, true);
    EXPECT_THAT(notes, ElementsAre("focus after Main", "lost", "focus after Setting"));
    EXPECT_EQ(manager().topModule, TR);
}

TEST_F(Views, GoingBackNamesWhereItLedAndClosingWhatIsNotOpenDoesNothing)
{
    views().openView(SETTING, true);
    waitFor(SETTING);
    views().openLastView(note("back"));
    // After going back, lastModule names the screen that was returned to, not the one that was
    // left.
    EXPECT_EQ(manager().lastModule, MAIN);
    EXPECT_THAT(notes, ElementsAre("back"));
    EXPECT_FALSE(manager().isExistView(SETTING));
    EXPECT_EQ(manager().topModule, MAIN);

    // Treasure isn't open here, so the list and the current module must stay as they were.
    views().closeView(TR, true);
    EXPECT_THAT(modules(), ElementsAre("Main", "Com"));
    EXPECT_EQ(manager().currentModule, COM);
}

// Gives ENGINE a controller, which it otherwise lacks, but no template for its main view.
class TemplatelessControler final : public ModuleControler<NotingView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ENGINE;
};

TEST_F(Views, AModuleWithoutATemplateIsReportedAndStillOpensSoThatLaterOnesDo)
{
    client().moduleManager.AddCtrl<TemplatelessControler>();
    expectLogged("ViewManager.InitMainAsset(),没有主视图");
    views().openView(ENGINE, false, note("engine"));
    wait(0.1);
    EXPECT_THAT(notes, ElementsAre("engine"));
    EXPECT_TRUE(manager().isExistView(ENGINE));
    EXPECT_EQ(manager().topModule, ENGINE);

    // Shows that the failed template didn't leave a load pending: if it had, this request would be
    // dropped like those in the first test.
    views().openView(TR, false, note("treasure"));
    wait(0.1);
    EXPECT_THAT(notes, ElementsAre("engine", "treasure"));
    EXPECT_FALSE(manager().isExistView(ENGINE));
    EXPECT_EQ(manager().topModule, TR);
}

TEST_F(Views, EveryModuleButTheEngineHasItsController)
{
    std::vector<std::string_view> without;
    // Casts each number from 0 up to moduleCount, so the enumerators must run from 0 without gaps.
    for (int index = 0; index < moduleCount; ++index)
        if (!client().moduleManager.GetCtrl(static_cast<ModuleName>(index)))
            without.push_back(nameOf(static_cast<ModuleName>(index)));
    EXPECT_THAT(without, ElementsAre("Engine"));
    // With Engine alone lacking a controller, moduleCount is 61. Adding a module changes the sum,
    // so this number has to change with it.
    EXPECT_EQ(moduleCount - static_cast<int>(without.size()), 60);
}

// Derives from Journey and not from Views, whose SetUp would call play() before the test could set
// the screen size.
class EveryModule : public Journey, public testing::WithParamInterface<int> {};

TEST_P(EveryModule, OpensWithoutAWarning)
{
    options.size = PixelSize{640, GetParam()};
    play();
    for (int index = 0; index < moduleCount; ++index) {
        const auto module = static_cast<ModuleName>(index);
        if (!client().moduleManager.GetCtrl(module))
            continue;
        SCOPED_TRACE(nameOf(module));
        // Each module opens over a freshly opened Main, so one screen's leftovers don't carry into
        // the next.
        client().viewUtil.closeAllViews(true);
        open(MAIN);
        client().viewUtil.openView(module, true);
        wait(0.5);
        screen();
        EXPECT_THAT(errors(), IsEmpty());
    }
}

// Runs the whole walk once per height at a width of 640, and the height becomes part of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Heights, EveryModule, testing::Values(960, 1136, 1386), testing::PrintToStringParamName());

} // namespace
} // namespace annals
