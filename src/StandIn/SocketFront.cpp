#include "StandIn/SocketFront.h"

#include "Protocol/Endpoint.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include <array>
#include <mutex>
#include <thread>

namespace annals::standin {
namespace {

using asio::ip::tcp;

constexpr auto loopback = "127.0.0.1";
constexpr std::chrono::milliseconds tickPeriod{50};
constexpr std::size_t maxBacklog = 16 << 20;

/// Lets the game and HTTP threads take turns at the endpoint, and keeps its clock.
class SharedEndpoint {
public:
    explicit SharedEndpoint(Endpoint& endpoint)
        : endpoint_(endpoint)
    {
    }

    void use(const std::function<void(Endpoint&)>& work = {})
    {
        using namespace std::chrono;
        const std::lock_guard lock(mutex_);
        if (work)
            work(endpoint_);
        endpoint_.advance(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    }

private:
    Endpoint& endpoint_;
    std::mutex mutex_;
};

/// One client's socket. It lives while a read or write is under way, and is used on the game thread only.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(tcp::socket socket, SharedEndpoint& endpoint)
        : socket_(std::move(socket))
        , endpoint_(endpoint)
    {
    }

    void start()
    {
        std::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        endpoint_.use(
            [this](Endpoint& server) { toServer_ = server.accept(std::make_shared<Sink>(weak_from_this())); });
        read();
    }

private:
    /// What the server writes to, from either thread.
    class Sink final : public ByteSink {
    public:
        explicit Sink(std::weak_ptr<Link> link)
            : link_(std::move(link))
        {
        }

        void write(std::string_view bytes) override
        {
            post([bytes = std::string(bytes)](Link& link) { link.waiting_ += bytes; });
        }

        void close() override
        {
            post([](Link& link) { link.closing_ = true; });
        }

    private:
        void post(std::function<void(Link&)> change)
        {
            if (const auto link = link_.lock()) {
                asio::post(link->socket_.get_executor(), [link, change = std::move(change)] {
                    change(*link);
                    link->flush();
                });
            }
        }

        std::weak_ptr<Link> link_;
    };

    void read()
    {
        socket_.async_read_some(
            asio::buffer(received_), [this, alive = shared_from_this()](std::error_code error, std::size_t size) {
                endpoint_.use([&](Endpoint&) {
                    error ? toServer_->close() : toServer_->write({received_.data(), size});
                });
                if (!error)
                    read();
            });
    }

    void flush()
    {
        const bool drained = sending_.empty() && waiting_.empty();
        if ((closing_ && drained) || waiting_.size() > maxBacklog)
            return hangUp();
        if (!sending_.empty() || waiting_.empty())
            return;

        sending_.swap(waiting_);
        asio::async_write(
            socket_, asio::buffer(sending_), [this, alive = shared_from_this()](std::error_code error, std::size_t) {
                sending_.clear();
                error ? hangUp() : flush();
            });
    }

    void hangUp()
    {
        std::error_code ignored;
        socket_.close(ignored);
    }

    tcp::socket socket_;
    SharedEndpoint& endpoint_;
    std::shared_ptr<ByteSink> toServer_;
    std::array<char, 4096> received_{};
    std::string sending_;
    std::string waiting_;
    bool closing_ = false;
};

[[noreturn]] void failToListen(int port)
{
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", loopback, port));
}

} // namespace

struct SocketFront::Listeners {
    explicit Listeners(Endpoint& server)
        : endpoint(server)
    {
    }

    void bindGame(int port)
    {
        try {
            acceptor = tcp::acceptor(io, {asio::ip::make_address(loopback), static_cast<std::uint16_t>(port)});
        } catch (const std::system_error&) {
            failToListen(port);
        }
        gamePort = acceptor.local_endpoint().port();
    }

    void bindHttp(int port)
    {
        // The library's default would let a second server share the port unnoticed.
        http.set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        http.set_keep_alive_max_count(1);
        http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            endpoint.use([&](Endpoint& server) {
                const HttpReply reply =
                    request.method == "HEAD" ? server.head(request.target) : server.get(request.target);
                response.status = reply.status;
                response.set_content(reply.body, "application/json; charset=utf-8");
            });
        });
        httpPort = port == 0 ? http.bind_to_any_port(loopback) : http.bind_to_port(loopback, port) ? port : -1;
        if (httpPort < 0)
            failToListen(port);
    }

    void acceptNext()
    {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error)
                std::make_shared<Link>(std::move(socket), endpoint)->start();
            acceptNext();
        });
    }

    void tick()
    {
        endpoint.use();
        timer.expires_after(tickPeriod);
        timer.async_wait([this](std::error_code) { tick(); });
    }

    SharedEndpoint endpoint;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer timer{io};
    httplib::Server http;
    int gamePort = 0;
    int httpPort = 0;
    std::thread gameThread;
    std::thread httpThread;
};

SocketFront::SocketFront(Endpoint& endpoint, int gamePort, int httpPort)
    : listeners_(std::make_unique<Listeners>(endpoint))
{
    Listeners& listeners = *listeners_;
    listeners.bindGame(gamePort);
    listeners.bindHttp(httpPort);
    listeners.acceptNext();
    listeners.tick();
    listeners.gameThread = std::thread([&listeners] { listeners.io.run(); });
    listeners.httpThread = std::thread([&listeners] { listeners.http.listen_after_bind(); });
    // The HTTP server ignores a stop that comes before it runs.
    while (!listeners.http.is_running())
        std::this_thread::yield();
}

SocketFront::~SocketFront()
{
    listeners_->http.stop();
    listeners_->httpThread.join();
    listeners_->io.stop();
    listeners_->gameThread.join();
}

int SocketFront::gamePort() const
{
    return listeners_->gamePort;
}

int SocketFront::httpPort() const
{
    return listeners_->httpPort;
}

} // namespace annals::standin
