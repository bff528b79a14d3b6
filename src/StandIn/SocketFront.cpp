/*
 * Serves one endpoint on two loopback ports: raw TCP for game clients, whose links and clock tick
 * run on one asio thread, and HTTP, whose connections run on a pool of threads. Both sides reach
 * the endpoint through SharedEndpoint, under its mutex. What the server writes may come from
 * either side, so a link's sink posts it to the asio thread, where it queues and goes out one
 * batch at a time. Ports are bound before a thread starts, and the web side is ended before the
 * game side.
 */
#include "StandIn/SocketFront.h"

#include "Protocol/Endpoint.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>
#include <httplib.h>

#include <malloc.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace annals::standin {
namespace {

using asio::ip::tcp;

constexpr auto loopback = "127.0.0.1";
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds tickPeriod{50};
/// A buffer that grew past this is given back once it is empty.
constexpr std::size_t keptCapacity = 64 << 10;

/// Lets the game and HTTP threads take turns at the endpoint, and keeps its clock.
class SharedEndpoint {
public:
    explicit SharedEndpoint(Endpoint& endpoint)
        : endpoint_(endpoint)
    {
    }

    // Runs the work, if there is some, then moves the endpoint's clock to the wall time, both
    // under one lock. The mutex is not recursive, so work must not call use() again: it would wait
    // for itself.
    void use(const std::function<void(Endpoint&)>& work = {})
    {
        using namespace std::chrono;
        const std::lock_guard lock(mutex_);
        if (work)
            work(endpoint_);
        endpoint_.advance(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    }

    /// The same for a web thread. They line up first, so that the game thread waits behind one of them at most.
    void useFromWeb(const std::function<void(Endpoint&)>& work)
    {
        const std::lock_guard line(webLine_);
        use(work);
    }

private:
    Endpoint& endpoint_;
    std::mutex mutex_;
    std::mutex webLine_;
};

/// One client's socket. It lives while a read or write is under way, and is used on the game thread only.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link(tcp::socket socket, SharedEndpoint& endpoint, std::size_t maxQueued)
        : socket_(std::move(socket))
        , endpoint_(endpoint)
        , maxQueued_(maxQueued)
    {
    }

    void start()
    {
        std::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        // weak_from_this() needs a shared_ptr that already owns the link, so this cannot move into
        // the constructor.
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
            // A link that is gone drops the change. Otherwise the handler owns the link until it
            // has run. waiting_ and closing_ are changed in handlers on the game thread, and so
            // need no lock.
            if (const auto link = link_.lock()) {
                asio::post(link->socket_.get_executor(), [link, change = std::move(change)] {
                    change(*link);
                    link->flush();
                });
            }
        }

        std::weak_ptr<Link> link_;
    };

    // The handler owns the link and starts the next read, so an open connection keeps its link
    // alive. An error, be it the end of the stream or the close in hangUp(), is told to the server
    // and starts no further read.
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

    // Runs after each change and after each finished write, and keeps to one async_write at a
    // time, since two at once could mix their bytes.
    void flush()
    {
        const bool drained = sending_.empty() && waiting_.empty();
        // A close waits until both strings are empty, so what was written before it still goes
        // out. sending_ counts whole until its write ends: with 8 MiB allowed, 5 being sent and 4
        // waiting make 9, and the link is cut.
        if ((closing_ && drained) || sending_.size() + waiting_.size() > maxQueued_)
            return hangUp();
        if (!sending_.empty() || waiting_.empty())
            return;

        // A write needs its buffer unchanged until it ends, so new bytes gather in waiting_. The
        // swap hands them over as one batch and gives waiting_ the emptied string.
        sending_.swap(waiting_);
        asio::async_write(
            socket_, asio::buffer(sending_), [this, alive = shared_from_this()](std::error_code error, std::size_t) {
                sending_.clear();
                if (sending_.capacity() > keptCapacity)
                    std::string().swap(sending_);
                error ? hangUp() : flush();
            });
    }

    // May run more than once for a link, so errors of close() are dropped. Closing cancels the
    // pending read, whose handler then tells the server. sending_ is left alone, because a write
    // under way may still refer to it.
    void hangUp()
    {
        std::error_code ignored;
        socket_.close(ignored);
        std::string().swap(waiting_);
    }

    tcp::socket socket_;
    SharedEndpoint& endpoint_;
    const std::size_t maxQueued_;
    std::shared_ptr<ByteSink> toServer_;
    std::array<char, 4096> received_{};
    std::string sending_;
    std::string waiting_;
    bool closing_ = false;
};

/// Web connections, each on a thread of its own. Threads are started as connections come, up to a limit, and end
/// when they have been idle for a while, giving their memory back.
class ThreadsOnDemand final : public httplib::TaskQueue {
public:
    explicit ThreadsOnDemand(std::size_t most)
        : most_(most)
    {
    }

    ~ThreadsOnDemand() override { shutdown(); }

    ThreadsOnDemand(const ThreadsOnDemand&) = delete;
    ThreadsOnDemand& operator=(const ThreadsOnDemand&) = delete;

    void enqueue(std::function<void()> job) override
    {
        const std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        reap();
        jobs_.push_back(std::move(job));
        // idle_ still counts threads that were notified but have not woken, so it is held against
        // all queued jobs: one idle thread and two jobs call for a new thread. At the limit the
        // job stays queued until a worker is free.
        if (idle_ >= jobs_.size() || workers_.size() >= most_)
            return wake_.notify_one();
        // A list does not move its elements, so the reference stays good. The new thread first
        // waits for mutex_, held here, and so begins its work after worker.thread is set.
        Worker& worker = workers_.emplace_back();
        worker.thread = std::thread([this, &worker] { work(worker); });
    }

    void shutdown() override
    {
        // Jobs queued before the stop are still run, as a worker returns only when jobs_ is empty.
        // Once stopping_ is set, enqueue() leaves workers_ alone, so the loop may give up the lock
        // between its steps. A second call finds no workers.
        std::unique_lock lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        for (Worker& worker : workers_) {
            // Joined without the lock, which the worker needs to see that it must stop.
            std::thread thread = std::move(worker.thread);
            lock.unlock();
            if (thread.joinable())
                thread.join();
            lock.lock();
        }
        workers_.clear();
    }

private:
    struct Worker {
        std::thread thread;
        bool done = false;
    };

    static constexpr std::size_t alwaysKept = 4;
    static constexpr std::chrono::seconds idleLife{10};

    void work(Worker& worker)
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            const bool woken = wake_.wait_for(lock, idleLife, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (jobs_.empty()) {
                if (stopping_)
                    return;
                // Ended threads stay in workers_ until reap(), so they are taken off: with 6
                // listed and 1 finished, 5 are live and this one may go; the next finds 4 and
                // stays.
                if (woken || workers_.size() - finished_ <= alwaysKept)
                    continue;
                // Set before the unlock, since reap() reads it under the lock. From then on the
                // entry is no longer touched here.
                worker.done = true;
                ++finished_;
                lock.unlock();
                malloc_trim(0); // what the busy threads left in the allocator's arenas
                return;
            }
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    /// Joins the threads that have ended. The lock is held; they no longer need it.
    void reap()
    {
        for (auto worker = workers_.begin(); worker != workers_.end();) {
            if (!worker->done) {
                ++worker;
                continue;
            }
            worker->thread.join();
            worker = workers_.erase(worker);
            --finished_;
        }
    }

    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::list<std::function<void()>> jobs_;
    std::list<Worker> workers_;
    std::size_t idle_ = 0;
    std::size_t finished_ = 0;
    bool stopping_ = false;
};

/// A web connection that must bring its whole request within a time and a size, however slowly it trickles.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(int socket, const SocketLimits& limits)
        : socket_(socket)
        , deadline_(Clock::now() + limits.webRequestTime)
        , writeTime_(limits.webRequestTime)
        , left_(limits.webRequestSize)
    {
    }

    bool is_readable() const override { return waitFor(POLLIN, deadline_); }
    bool is_writable() const override { return waitFor(POLLOUT, Clock::now() + writeTime_); }

    ssize_t read(char* bytes, std::size_t size) override
    {
        // Hands out buffer_ and refills it when used up, so small reads do not cost a system call
        // each. left_ counts what came from the socket: 64 KiB allow 16 full buffers of 4096, and
        // the next refill gives -1.
        if (read_ == received_) {
            if (left_ == 0 || !is_readable())
                return -1;
            const ssize_t got = ::recv(socket_, buffer_.data(), std::min(buffer_.size(), left_), 0);
            if (got <= 0)
                return got;
            left_ -= static_cast<std::size_t>(got);
            read_ = 0;
            received_ = static_cast<std::size_t>(got);
        }
        const std::size_t taken = std::min(size, received_ - read_);
        std::copy_n(buffer_.data() + read_, taken, bytes);
        read_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, std::size_t size) override
    {
        // send() may take fewer bytes than asked, and returns how many. MSG_NOSIGNAL makes a peer
        // that has gone an error instead of a SIGPIPE, which by default ends the process.
        return is_writable() ? ::send(socket_, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = loopback;
        port = 0;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = loopback;
        port = 0;
    }

    int socket() const override { return socket_; }

private:
    bool waitFor(short events, Clock::time_point deadline) const
    {
        using namespace std::chrono;
        pollfd watched{socket_, events, 0};
        // poll() takes a negative timeout as endless, so a deadline that has passed must be caught
        // before the call. Less than a whole millisecond counts as passed.
        const auto left = duration_cast<milliseconds>(deadline - Clock::now()).count();
        return left > 0 && ::poll(&watched, 1, static_cast<int>(left)) > 0 && (watched.revents & events) != 0;
    }

    const int socket_;
    // Fixed at the start and shared by all reads of the request, while each wait to write gets a
    // fresh writeTime_.
    const Clock::time_point deadline_;
    const std::chrono::milliseconds writeTime_;
    std::size_t left_;
    std::array<char, 4096> buffer_{};
    std::size_t read_ = 0;
    std::size_t received_ = 0;
};

/// The library's server, with a connection's request bounded in time and size.
class WebServer final : public httplib::Server {
public:
    explicit WebServer(const SocketLimits& limits)
        : limits_(limits)
    {
        new_task_queue = [most = limits.webThreads] { return new ThreadsOnDemand(most); };
        set_payload_max_length(limits.webRequestSize);
    }

private:
    bool process_and_close_socket(int socket) override
    {
        bool served = false;
        {
            BoundedStream stream(socket, limits_);
            bool closed = false;
            // Called once and told to close, so a connection gets one answer and then frees its
            // thread.
            served = process_request(stream, true, closed, [](httplib::Request&) {});
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    const SocketLimits limits_;
};

[[noreturn]] void failToListen(int port)
{
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", loopback, port));
}

} // namespace

struct SocketFront::Listeners {
    Listeners(Endpoint& server, const SocketLimits& bounds)
        : limits(bounds)
        , endpoint(server)
        , http(bounds)
    {
    }

    void bindGame(int port)
    {
        try {
            acceptor.open(tcp::v4());
            // Has to come before bind(). It lets a restarted server take a port whose old
            // connections are still in TIME_WAIT.
            acceptor.set_option(tcp::acceptor::reuse_address(true));
            acceptor.bind({asio::ip::make_address(loopback), static_cast<std::uint16_t>(port)});
            acceptor.listen(limits.backlog);
        } catch (const std::system_error&) {
            failToListen(port);
        }
        gamePort = acceptor.local_endpoint().port();
    }

    void bindHttp(int port)
    {
        // The library's default would let a second server share the port unnoticed.
        http.set_socket_options([this](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            httpSocket = socket;
        });
        http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // A password's hash is done between the two turns, so that others are served meanwhile.
            WebCall call;
            endpoint.useFromWeb([&](Endpoint& server) {
                // Get() handlers receive HEAD requests too. Their reply is ready at once, but goes
                // through finish so that both kinds share the second turn.
                if (request.method == "HEAD") {
                    call.finish = [head = server.head(request.target)] { return head; };
                } else {
                    call = server.call(request.target);
                }
            });
            // Runs without the lock, so it must not touch the endpoint.
            if (call.meanwhile)
                call.meanwhile();
            HttpReply reply;
            endpoint.useFromWeb([&](Endpoint&) { reply = call.finish(); });
            response.status = reply.status;
            response.set_content(reply.body, "application/json; charset=utf-8");
        });
        httpPort = port == 0 ? http.bind_to_any_port(loopback) : http.bind_to_port(loopback, port) ? port : -1;
        // The library listens with a backlog of a few, which turns away clients that come at once.
        if (httpPort < 0 || ::listen(httpSocket, limits.backlog) != 0)
            failToListen(port);
    }

    // Asks for the next connection whether or not this one worked. Nothing here keeps the link:
    // after start() its pending read does.
    void acceptNext()
    {
        acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
            if (!error)
                std::make_shared<Link>(std::move(socket), endpoint, limits.queuedBytes)->start();
            acceptNext();
        });
    }

    // Advances the clock without any work, so that time passes even when no client stirs. The
    // timer is set after the turn, so ticks cannot pile up behind a slow one.
    void tick()
    {
        endpoint.use();
        timer.expires_after(tickPeriod);
        timer.async_wait([this](std::error_code) { tick(); });
    }

    const SocketLimits limits;
    // Declared before io and so destroyed after it: handlers left in io may own links, which refer
    // to this.
    SharedEndpoint endpoint;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer timer{io};
    WebServer http;
    int gamePort = 0;
    int httpPort = 0;
    int httpSocket = -1;
    std::thread gameThread;
    std::thread httpThread;
};

SocketFront::SocketFront(Endpoint& endpoint, int gamePort, int httpPort, SocketLimits limits)
    : listeners_(std::make_unique<Listeners>(endpoint, limits))
{
    Listeners& listeners = *listeners_;
    listeners.bindGame(gamePort);
    listeners.bindHttp(httpPort);
    // io.run() returns when it has nothing to wait for, so the accept and the timer are set up
    // before its thread starts.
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
    // listen_after_bind() returns after the pool has joined its workers, so from then on the game
    // thread alone uses the endpoint. io.stop() leaves handlers unrun, so bytes still queued for
    // clients are dropped.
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
