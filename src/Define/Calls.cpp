/*
 * Passes delayed calls and web requests on to the host, handing an address to the log only in the
 * form that loggableUrl() gives, and stopping an empty one with a warning before anything is sent.
 */
#include "Define/Calls.h"

#include "Define/Logging.h"
#include "Host/Host.h"
#include "Host/Net/Url.h"

namespace annals {

Pending DelayCall(Host& host, Action action, double seconds)
{
    return host.calls.invokeCall(seconds, std::move(action));
}

void CancelDelayCall(const Pending& call)
{
    call.cancel();
}

void RequestURL(Host& host, const std::string& url, Callback<void(const std::string&)> callback)
{
    plog(host, "URI = ", loggableUrl(url));
    if (url.empty())
        return warn(host, "GameObject or Uri is null.");
    host.web.RequestURL(url, std::move(callback));
}

} // namespace annals
