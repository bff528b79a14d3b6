#pragma once

#include "Host/Net/HttpTransport.h"

#include <map>

namespace annals {

/// HTTP and HTTPS over the network, and no other scheme. Requests time out, replies are limited in size, and
/// redirections are not followed, because a query may hold a password. The library behind it is loaded with the
/// first transport; where it cannot be, every request fails with the reason.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    CurlTransport(const CurlTransport&) = delete;
    ~CurlTransport() override;

    void get(int id, const std::string& url) override;
    std::vector<Result> poll() override;

private:
    class Transfer;

    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_; ///< by their handles
    std::vector<Result> finished_;
};

} // namespace annals
