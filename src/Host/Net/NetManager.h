#pragma once

#include "Host/Base/Callback.h"
#include "Host/Net/Session.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace annals {

class Clock;
class FrameReader;
class Log;
class Transport;
struct Frame;
struct GameDefine;

/// The connection to the game server. Every callback comes from `Step`, and may send, connect or disconnect.
/// Bodies are never logged.
class NetManager final : public Object {
public:
    using OnMessage = Callback<void(const Session&)>;

    NetManager(Log& log, Clock& clock, GameDefine& define, Transport& transport);
    ~NetManager();

    OnMessage onPush;
    /// A connection failed or broke, after everything received on it has been delivered. Not after `disconnect`.
    Callback<void(const std::string& message)> onLost;
    Action onConnected;
    /// The host has connected and logged in again by itself.
    Action onReconnected;
    /// Judges the reply to a login that the host repeats; a refusal is a lost connection. Unset, any reply will do.
    Callback<bool(const Session&)> acceptsLogin;

    /// Connects to the address in `GameDefine`, giving up any earlier connection or attempt and its callbacks.
    void connect(Callback<void(bool connected)> onDone = {});
    /// Drops the requests that wait for a reply, and forgets the login.
    void disconnect();
    bool connected() const { return state_ == State::Connected; }
    /// Ties a function to the connection of the moment, or the attempt to make one: once that has ended, whether
    /// lost, given up or replaced, it is never called.
    template <class Function>
    Owned<Function> whileConnected(Function function) const
    {
        return connection_.owned(std::move(function));
    }

    /// Without a connection the request is dropped and is never late: whoever ended the connection, or was told of
    /// its loss, decides whether to log in again.
    void SendData(int serviceId, std::string body, OnMessage onReply = {});
    void Step();

    /// The last request of a marked service is what `resume` repeats.
    void markLoginService(int serviceId) { loginServices_.insert(serviceId); }
    /// The application is back from the background: a connection found dead is made again instead of reported lost.
    void resume();

    /// Whether a request, even one whose owner has gone, or an attempt to connect has waited for more than a second.
    bool replyIsLate() const;
    /// The requests of the rest of this frame, and those that their replies lead to, are late only after a long wait.
    void bePatient();

private:
    enum class State { Idle, Connecting, Connected, Lost };

    struct Request {
        double sentAt;
        bool patient;
        OnMessage onReply;
    };

    void open();
    void close(State next);
    void handleOpened();
    void receive(std::string_view bytes);
    void deliver(Frame frame);
    void answer(const Request& request, const Session& reply);
    void handleClosed(const std::string& reason);
    void lose(const std::string& reason);
    void reconnect();
    void finishReconnect(const Session& loginReply);

    Log& log_;
    Clock& clock_;
    GameDefine& define_;
    Transport& transport_;

    State state_ = State::Idle;
    Lifetime connection_; ///< ends with each connection, which tells `Step` that a callback has replaced it
    std::unique_ptr<FrameReader> reader_;
    double attemptBegan_ = 0;
    Callback<void(bool)> onAttemptDone_;
    std::map<std::uint32_t, Request> requests_;
    std::uint32_t lastRequest_ = 0;
    std::optional<std::int64_t> patientFrame_;

    std::set<int> loginServices_;
    std::optional<Session> lastLogin_;
    int stepsOfResuming_ = 0;
};

} // namespace annals
