#pragma once

#include "Host/Base/Callback.h"

#include <map>
#include <string>

namespace annals {

class HttpTransport;
class Log;

/// HTTP GET requests, answered from `Step`.
class WebAccess {
public:
    using OnReply = Callback<void(const std::string& text)>;

    WebAccess(Log& log, HttpTransport& transport);

    /// A failure, or a status other than success, is a warning and calls back with the empty text.
    void RequestURL(const std::string& url, OnReply onReply);
    void Step();

private:
    struct Request {
        std::string loggableUrl;
        OnReply onReply;
    };

    Log& log_;
    HttpTransport& transport_;
    std::map<int, Request> requests_;
    int lastId_ = 0;
};

} // namespace annals
