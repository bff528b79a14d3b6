#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace annals {

/// The server's end of a real socket, driven by the test itself. Nothing blocks.
class Loopback {
public:
    Loopback()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (::bind(listener_, generic, size) != 0 || ::getsockname(listener_, generic, &size) != 0)
            throw std::runtime_error("No loopback port is free");
        port_ = ntohs(address.sin_port);
    }
    Loopback(const Loopback&) = delete;

    ~Loopback()
    {
        hangUp();
        ::close(listener_);
    }

    int port() const { return port_; }
    /// Until this is called, the port refuses connections.
    void listen() { ::listen(listener_, SOMAXCONN); }

    bool accept()
    {
        if (peer_ >= 0)
            return true;
        peer_ = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
        const int on = 1;
        return peer_ >= 0 && ::setsockopt(peer_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
    }

    /// Everything that the client has written so far.
    const std::string& received()
    {
        char buffer[65536];
        for (ssize_t size; accept() && (size = ::read(peer_, buffer, sizeof buffer)) > 0;)
            received_.append(buffer, size);
        return received_;
    }

    /// Writes what the socket takes, and returns the rest.
    std::string_view write(std::string_view bytes)
    {
        return bytes.substr(std::max<ssize_t>(::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL), 0));
    }

    void hangUp()
    {
        if (peer_ >= 0)
            ::close(std::exchange(peer_, -1));
        received_.clear();
    }

private:
    int listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int peer_ = -1;
    int port_ = 0;
    std::string received_;
};

/// Repeats a step until a condition holds, for at most ten seconds of real time.
template <class Step, class Condition>
bool repeatUntil(Step step, Condition done)
{
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 10s; !done(); std::this_thread::sleep_for(1ms)) {
        if (steady_clock::now() > deadline)
            return false;
        step();
    }
    return true;
}

} // namespace annals
