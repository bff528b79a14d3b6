/*
 * Stands between the client and another transport and cuts the bytes of both directions into whole
 * frames. A client frame is either forwarded or matched with a prepared answer. What comes from
 * the server is queued in `line_.held` with the time it is due, and `poll` hands over what has
 * come due. `open` and `close` replace the whole of `line_`, while the delay, the prepared answers
 * and the record of requests outlive a connection.
 */
#include "Host/Net/Tap.h"

#include "Host/Services/Clock.h"

#include <algorithm>
#include <utility>

namespace annals {

Tap::Tap(Transport& inner, Clock& clock)
    : inner_(inner)
    , clock_(clock)
{
}

std::vector<Frame> Tap::takeSent()
{
    return std::exchange(sent_, {});
}

bool Tap::push(int service, std::string body)
{
    if (line_.open)
        hold(encode(Frame{service, 0, std::move(body)}));
    return line_.open;
}

void Tap::answer(int service, std::string body)
{
    answers_.push_back({service, 0, std::move(body)});
}

void Tap::drop()
{
    if (!line_.active)
        return;
    // What was already due still reaches the client, ahead of the closing queued behind it.
    std::erase_if(line_.held, [this](const Held& held) { return !clock_.reached(held.due); });
    line_.held.push_back({clock_.realtimeSinceStartup(), {}, "the connection was cut"});
    line_.open = false;
    inner_.close();
}

void Tap::open(const std::string& host, int port)
{
    line_ = {.active = true};
    inner_.open(host, port);
}

void Tap::close()
{
    line_ = {};
    inner_.close();
}

void Tap::send(std::string_view bytes)
{
    line_.fromClient.feed(bytes);
    while (auto request = line_.fromClient.next())
        forward(std::move(*request));
}

Transport::News Tap::poll()
{
    const News arrived = inner_.poll();
    receive(arrived);

    News news{.opened = arrived.opened};
    // Stops at the first entry that is not due, which keeps the order when the delay shrinks: one
    // due at 15 holds up a later one due at 11.
    while (!news.closed && !line_.held.empty() && clock_.reached(line_.held.front().due)) {
        news.bytes += line_.held.front().bytes;
        news.closed = line_.held.front().closed;
        line_.held.pop_front();
    }
    if (news.closed)
        close();
    // Like a server's, these replies do not come in the frame of their requests.
    if (!line_.answered.empty())
        hold(std::exchange(line_.answered, {}));
    return news;
}

void Tap::forward(Frame request)
{
    // The oldest answer for the service is used up, so the next request gets the next one.
    const auto answer = std::ranges::find(answers_, request.service, &Frame::service);
    if (answer == answers_.end()) {
        inner_.send(encode(request));
    } else {
        line_.answered += encode(Frame{request.service, request.request, answer->body});
        answers_.erase(answer);
    }
    sent_.push_back(std::move(request));
}

// Whole frames only, so that a push never lands inside one.
void Tap::receive(const News& news)
{
    line_.open |= news.opened;
    line_.fromServer.feed(news.bytes);
    while (auto frame = line_.fromServer.next()) {
        if (rewrite)
            rewrite(*frame);
        hold(encode(*frame));
    }

    const auto closed = line_.fromServer.broken() ? "oversized frame" : news.closed;
    if (!closed)
        return;
    // The end queues behind the frames received before it, while `push` is refused from now on.
    hold({}, closed);
    line_.fromServer = {};
    line_.open = false;
    inner_.close();
}

void Tap::hold(std::string bytes, std::optional<std::string> closed)
{
    line_.held.push_back({clock_.realtimeSinceStartup() + delay_, std::move(bytes), std::move(closed)});
}

} // namespace annals
