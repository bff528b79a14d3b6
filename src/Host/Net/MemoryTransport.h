#pragma once

#include "Host/Net/Transport.h"

#include <memory>

namespace annals {

class ByteSink;
class Endpoint;

/// A connection to a server in this process, whatever address is asked for. What the server writes is held back for
/// one poll, so it never answers in the frame of the request.
class MemoryTransport final : public Transport {
public:
    explicit MemoryTransport(Endpoint& server);
    ~MemoryTransport() override;

    void open(const std::string& host, int port) override;
    void close() override;
    void send(std::string_view bytes) override;
    News poll() override;

private:
    class Inbox;

    Endpoint& server_;
    std::shared_ptr<ByteSink> toServer_;
    std::shared_ptr<Inbox> inbox_;
    News arrived_;
};

} // namespace annals
