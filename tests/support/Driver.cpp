/*
 * Runs game clients inside the test program and handles them as a player would, with touches, keys
 * and the back button on nodes named by their path. `launch` must come first, since nearly
 * everything else goes through `application()`, which throws until then. Time passes in `step`,
 * one frame for each client in the group, and the waits are loops around it. Players added later
 * belong to the first driver: they start at its time, use its server and report their errors to
 * it.
 */
#include "support/Driver.h"

#include "App/Application.h"
#include "Game/Common/Client.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Base/Utf8.h"
#include "Host/Host.h"
#include "Host/Net/Tap.h"
#include "Host/Platform/Font.h"
#include "Host/Platform/Offscreen.h"
#include "Host/Scene/Collider.h"
#include "Host/Scene/Panel.h"
#include "Host/Services/LibraryLog.h"
#include "Host/Widgets/DragScroll.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/TextInput.h"
#include "Records/Mo.pb.h"
#include "support/NodePaths.h"
#include "support/TempDir.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <thread>

namespace annals {

namespace {

constexpr std::uint64_t usualSeed = 1;

/// What `enter` taps, whichever is within reach.
constexpr std::string_view wayIn[] = {
    "AnnouncePanel(Clone)/MainPanel/OkBtn",
    "SelectRoleMain(Clone)/Mode/Bottom/Panel/StartConquer",
    "EnterMain(Clone)/Mode/Bottom/Panel/BtnEnter",
    "LoginMain(Clone)/Mode/Bottom/Panel/Login",
};

// Throws std::runtime_error and never returns, so callers need no else branch after it.
template <class... Arguments>
[[noreturn]] void fail(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

// A clipping panel counts as the region it shows. Other nodes count as their own rectangle or, if
// that is empty, as the bounds of what they draw. The result is in world coordinates, as pointer
// input needs it.
Rect areaOf(const Ref<Node>& node)
{
    Rect area = node->rect();
    if (const Ref<Panel> panel = node->get<Panel>(); panel->clips)
        area = panel->clipRegion();
    else if (Visual* visual = node->get<Visual>().get(); visual && area.empty())
        area = visual->bounds();
    return node->worldTransform().bounds(area);
}

// An input without a value has no text here, whatever it may show in its place.
std::string textOf(const Ref<Node>& node)
{
    if (const Ref<TextInput> input = node->get<TextInput>())
        return input->value().empty() ? std::string() : input->shownText();
    const Ref<Label> label = node->get<Label>();
    return label ? label->text() : std::string();
}

// Parents come before their children and hidden branches are left out; `text` relies on this order
// when it takes the first entry.
void gatherTexts(const Ref<Node>& node, std::vector<std::string>& texts)
{
    if (std::string text = textOf(node); !text.empty())
        texts.push_back(std::move(text));
    for (const Ref<Node>& child : node->children())
        if (child->activeSelf())
            gatherTexts(child, texts);
}

} // namespace

// The order of the members matters: they are destroyed from the last to the first, so the log, the
// font and the temporary folder outlive the application and the screen that use them.
struct Driver::State final : Object {
    Options options;
    std::optional<TempDir> temporary;
    std::vector<std::string> errors;
    Log log;
    Font font;
    std::unique_ptr<Application> application;
    std::unique_ptr<Offscreen> screen;
    Driver* first = nullptr; ///< the driver that added this one, or itself
    std::vector<std::unique_ptr<Driver>> others;
};

Driver::Driver()
    : state_(std::make_unique<State>())
{
    state_->first = this;
    // `first` is looked up anew for each line, because `addPlayer` changes it after this
    // constructor has run.
    state_->log.listen(state_->owned([this](LogLevel level, std::string_view line) {
        if (level != LogLevel::Info)
            state_->first->state_->errors.emplace_back(line);
    }));
}

Driver::~Driver()
{
    // The clients may still write to the log as they go.
    state_->others.clear();
    state_->screen.reset();
    state_->application.reset();
}

void Driver::launch(Options options)
{
    if (state_->application)
        fail("the client has already been started");
    // The temporary folder lives as long as this driver, and its path is kept in the options, so a
    // client started again by `restart` finds its data.
    if (options.dataDir.empty())
        options.dataDir = state_->temporary.emplace().path();
    options.seed = options.seed.value_or(usualSeed);
    if (options.flags.showLog || options.flags.showNetLog)
        state_->log.printToConsole();
    state_->options = std::move(options);

    // An added player joins at the first one's present time and on its server; a driver of its own
    // begins at `startMillis` without one.
    if (Driver* first = state_->first; first != this)
        return boot(first->host().clock.nowMillis(), first->application().server());
    boot(startMillis, nullptr);
}

void Driver::restart()
{
    // With other players about, the server must survive the restart. The pointer is copied before
    // `boot` destroys the old application, which keeps the server alive meanwhile.
    const bool shared = !state_->first->state_->others.empty();
    boot(host().clock.nowMillis(), shared ? application().server() : nullptr);
}

void Driver::boot(std::int64_t millis, std::shared_ptr<standin::Server> server)
{
    // The old client is gone before the new one is built, so the two never use the data folder at
    // once. The screen is made again when it is next needed.
    state_->screen.reset();
    state_->application.reset();
    state_->application = std::make_unique<Application>(state_->options,
        Application::Surroundings{.log = state_->log,
            .typeface = state_->font,
            .startMillis = millis,
            .utcOffset = utcOffset,
            .driven = true,
            .server = std::move(server)});
    waitUntil([this] { return !client().viewManager.changeing; }, "the first screen");
    step();
}

Driver& Driver::addPlayer()
{
    // Called on an added player, this still adds to the first driver, so there is one flat list
    // that `step` can walk.
    Driver& first = *state_->first;
    Options options = first.state_->options;
    // An empty folder name makes `launch` create a separate temporary one, so players do not share
    // saved data.
    options.dataDir.clear();
    // With the usual seed 1 the added players get 2, 3 and so on. The first driver must have been
    // launched, as that is what fills in its seed.
    options.seed = *options.seed + first.state_->others.size() + 1;

    Driver& other = *first.state_->others.emplace_back(std::make_unique<Driver>());
    // Must be set before `launch`, which tells by it whether to join a running server.
    other.state_->first = &first;
    other.launch(std::move(options));
    return other;
}

void Driver::enter()
{
    constexpr double limit = 30;
    constexpr double glance = 0.1; // for the server list and the announcement to appear
    // Holds the node and not its path, so a new button under an old path can be tapped again.
    Ref<Node> lastTapped;
    // This condition also acts: each time it is asked, it taps the first button of `wayIn` that is
    // within reach and was not the last one tapped.
    const auto arrived = [&] {
        if (application().atHome())
            return true;
        const auto* next = std::ranges::find_if(wayIn, [this](std::string_view path) { return tappable(path); });
        // A second tap on the same button would start its request anew.
        if (next != std::end(wayIn) && find(*next) != lastTapped) {
            lastTapped = find(*next);
            tap(*next);
            wait(glance);
        }
        return false;
    };
    waitUntil(arrived, "the home screen", limit);

    // The home screen starts, and the replies to its first requests arrive.
    constexpr double settling = 0.1;
    wait(settling);
}

void Driver::open(ModuleName module)
{
    // A change of screens may still be under way, and has to end before the next module is asked
    // for.
    waitUntil([this] { return !client().viewManager.changeing; }, "the end of loading");
    application().open(module);
    waitFor(module, 1);
    step();
}

void Driver::wait(double seconds)
{
    // At least one frame passes, even for 0 seconds.
    for (long frames = std::max(1L, std::lround(seconds / frameLength)); frames > 0; --frames)
        step();
}

void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what, double limit)
{
    const double end = host().clock.realtimeSinceStartup() + limit;
    // The condition is asked before the first step, so one that already holds costs no time. The
    // limit is read from the host's clock.
    while (!condition()) {
        if (host().clock.reached(end))
            fail("waited {} s in vain for {}; open modules: [{}]; messages: [{}]", limit, what,
                fmt::join(modules(), ", "), fmt::join(messages(), ", "));
        step();
    }
}

void Driver::waitFor(std::string_view path, double limit)
{
    waitUntil([&] { return visible(path); }, path, limit);
}

void Driver::waitFor(ModuleName module, double limit)
{
    // The module may be listed while its screen is still changing, so both are awaited.
    waitUntil([&] { return isOpen(module) && !client().viewManager.changeing; },
        fmt::format("the module {}", nameOf(module)), limit);
}

void Driver::step()
{
    // Whichever driver is stepped, the whole group moves by one frame, so the clients' clocks stay
    // together.
    state_->first->stepAlone();
    for (const auto& other : state_->first->state_->others)
        other->stepAlone();
    // A real server lives in real time.
    if (!state_->options.embedsServer)
        std::this_thread::sleep_for(std::chrono::duration<double>(frameLength));
}

void Driver::stepAlone()
{
    application().step(frameLength);
    if (state_->options.drawsEveryFrame)
        offscreen().drawFrame(application().draw());
}

void Driver::tap(std::string_view path)
{
    touch(aimAt(path));
}

void Driver::touch(Vec2 place)
{
    if (!screenArea().contains(place))
        fail("({}, {}) is off the screen", place.x, place.y);
    beforeInput();
    // Down and up fall within one frame. `press` and `release` spread them over several, for
    // holding and dragging.
    scene().input.pointerDown(place);
    scene().input.pointerUp(place);
    step();
}

void Driver::press(std::string_view path)
{
    scene().input.pointerDown(aimAt(path));
    step();
}

void Driver::move(Vec2 by)
{
    scene().input.pointerMove(scene().input.position() + by);
    step();
}

void Driver::release()
{
    beforeInput();
    scene().input.pointerUp(scene().input.position());
    step();
}

void Driver::drag(std::string_view path, Vec2 by)
{
    constexpr int moves = 8;
    constexpr double rest = 0.2;
    press(path);
    const Vec2 origin = scene().input.position();
    // Each goal is reckoned from the origin, so rounding does not add up: a drag by 80 aims at 10,
    // 20 and so on up to 80.
    for (int done = 1; done <= moves; ++done)
        move(origin + by * (float(done) / moves) - scene().input.position());
    // The pointer rests before it lets go, so that the drag does not end in motion.
    wait(rest);
    release();
}

void Driver::scrollTo(std::string_view path)
{
    constexpr int drags = 12;
    constexpr float thumbReach = 0.4f; // of the view's size, in one drag
    constexpr float slack = 1;
    constexpr double settle = 0.5;
    // The nearest scroll view above the node is the one to move; without one there is nothing to
    // scroll.
    Ref<Node> view = find(path)->parent();
    while (view && !view->get<ScrollView>())
        view = view->parent();
    if (!view)
        return;
    const std::string viewPath = pathTo(view);
    // How far the content must move for the node to lie within the view, or for its middle to, when it is larger.
    const auto missing = [&] {
        const Rect shown = areaOf(view).grown(slack);
        const Rect area = areaOf(find(path));
        // With 0 to 100 shown, a node from 120 to 150 needs -50 and one from -30 to 10 needs +30.
        // One from 50 to 250 is too large to fit, so its middle is brought to the view's middle:
        // -100.
        const auto along = [](float low, float high, float shownLow, float shownHigh) {
            if (high - low > shownHigh - shownLow)
                return (shownLow + shownHigh - low - high) / 2;
            return low < shownLow ? shownLow - low : high > shownHigh ? shownHigh - high : 0.f;
        };
        return view->get<ScrollView>()->alongAxes({along(area.left, area.right, shown.left, shown.right),
            along(area.bottom, area.top, shown.bottom, shown.top)});
    };
    // What is missing is measured again after each drag, because the content need not follow the
    // pointer exactly.
    for (int done = 0; done < drags && missing() != Vec2{}; ++done) {
        const Vec2 wanted = missing();
        // A drag starts at the view's centre, half its size from the edge, so 0.4 of the size
        // keeps the pointer inside. In a view 500 high, 450 would be covered as 200, 200 and 50.
        const Vec2 reach = areaOf(view).size() * thumbReach;
        drag(viewPath, {std::clamp(wanted.x, -reach.x, reach.x), std::clamp(wanted.y, -reach.y, reach.y)});
        wait(settle);
    }
    // Reached with a remainder when the drags ran out or the content would not go further.
    if (const Vec2 left = missing(); left != Vec2{})
        fail("\"{}\" cannot be scrolled into view: {} by {} short of it", path, viewPath, std::hypot(left.x, left.y));
}

void Driver::wheel(std::string_view path, Vec2 notches)
{
    scene().input.wheel(aimAt(path), notches);
    step();
}

void Driver::type(std::string_view path, std::string_view text)
{
    const Ref<TextInput> field = find(path)->get<TextInput>();
    if (!field)
        fail("\"{}\" is no input", path);
    // The tap gives the field the focus; the keys and the text below go to the scene's input and
    // not to a named field.
    tap(path);
    Input& input = scene().input;
    input.key(EditKey::End);
    // Takes away the old value one character at a time from its end. The count is of characters,
    // not bytes: "甲乙" needs two strokes, not six.
    for (std::size_t left = utf8::length(field->value()); left > 0; --left)
        input.key(EditKey::Backspace);
    input.text(text);
    step();
}

void Driver::back()
{
    scene().input.pressBack();
    step();
}

Vec2 Driver::aimAt(std::string_view path) const
{
    const Ref<Node> target = find(path);
    if (const std::string obstacle = obstacleTo(target); !obstacle.empty())
        fail("\"{}\" cannot be touched: {}", path, obstacle);
    return areaOf(target).centre();
}

Rect Driver::screenArea() const
{
    return Rect::around({}, scene().screenSize());
}

// Gives the reason why a touch on the node would not reach it, or an empty string if it would.
// Only the centre is tried, since that is where `aimAt` points.
std::string Driver::obstacleTo(const Ref<Node>& node) const
{
    if (!node->activeInHierarchy())
        return "it is hidden";
    if (!scene().input.enabled())
        return "input is switched off";
    const Vec2 centre = areaOf(node).centre();
    if (!screenArea().contains(centre))
        return fmt::format("its centre ({}, {}) is off the screen", centre.x, centre.y);
    const Ref<Node> taker = scene().hitTest(centre);
    if (!taker)
        return "nothing takes a touch there; it may be disabled, clipped away or without a collider";
    // A child may take the touch for its parent, as when a button's collider sits on a node below
    // it.
    return taker->isWithin(node) ? std::string() : fmt::format("\"{}\" takes the touch", pathTo(taker));
}

Ref<Node> Driver::find(std::string_view path) const
{
    Ref<Node> found = nodeAt(scene().uiRoot(), path);
    // Throws with an explanation, so callers can use the result without testing it.
    if (!found)
        fail("{}", whyMissing(scene().uiRoot(), path));
    return found;
}

Rect Driver::textArea(std::string_view path) const
{
    const Ref<Node> found = find(path);
    const Ref<Label> label = found->get<Label>();
    if (!label)
        fail("{} is no label", path);
    // The extent of the text itself, which can differ from the node's rectangle that `areaOf`
    // starts from.
    return found->worldTransform().bounds(label->bounds());
}

Driver::NodeInfo Driver::node(std::string_view path) const
{
    const Ref<Node> found = find(path);
    return describe(found, pathTo(found));
}

std::vector<Driver::NodeInfo> Driver::tree(std::string_view path) const
{
    const Ref<Node> top = find(path);
    std::vector<NodeInfo> infos;
    // The top node itself is not in the list, only what is showing below it.
    describeBelow(top, pathTo(top), infos);
    return infos;
}

Driver::NodeInfo Driver::describe(const Ref<Node>& node, std::string path) const
{
    // Nodes without a collider at or below them cannot take a touch, so they are spared the hit
    // test.
    const bool takesTouches = !node->getInChildren<Collider>().empty();
    return {std::move(path), node->activeInHierarchy(), takesTouches && obstacleTo(node).empty(), textOf(node),
        node->get<Sprite>()->spriteName(), areaOf(node), bool(node->get<TextInput>()),
        node->get<ScrollView>() || node->get<DragScroll>(), node};
}

void Driver::describeBelow(const Ref<Node>& node, const std::string& path, std::vector<NodeInfo>& infos) const
{
    for (const Ref<Node>& child : node->children()) {
        if (!child->activeInHierarchy())
            continue;
        // The root's path is empty, and must not leave a slash in front.
        const std::string childPath = path.empty() ? stepTo(child) : path + "/" + stepTo(child);
        infos.push_back(describe(child, childPath));
        describeBelow(child, childPath, infos);
    }
}

bool Driver::exists(std::string_view path) const
{
    // Goes by `nodeAt` and not `find`, so a missing node gives false and no exception.
    return static_cast<bool>(nodeAt(scene().uiRoot(), path));
}

bool Driver::visible(std::string_view path) const
{
    return nodeAt(scene().uiRoot(), path)->activeInHierarchy();
}

bool Driver::tappable(std::string_view path) const
{
    return obstacleTo(nodeAt(scene().uiRoot(), path)).empty();
}

std::string Driver::text(std::string_view path) const
{
    const Ref<Node> found = find(path);
    // A node with a text of its own answers with that, even if it is empty; others answer with the
    // first text found below them.
    if (found->get<Label>() || found->get<TextInput>())
        return textOf(found);
    const std::vector<std::string> below = texts(path);
    return below.empty() ? std::string() : below.front();
}

std::vector<std::string> Driver::texts(std::string_view path) const
{
    std::vector<std::string> found;
    gatherTexts(find(path), found);
    return found;
}

std::vector<std::string> Driver::messages() const
{
    std::vector<std::string> found;
    for (const Ref<Node>& child : scene().uiRoot()->children())
        if (child->name() == "TipsMsg(Clone)")
            found.push_back(textOf(child->find("msg")));
    return found;
}

std::vector<std::string> Driver::modules() const
{
    std::vector<std::string> names;
    for (const ModuleName module : client().viewManager.viewQueue)
        names.emplace_back(nameOf(module));
    return names;
}

bool Driver::isOpen(ModuleName module) const
{
    return client().viewManager.isExistView(module);
}

Offscreen& Driver::offscreen()
{
    const Vec2 size = scene().screenSize();
    // Made on first use and kept until the next `boot`, as its size is taken from the scene.
    if (!state_->screen)
        state_->screen = std::make_unique<Offscreen>(
            state_->font, state_->log, size, state_->options.size.value_or(PixelSize::holding(size)));
    return *state_->screen;
}

Offscreen& Driver::screen()
{
    // Draws anew, so the picture shows the present state even if the single frames are not drawn.
    offscreen().draw(application().draw());
    return offscreen();
}

void Driver::shot(const std::filesystem::path& file)
{
    screen().savePng(file);
}

std::vector<Driver::Request> Driver::requests()
{
    const LibraryLogRoute route(state_->log);
    std::vector<Request> found;
    // Takes the requests out of the tap, so each is reported once; `sent` uses them up in the same
    // way.
    for (const Frame& frame : application().tap()->takeSent()) {
        MoData data;
        // The result is ignored on purpose: a request whose body is of another kind is still
        // listed, with whatever message could be read.
        data.ParsePartialFromString(frame.body);
        const std::string_view name = nameOf(ServerID(frame.service));
        // A service without a name is given by its number.
        found.push_back({name.empty() ? std::to_string(frame.service) : std::string(name), data.msg()});
    }
    return found;
}

std::vector<std::string> Driver::sent()
{
    std::vector<std::string> lines;
    for (const auto& [service, msg] : requests())
        lines.push_back(msg.empty() ? service : fmt::format("{} {}", service, msg));
    return lines;
}

std::vector<std::string> Driver::errors()
{
    // Empties the list shared by the group, so the next call gives only newer errors.
    return std::exchange(state_->first->state_->errors, {});
}

void Driver::push(ServerID service, const google::protobuf::Message& message)
{
    // Partial serializing lets a test send a record whose required fields are not all set.
    push(service, message.SerializePartialAsString());
}

void Driver::push(ServerID service, std::string body)
{
    if (!application().tap()->push(int(service), std::move(body)))
        fail("there is no connection to push {} on", nameOf(service));
    // One frame passes so that the client can take in the push. `answer` only hands its body to
    // the tap and lets no time pass.
    step();
}

void Driver::answer(ServerID service, const google::protobuf::Message& message)
{
    answer(service, message.SerializePartialAsString());
}

void Driver::answer(ServerID service, std::string body)
{
    application().tap()->answer(int(service), std::move(body));
}

void Driver::delay(double seconds)
{
    application().tap()->delay(seconds);
}

void Driver::drop()
{
    application().tap()->drop();
    step();
}

Application& Driver::application() const
{
    if (!state_->application)
        fail("the client has not been started");
    return *state_->application;
}

Client& Driver::client() const
{
    return application().client();
}

Host& Driver::host() const
{
    return application().host();
}

Scene& Driver::scene() const
{
    return host().scene;
}

standin::Server& Driver::server() const
{
    // Without an embedded server there is nothing to refer to, so this throws.
    if (!application().server())
        fail("no stand-in is embedded");
    return *application().server();
}

const std::filesystem::path& Driver::dataDir() const
{
    // This is the temporary folder if `launch` was given none.
    return state_->options.dataDir;
}

} // namespace annals
