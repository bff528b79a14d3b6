#pragma once

#include "Protocol/Endpoint.h"

#include <vector>

namespace annals {

/// Carries HTTP requests, any number at a time. No call blocks, and none calls back.
class HttpTransport {
public:
    struct Result {
        int id = 0;
        HttpReply reply;
        std::string problem; ///< why nothing answered; it never quotes the URL
    };

    virtual ~HttpTransport() = default;

    /// Begins a GET. Exactly one result with this id follows.
    virtual void get(int id, const std::string& url) = 0;
    /// Once a frame.
    virtual std::vector<Result> poll() = 0;
};

} // namespace annals
