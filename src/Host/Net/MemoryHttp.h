#pragma once

#include "Host/Net/HttpTransport.h"

namespace annals {

/// HTTP to a server in this process, whatever host a URL names. It never answers in the frame of the request.
class MemoryHttp final : public HttpTransport {
public:
    explicit MemoryHttp(Endpoint& server);

    void get(int id, const std::string& url) override;
    std::vector<Result> poll() override;

private:
    Endpoint& server_;
    std::vector<Result> underWay_;
    std::vector<Result> arrived_;
};

} // namespace annals
