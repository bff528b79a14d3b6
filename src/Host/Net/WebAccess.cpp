/*
 * Numbers each request, keeps its callback under that number, and lets `Step` match the
 * transport's results to the callbacks.
 */
#include "Host/Net/WebAccess.h"

#include "Host/Net/HttpTransport.h"
#include "Host/Net/Url.h"
#include "Host/Services/Log.h"

namespace annals {

WebAccess::WebAccess(Log& log, HttpTransport& transport)
    : log_(log)
    , transport_(transport)
{
}

void WebAccess::RequestURL(const std::string& url, OnReply onReply)
{
    requests_[++lastId_] = {loggableUrl(url), std::move(onReply)};
    transport_.get(lastId_, url);
}

void WebAccess::Step()
{
    for (const auto& [id, reply, problem] : transport_.poll()) {
        // Taken out of the map before the callback runs, so that the callback may request again; a
        // second result with the same number is skipped.
        const auto entry = requests_.extract(id);
        if (!entry)
            continue;
        const Request& request = entry.mapped();
        if (reply.status / 100 == 2) {
            request.onReply(reply.body);
            continue;
        }
        log_.warn("GET {} failed: {}", request.loggableUrl,
            problem.empty() ? fmt::format("status {}", reply.status) : problem);
        request.onReply({});
    }
}

} // namespace annals
