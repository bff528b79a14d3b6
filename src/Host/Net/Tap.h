#pragma once

#include "Host/Net/Transport.h"
#include "Protocol/Frame.h"

#include <deque>
#include <functional>
#include <vector>

namespace annals {

class Clock;

/// Sits on another transport, to watch the requests and to play the server or a bad network.
class Tap final : public Transport {
public:
    Tap(Transport& inner, Clock& clock);

    /// The requests since the last call, oldest first, including those that `answer` kept from the server.
    std::vector<Frame> takeSent();
    /// Delivers a push at the next poll, after any delay. False when there is no connection to deliver it on.
    bool push(int service, std::string body);
    /// The next request of a service gets this reply and does not reach the server. Several answers queue up.
    void answer(int service, std::string body);
    /// Holds back whatever the server writes from now on, keeping its order. Connecting stays prompt.
    void delay(double seconds) { delay_ = seconds; }
    /// Cuts the connection; what is still held back is lost with it.
    void drop();
    /// Sees, and may change, every whole frame from the server before it is held back: to play a hostile server.
    std::function<void(Frame&)> rewrite;

    void open(const std::string& host, int port) override;
    void close() override;
    void send(std::string_view bytes) override;
    News poll() override;

private:
    struct Held {
        double due;
        std::string bytes;
        std::optional<std::string> closed;
    };

    /// Everything that ends with a connection.
    struct Line {
        bool active = false; ///< from the attempt to connect until the client knows of the end
        bool open = false;
        FrameReader fromClient;
        FrameReader fromServer;
        std::string answered;
        std::deque<Held> held;
    };

    void forward(Frame request);
    void receive(const News& news);
    void hold(std::string bytes, std::optional<std::string> closed = {});

    Transport& inner_;
    Clock& clock_;
    double delay_ = 0;
    std::vector<Frame> sent_;
    std::vector<Frame> answers_;
    Line line_;
};

} // namespace annals
