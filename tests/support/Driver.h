#pragma once

#include "App/Options.h"
#include "Host/Scene/Node.h"
#include "Protocol/Records.h"
#include "Protocol/ServerID.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace annals {

namespace standin {
class Server;
}

class Application;
class Client;
class Host;
class Offscreen;

/// Plays a client without a window, on a manual clock and through real hit tests. NodePaths.h explains the paths.
/// A command that cannot be carried out throws a `std::runtime_error` that says why.
class Driver {
public:
    static constexpr double frameLength = 1. / 60;
    /// Every run begins on Wednesday 12 June 2024 at 10:00, eight hours east of Greenwich.
    static constexpr std::int64_t startMillis = 1'718'157'600'000;
    static constexpr int utcOffset = 8 * 3600;

    struct NodeInfo {
        std::string path;
        bool visible = false;
        bool tappable = false; ///< a tap at its centre would reach it, or a node below it
        std::string text;
        std::string sprite;
        Rect area;            ///< on the screen
        bool input = false;   ///< takes typing
        bool scrolls = false; ///< drags on it move a scroll view
        Ref<Node> ref;
    };

    struct Request {
        std::string service;
        std::string msg;
    };

    Driver();
    ~Driver();

    // The client's life.

    /// Runs a client up to its first screen. Without a data folder it gets a temporary one.
    void launch(Options options);
    /// Ends the client and launches it again on the same data. So is the stand-in, unless others play on it.
    void restart();
    /// Another client, with a data folder of its own, on the same stand-in. Time passes for all of them together.
    Driver& addPlayer();
    /// Taps from the title screen to the home screen, creating a role if asked.
    void enter();
    /// Opens a module in place of the current one, and waits until it has started.
    void open(ModuleName module);

    // Time.

    /// At least one frame.
    void wait(double seconds = frameLength);
    void waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition", double limit = 10);
    /// Until a node is visible.
    void waitFor(std::string_view path, double limit = 10);
    /// Until a module is open and nothing is loading.
    void waitFor(ModuleName module, double limit = 10);

    // Input. Each is followed by one frame. Places and distances are in UI units from the centre, y up.

    void tap(std::string_view path);
    void touch(Vec2 place);
    void press(std::string_view path);
    /// Moves the pointer that is being held.
    void move(Vec2 by);
    void release();
    /// Presses, moves and comes to rest before letting go, so that a list does not fly on.
    void drag(std::string_view path, Vec2 by);
    void wheel(std::string_view path, Vec2 notches);
    /// Drags the scroll view around a node, as a player would, until the node lies within it; does nothing when it
    /// does already, or when no scroll view holds it.
    void scrollTo(std::string_view path);
    /// Taps an input and replaces its text.
    void type(std::string_view path, std::string_view text);
    void back();

    // The screen.

    Ref<Node> find(std::string_view path) const;
    NodeInfo node(std::string_view path) const;
    /// Where a label's text is drawn, on the screen: what its words take of its rectangle.
    Rect textArea(std::string_view path) const;
    /// Every visible node below one, in the order of the tree.
    std::vector<NodeInfo> tree(std::string_view path = {}) const;
    /// These three are false for a node that does not exist.
    bool exists(std::string_view path) const;
    bool visible(std::string_view path) const;
    bool tappable(std::string_view path) const;
    /// The node's own text or else the first below it, such as a button's caption.
    std::string text(std::string_view path) const;
    /// Every text that shows on or below a node.
    std::vector<std::string> texts(std::string_view path = {}) const;
    std::string sprite(std::string_view path) const { return node(path).sprite; }
    /// The floating messages on show, oldest first.
    std::vector<std::string> messages() const;
    std::vector<std::string> modules() const;
    bool isOpen(ModuleName module) const;
    /// The screen, in UI units from the centre, y up: a place near an edge is `screenArea().top - 60`.
    Rect screenArea() const;
    /// Draws the screen as it is now.
    Offscreen& screen();
    void shot(const std::filesystem::path& file);
    /// Runs before each tap and release, when the screen is as the player sees it.
    std::function<void()> beforeInput = [] {};

    // The network and the log.

    /// The requests since the last call of either; `sent` gives them as "CampConfirm 1Ω2", or the bare service.
    std::vector<Request> requests();
    std::vector<std::string> sent();
    /// The error and warning lines since the last call, those of added players included.
    std::vector<std::string> errors();
    /// Followed by one frame, in which it arrives unless there is a delay.
    void push(ServerID service, const google::protobuf::Message& message);
    void push(ServerID service, std::string body);
    /// The next request of the service gets this reply and does not reach the server.
    void answer(ServerID service, const google::protobuf::Message& message);
    void answer(ServerID service, std::string body);
    /// The latency of everything from the server from now on.
    void delay(double seconds);
    void drop();

    // What lies beneath, for setting a scene or checking a result.

    Application& application() const;
    Client& client() const;
    Host& host() const;
    standin::Server& server() const;
    const std::filesystem::path& dataDir() const;

private:
    struct State;

    void boot(std::int64_t millis, std::shared_ptr<standin::Server> server);
    void step();
    void stepAlone();
    Scene& scene() const;
    Offscreen& offscreen();
    /// The node's centre, once it is certain that a touch there reaches the node.
    Vec2 aimAt(std::string_view path) const;
    /// What keeps a touch from a node; empty when nothing does.
    std::string obstacleTo(const Ref<Node>& node) const;
    NodeInfo describe(const Ref<Node>& node, std::string path) const;
    void describeBelow(const Ref<Node>& node, const std::string& path, std::vector<NodeInfo>& infos) const;

    std::unique_ptr<State> state_;
};

} // namespace annals
