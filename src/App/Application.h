#pragma once

#include "App/Diagnostics.h"
#include "App/Options.h"
#include "Host/Services/Clock.h"

#include <memory>

namespace annals {

namespace standin {
class Server;
}

class AudioDevice;
class Client;
class Host;
class HttpTransport;
class Tap;
class Transport;
class WebTap;

/// One client with all that it needs to run, but for a window: its host, its transports and the embedded stand-in.
/// What keeps the game from starting is a `std::runtime_error`, from the constructor or from the first steps.
class Application {
public:
    /// What the references name must outlive the application.
    struct Surroundings {
        Log& log;
        Typeface& typeface;
        AudioDevice* audio = nullptr;
        std::int64_t startMillis = 0;
        int utcOffset = 0;
        /// The transports get their taps, and the stand-in hashes passwords cheaply.
        bool driven = false;
        /// Another application's stand-in, to play on in place of one's own.
        std::shared_ptr<standin::Server> server;
    };

    Application(const Options& options, const Surroundings& surroundings);
    ~Application();

    void step(double seconds);
    /// What the screen shows now; valid until the next call.
    const DisplayList& draw();
    /// The application is back from the background.
    void resume();
    /// Opens a module in place of the current one; the console and the loading overlay only cover that.
    void open(ModuleName module);
    /// Whether the home screen is up and nothing is loading.
    bool atHome() const;

    Host& host() { return *host_; }
    Client& client() { return *client_; }
    /// These two are null unless driven.
    Tap* tap() { return tap_.get(); }
    WebTap* webTap() { return webTap_.get(); }
    /// Null when playing on a real server.
    const std::shared_ptr<standin::Server>& server();

private:
    class ServerInTheMaking;

    void connect(const Options& options, const Surroundings& surroundings);
    void checkFirstScreen();
    void giveBackAfterClosing();

    Clock clock_; // the network's, which is needed before there is a host
    Diagnostics diagnostics_;
    std::shared_ptr<standin::Server> server_;
    std::unique_ptr<ServerInTheMaking> making_;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<Tap> tap_;
    std::unique_ptr<HttpTransport> http_;
    std::unique_ptr<WebTap> webTap_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Client> client_;

    std::optional<ModuleName> toOpen_;
    Lifetime starting_;
    std::string firstError_;
    bool drawn_ = false; ///< once, since the start
    bool tablesRead_ = false;
    std::size_t screensOpen_ = 0;
    DisplayList list_;
};

} // namespace annals
