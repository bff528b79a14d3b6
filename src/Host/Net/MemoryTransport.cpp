/*
 * Joins two byte sinks into a connection: `toServer_` carries what is sent, and the shared `Inbox`
 * gathers what the server writes until `poll` takes it.
 */
#include "Host/Net/MemoryTransport.h"

#include "Protocol/Endpoint.h"

#include <utility>

namespace annals {

class MemoryTransport::Inbox final : public ByteSink {
public:
    void write(std::string_view bytes) override
    {
        if (!closed_)
            news_.bytes += bytes;
    }

    void close() override
    {
        if (!std::exchange(closed_, true))
            news_.closed = "closed by the server";
    }

    News take() { return std::exchange(news_, {}); }

private:
    // A new inbox starts with the news that the connection has opened.
    News news_{.opened = true};
    bool closed_ = false;
};

MemoryTransport::MemoryTransport(Endpoint& server)
    : server_(server)
{
}

MemoryTransport::~MemoryTransport()
{
    close();
}

void MemoryTransport::open(const std::string& /*host*/, int /*port*/)
{
    close();
    inbox_ = std::make_shared<Inbox>();
    toServer_ = server_.accept(inbox_);
}

// Both members are emptied before their sinks are closed, so a nested call finds nothing left to
// close. The closed inbox ignores anything the server still writes.
void MemoryTransport::close()
{
    if (const auto inbox = std::exchange(inbox_, nullptr))
        inbox->close();
    if (const auto toServer = std::exchange(toServer_, nullptr))
        toServer->close();
    arrived_ = {};
}

void MemoryTransport::send(std::string_view bytes)
{
    if (toServer_)
        toServer_->write(bytes);
}

Transport::News MemoryTransport::poll()
{
    if (!inbox_)
        return {};
    // Returns what the previous poll took and keeps the new news for the next, so the opening is
    // reported by the second poll.
    News news = std::exchange(arrived_, inbox_->take());
    if (news.closed)
        close();
    return news;
}

} // namespace annals
