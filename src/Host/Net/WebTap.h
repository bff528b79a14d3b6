#pragma once

#include "Host/Net/HttpTransport.h"

#include <map>

namespace annals {

/// Sits on another HTTP transport, to watch the requests and to play the service or a slow network.
class WebTap final : public HttpTransport {
public:
    explicit WebTap(HttpTransport& inner);

    /// The URLs since the last call, oldest first, including those that `answer` kept from the service.
    std::vector<std::string> takeSent();
    /// From now on every URL with this text in it gets this body, and does not reach the service.
    void answer(std::string fragment, std::string body);
    /// While on, no reply arrives.
    void hold(bool holding) { holding_ = holding; }

    void get(int id, const std::string& url) override;
    std::vector<Result> poll() override;

private:
    HttpTransport& inner_;
    std::vector<std::string> sent_;
    std::map<std::string, std::string> answers_;
    std::vector<Result> answered_;
    bool holding_ = false;
};

} // namespace annals
