#include "App/Application.h"

#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/GameManager.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Game/Features.h"
#include "Host/Host.h"
#include "Host/Net/CurlTransport.h"
#include "Host/Net/MemoryHttp.h"
#include "Host/Net/MemoryTransport.h"
#include "Host/Net/Tap.h"
#include "Host/Net/TcpTransport.h"
#include "Host/Net/WebTap.h"
#include "Host/Services/LibraryLog.h"
#include "StandIn/Server.h"

#include <malloc.h>
#include <unistd.h>

#include <future>

namespace annals {

namespace {

constexpr std::string_view devicePlatform = "linux";

/// Pictures come and go in large blocks. Handing each back to the system as it goes keeps a long game's memory from
/// creeping up to that of its busiest moment, as the allocator's own rule for large blocks would let it.
void returnLargeBlocks()
{
    constexpr int large = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, large);
}

/// Empty, so that the game goes on without saving, when the folder cannot be written.
std::filesystem::path saveFolder(const std::filesystem::path& dataDir, Log& log)
{
    std::error_code problem;
    create_directories(dataDir, problem);
    if (!problem && ::access(dataDir.c_str(), W_OK) == 0)
        return dataDir;
    log.warn("The data folder {} cannot be written: nothing will be saved", dataDir.string());
    return {};
}

/// A damaged save is kept beside, with its log, and the game starts afresh.
void setAside(const std::filesystem::path& save, std::string_view damage, Log& log)
{
    std::error_code problem;
    const std::string aside = save.string() + ".damaged";
    std::filesystem::rename(save, aside, problem);
    for (const char* part : {"-wal", "-shm"})
        std::filesystem::rename(save.string() + part, aside + part, problem);
    log.warn("{}; it is kept as {} and the server's save starts afresh", damage, aside);
}

standin::Options serverSettings(const Options& options, const Application::Surroundings& surroundings)
{
    Log& log = surroundings.log;
    return {
        .assetsDir = options.assetDir,
        .dataDir = saveFolder(options.dataDir, log),
        .preset = options.preset,
        .seed = options.seed.value_or(0),
        .startTime = surroundings.startMillis,
        .utcOffset = surroundings.utcOffset,
        .cheapHashing = surroundings.driven,
        .onFault = [&log](std::string_view fault) { log.error("Stand-in server: {}", fault); },
    };
}

} // namespace

/// The embedded stand-in, made on a thread of its own while the host, the client and the first screen are made;
/// what first needs it waits for it. A damaged save is set aside on the game's own thread, and the stand-in made
/// afresh there.
class Application::ServerInTheMaking final : public Endpoint {
public:
    ServerInTheMaking(standin::Options settings, Log& log)
        : settings_(std::move(settings))
        , log_(log)
        , making_(std::async(std::launch::async, [this] { return std::make_shared<standin::Server>(settings_); }))
    {
    }

    /// Made, so that asking for it would not wait.
    bool ready() const { return server_ || making_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    const std::shared_ptr<standin::Server>& server()
    {
        if (server_)
            return server_;
        try {
            server_ = making_.get();
        } catch (const standin::DamagedSave& damage) {
            setAside(standin::saveFile(settings_), damage.what(), log_);
            server_ = std::make_shared<standin::Server>(settings_);
        }
        return server_;
    }

    std::shared_ptr<ByteSink> accept(std::shared_ptr<ByteSink> toClient) override
    {
        return server()->accept(std::move(toClient));
    }
    HttpReply get(std::string_view target) override { return server()->get(target); }
    HttpReply head(std::string_view target) override { return server()->head(target); }
    void advance(std::int64_t now) override { server()->advance(now); }

private:
    const standin::Options settings_;
    Log& log_;
    std::future<std::shared_ptr<standin::Server>> making_;
    std::shared_ptr<standin::Server> server_;
};

Application::Application(const Options& options, const Surroundings& surroundings)
    : clock_(surroundings.startMillis, surroundings.utcOffset)
    , diagnostics_(surroundings.log, surroundings.typeface, options.screenSize())
    , toOpen_(options.open)
{
    returnLargeBlocks();
    const LibraryLogRoute route(surroundings.log);
    surroundings.log.listen(starting_.owned([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && firstError_.empty())
            firstError_ = line;
    }));
    connect(options, surroundings);
    host_ = std::make_unique<Host>(Host::Setup{
        .log = surroundings.log,
        .typeface = surroundings.typeface,
        .transport = tap_ ? *tap_ : *transport_,
        .http = webTap_ ? *webTap_ : *http_,
        .audio = surroundings.audio,
        .dataDir = options.dataDir,
        .assetDir = options.assetDir,
        .screenSize = options.screenSize(),
        .seed = options.seed.value_or(0),
        .startMillis = surroundings.startMillis,
        .utcOffset = surroundings.utcOffset,
    });
    client_ = std::make_unique<Client>(*host_, options.flags);
    client_->gameManager.Start();
    client_->gameManager.OnInitOK(devicePlatform, installFeatures);
    // Start-up seeds chance from the clock; a seed that was asked for holds over that, so that a run can be repeated.
    if (options.seed)
        host_->random.seed(*options.seed);
}

Application::~Application() = default;

void Application::connect(const Options& options, const Surroundings& surroundings)
{
    if (options.embedsServer) {
        Endpoint* server = surroundings.server.get();
        if (server) {
            server_ = surroundings.server;
        } else {
            making_ = std::make_unique<ServerInTheMaking>(serverSettings(options, surroundings), surroundings.log);
            server = making_.get();
        }
        transport_ = std::make_unique<MemoryTransport>(*server);
        http_ = std::make_unique<MemoryHttp>(*server);
    } else {
        transport_ = std::make_unique<TcpTransport>();
        http_ = std::make_unique<CurlTransport>();
    }
    if (surroundings.driven) {
        tap_ = std::make_unique<Tap>(*transport_, clock_);
        webTap_ = std::make_unique<WebTap>(*http_);
    }
}

void Application::step(double seconds)
{
    const LibraryLogRoute route(host_->log);
    clock_.advance(seconds);
    diagnostics_.countFrame(seconds);
    // Until the first screen is drawn the stand-in is left to be made, unless something has needed it already.
    if (drawn_ || (making_ && making_->ready()))
        server();
    if (server_)
        server_->advance(clock_.nowMillis());
    if (toOpen_ && atHome())
        open(*std::exchange(toOpen_, std::nullopt));
    host_->step(seconds, [this] { client_->gameManager.Update(); });
    checkFirstScreen();
    giveBackAfterClosing();
    // The first screen is shown before the tables are all read; one that cannot be read stops the game here.
    if (drawn_ && !std::exchange(tablesRead_, true))
        client_->config.awaitAll();
}

/// What a screen held goes as it closes, in pieces among those of what stays; the pages that they leave free go back
/// to the system, which the allocator does by itself only for those at the end of its heap.
void Application::giveBackAfterClosing()
{
    const std::size_t open = client_->viewManager.viewQueue.size();
    if (open < std::exchange(screensOpen_, open))
        malloc_trim(0);
}

/// Later errors leave a game to play; one that takes the first screen away would leave an empty window.
void Application::checkFirstScreen()
{
    const ViewManager& views = client_->viewManager;
    if (views.changeing)
        return;
    starting_.cancelAll();
    if (const std::string error = std::exchange(firstError_, {}); !error.empty() && views.viewQueue.empty())
        throw std::runtime_error(error);
}

const DisplayList& Application::draw()
{
    host_->scene.draw(list_);
    diagnostics_.draw(list_, host_->gameDefine);
    drawn_ = true;
    return list_;
}

const std::shared_ptr<standin::Server>& Application::server()
{
    if (making_ && !server_)
        server_ = making_->server();
    return server_;
}

void Application::resume()
{
    host_->net.resume();
}

void Application::open(ModuleName module)
{
    client_->viewUtil.openView(module, module == ModuleName::GM || module == ModuleName::LOAD);
}

bool Application::atHome() const
{
    const ViewManager& views = client_->viewManager;
    return !views.changeing && views.isExistView(ModuleName::MAIN) && !views.isExistView(ModuleName::ENTER);
}

} // namespace annals
