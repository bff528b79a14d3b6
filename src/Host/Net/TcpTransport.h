#pragma once

#include "Host/Net/Transport.h"

#include <memory>

namespace annals {

/// A connection over a socket. Host names are resolved on another thread, and an attempt to connect times out.
class TcpTransport final : public Transport {
public:
    TcpTransport();
    ~TcpTransport() override;

    void open(const std::string& host, int port) override;
    void close() override;
    void send(std::string_view bytes) override;
    News poll() override;

private:
    struct Context;
    class Connection;

    std::unique_ptr<Context> context_;
    std::shared_ptr<Connection> connection_;
};

} // namespace annals
