/*
 * Keeps one framed connection to the game server and matches replies to requests by number.
 * `SendData` files the callback and sends a frame; `Step` polls the transport and passes on its
 * news in the order opened, bytes, closed. Every end of a connection goes through `close`, which
 * cancels what is tied to `connection_`, so nothing from an old connection reaches the next. The
 * last login is kept so that `reconnect` can repeat it.
 */
#include "Host/Net/NetManager.h"

#include "Host/Net/Transport.h"
#include "Host/Services/Clock.h"
#include "Host/Services/GameDefine.h"
#include "Host/Services/Log.h"
#include "Protocol/Frame.h"

#include <algorithm>

namespace annals {
namespace {

constexpr double patienceSeconds = 1;
constexpr double longPatienceSeconds = 11;
constexpr std::uint32_t pushNumber = 0;
/// A transport may need a few polls to notice what happened while the application was away.
constexpr int stepsToNoticeLoss = 5;

} // namespace

NetManager::NetManager(Log& log, Clock& clock, GameDefine& define, Transport& transport)
    : log_(log)
    , clock_(clock)
    , define_(define)
    , transport_(transport)
    , reader_(std::make_unique<FrameReader>())
{
}

NetManager::~NetManager() = default;

void NetManager::connect(Callback<void(bool)> onDone)
{
    lastLogin_.reset();
    open();
    // Stored after `open`, which clears this callback by way of `close`.
    onAttemptDone_ = std::move(onDone);
}

void NetManager::disconnect()
{
    lastLogin_.reset();
    close(State::Idle);
}

// A request that is too long or has no connection is dropped, and its `onReply` is not called.
void NetManager::SendData(int serviceId, std::string body, OnMessage onReply)
{
    if (body.size() > Frame::maxBodySize)
        return log_.error("A request of service {} is too long to send ({} bytes)", serviceId, body.size());
    if (define_.ShowNetLog)
        log_.info("Request {}, {} bytes{}", serviceId, body.size(), connected() ? "" : ", dropped: no connection");
    if (!connected())
        return;

    if (loginServices_.contains(serviceId))
        lastLogin_ = Session{serviceId, body};
    // Number 0 marks a push, so a counter that wraps round to 0 moves on to 1.
    if (++lastRequest_ == pushNumber)
        ++lastRequest_;
    requests_[lastRequest_] = {clock_.realtimeSinceStartup(), patientFrame_ == clock_.frame(), std::move(onReply)};
    transport_.send(encode(Frame{serviceId, lastRequest_, std::move(body)}));
}

void NetManager::Step()
{
    // A callback below may close or replace the connection. This owner is then dead, and the rest
    // of the old news is skipped.
    const Owner connection = connection_.owner();
    const Transport::News news = transport_.poll();
    if (news.opened)
        handleOpened();
    if (connection.alive())
        receive(news.bytes);
    if (connection.alive() && news.closed)
        handleClosed(*news.closed);
    stepsOfResuming_ = std::max(stepsOfResuming_ - 1, 0);
}

// A known loss is repaired at once. A connection that still seems open gets five steps in which a
// close leads to a reconnect instead of a loss.
void NetManager::resume()
{
    if (state_ == State::Lost && lastLogin_)
        reconnect();
    else if (connected())
        stepsOfResuming_ = stepsToNoticeLoss;
}

bool NetManager::replyIsLate() const
{
    const auto waited = [this](double since, double seconds) {
        return clock_.realtimeSinceStartup() - since > seconds + Clock::tolerance;
    };
    if (state_ == State::Connecting)
        return waited(attemptBegan_, patienceSeconds);
    // One late request is enough. Sent at 20 s, it is late after 21 s, or after 31 s if patient,
    // plus the tolerance.
    return std::ranges::any_of(requests_, [&](const auto& entry) {
        return waited(entry.second.sentAt, entry.second.patient ? longPatienceSeconds : patienceSeconds);
    });
}

void NetManager::bePatient()
{
    patientFrame_ = clock_.frame();
}

void NetManager::open()
{
    close(State::Connecting);
    attemptBegan_ = clock_.realtimeSinceStartup();
    transport_.open(define_.ServerIp, define_.ServerPort);
}

void NetManager::close(State next)
{
    transport_.close();
    state_ = next;
    // Also begins a new life, so what is tied to `connection_` from here on belongs to the next
    // state.
    connection_.cancelAll();
    *reader_ = {};
    onAttemptDone_ = {};
    requests_.clear();
    stepsOfResuming_ = 0;
}

void NetManager::handleOpened()
{
    state_ = State::Connected;
    // Tied to the connection before the callback runs: if that callback disconnects, `onConnected`
    // is not called.
    const Action announce = connection_.owned([this] { onConnected(); });
    // The login goes out before anything that the hook may send.
    std::exchange(onAttemptDone_, {})(true);
    announce();
}

void NetManager::receive(std::string_view bytes)
{
    // A callback that ends the connection empties the reader, and so ends this loop.
    reader_->feed(bytes);
    while (auto frame = reader_->next())
        deliver(std::move(*frame));

    if (reader_->broken()) {
        log_.warn("The game server announced a frame of more than {} bytes", Frame::maxBodySize);
        lose("oversized frame");
    }
}

void NetManager::deliver(Frame frame)
{
    const bool isPush = frame.request == pushNumber;
    if (define_.ShowNetLog)
        log_.info("{} {}, {} bytes", isPush ? "Push" : "Reply", frame.service, frame.body.size());

    const Session session{frame.service, std::move(frame.body)};
    if (isPush)
        onPush(session);
    else if (const auto request = requests_.extract(frame.request))
        answer(request.mapped(), session);
    else
        log_.warn("A reply of service {} answers no request", frame.service);
}

void NetManager::answer(const Request& request, const Session& reply)
{
    // Requests sent from within this reply's callback inherit its patience.
    if (request.patient)
        bePatient();
    request.onReply(reply);
}

void NetManager::handleClosed(const std::string& reason)
{
    if (reader_->midFrame())
        log_.warn("The connection ended in the middle of a frame");
    // `reconnect` sets the count back to 0, so if the new connection closes too, it is reported as
    // lost rather than tried again.
    if (stepsOfResuming_ > 0 && lastLogin_)
        reconnect();
    else
        lose(reason);
}

void NetManager::lose(const std::string& reason)
{
    // Worded before `close`, which changes the state that decides between "Lost" and "Cannot
    // reach".
    const std::string message = fmt::format(
        "{} {}:{}: {}", connected() ? "Lost" : "Cannot reach", define_.ServerIp, define_.ServerPort, reason);
    log_.info("{}", message);

    const auto onAttemptDone = onAttemptDone_;
    close(State::Lost);
    // Tied to the life that `close` has just begun. If `onAttemptDone` connects again, that life
    // ends and `onLost` is not called for the old connection.
    const Action announce = connection_.owned([this, message] { onLost(message); });
    onAttemptDone(false);
    announce();
}

// Needs `lastLogin_`, which both callers check. The login is copied into the callback, so it does
// not depend on the member later.
void NetManager::reconnect()
{
    open();
    onAttemptDone_ = owned([this, login = *lastLogin_](bool opened) {
        if (opened)
            SendData(login.serviceId, login.body, owned([this](const Session& reply) { finishReconnect(reply); }));
    });
}

void NetManager::finishReconnect(const Session& loginReply)
{
    // Without an `acceptsLogin` hook every reply counts as accepted.
    if (!acceptsLogin || acceptsLogin(loginReply))
        return onReconnected();
    // Forgotten first, so `resume` does not repeat a login that was refused.
    lastLogin_.reset();
    lose("the login was refused");
}

} // namespace annals
