/*
 * Drives a TCP socket from `poll`, without blocking the caller. `open` creates a `Connection`,
 * whose handlers for resolving and connecting run when `poll` turns the `io_context`. Once the
 * socket is open, the same `poll` writes and reads it directly. What happens gathers in `news_`
 * until it is handed over, and a connection that has been replaced can no longer report anything.
 */
#include "Host/Net/TcpTransport.h"

#include <utility>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>
#include <chrono>

namespace annals {
namespace {

using asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::seconds connectTimeout(8);
constexpr int highestPort = 65535;
constexpr std::size_t readSize = std::size_t{16} * 1024;
/// A server that never stops writing must not hold up the frame.
constexpr std::size_t mostBytesPerPoll = std::size_t{2} * 1024 * 1024;

} // namespace

struct TcpTransport::Context {
    asio::io_context io;
};

/// Shared with the handlers of its attempt to connect, which may finish after the transport has moved on.
class TcpTransport::Connection : public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(asio::io_context& io)
        : resolver_(io)
        , socket_(io)
    {
    }

    void begin(const std::string& host, int port)
    {
        if (host.empty() || port <= 0 || port > highestPort)
            return end("not a valid address");
        // The handler holds a shared pointer to its connection, so `begin` can only be called once
        // a `shared_ptr` owns the object, not from the constructor.
        resolver_.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
            [self = shared_from_this()](std::error_code error, const tcp::resolver::results_type& addresses) {
                self->handleResolved(error, addresses);
            });
    }

    void end(std::string reason)
    {
        // Only the first reason counts. The state changes before the cancelling below, so the
        // handlers which that aborts find the connection ended and cannot overwrite the reason.
        if (std::exchange(state_, State::Ended) == State::Ended)
            return;
        news_.closed = std::move(reason);
        std::error_code ignored;
        resolver_.cancel();
        socket_.close(ignored);
    }

    void send(std::string_view bytes)
    {
        if (state_ != State::Open)
            return;
        unsent_ += bytes;
        write();
    }

    News poll()
    {
        // One deadline, counted from construction, covers both resolving and connecting. The
        // timeout is reported by this same call.
        if (state_ == State::Connecting && SteadyClock::now() > deadline_)
            end("timed out");
        if (state_ == State::Open) {
            write();
            read();
        }
        return std::exchange(news_, {});
    }

private:
    enum class State { Connecting, Open, Ended };

    void handleResolved(std::error_code error, const tcp::resolver::results_type& addresses)
    {
        // A lookup may have succeeded just before `end` was called. The state is checked too,
        // since connecting would open the closed socket again.
        if (error || state_ == State::Ended)
            return end(error.message());
        asio::async_connect(
            socket_, addresses, [self = shared_from_this()](std::error_code result, const tcp::endpoint&) {
                self->handleConnected(result);
            });
    }

    void handleConnected(std::error_code error)
    {
        // Without this, `read_some` would wait for data and stall the frame.
        if (!error)
            socket_.non_blocking(true, error);
        if (error || state_ == State::Ended)
            return end(error.message());
        std::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        socket_.set_option(tcp::socket::keep_alive(true), ignored);
        state_ = State::Open;
        news_.opened = true;
    }

    /// A broken connection is left for `read` to find, after what the server wrote last.
    void write()
    {
        std::error_code error;
        // When the socket takes no more, `write_some` reports an error and zero bytes, which ends
        // the loop; the rest is tried again at the next poll.
        while (!unsent_.empty() && !error)
            unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), error));
    }

    void read()
    {
        std::array<char, readSize> buffer;
        std::error_code error;
        // The limit is checked before each read, so a poll may exceed it by less than one buffer.
        // The remainder stays in the socket for the next poll.
        while (!error && news_.bytes.size() < mostBytesPerPoll)
            news_.bytes.append(buffer.data(), socket_.read_some(asio::buffer(buffer), error));
        // `would_block` only means that nothing more has arrived yet. On a real end, the bytes
        // already read go out in the same news as the reason.
        if (error && error != asio::error::would_block)
            end(error == asio::error::eof ? "closed by the server" : error.message());
    }

    tcp::resolver resolver_;
    tcp::socket socket_;
    State state_ = State::Connecting;
    SteadyClock::time_point deadline_ = SteadyClock::now() + connectTimeout;
    std::string unsent_;
    News news_;
};

TcpTransport::TcpTransport()
    : context_(std::make_unique<Context>())
{
}

TcpTransport::~TcpTransport()
{
    close();
}

void TcpTransport::open(const std::string& host, int port)
{
    close();
    connection_ = std::make_shared<Connection>(context_->io);
    connection_->begin(host, port);
}

void TcpTransport::close()
{
    if (const auto connection = std::exchange(connection_, nullptr))
        connection->end({});
}

void TcpTransport::send(std::string_view bytes)
{
    if (connection_)
        connection_->send(bytes);
}

Transport::News TcpTransport::poll()
{
    // An `io_context` that has run out of work counts as stopped, and would run no handler until
    // restarted.
    context_->io.restart();
    context_->io.poll();
    // The handlers have run first, so a connection made just now is reported, and read from, in
    // this same call.
    return connection_ ? connection_->poll() : News();
}

} // namespace annals
