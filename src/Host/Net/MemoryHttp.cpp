/*
 * Asks the server at once in `get`, but holds each result back until the second `poll` after it.
 */
#include "Host/Net/MemoryHttp.h"

#include "Host/Net/Url.h"

#include <utility>

namespace annals {

MemoryHttp::MemoryHttp(Endpoint& server)
    : server_(server)
{
}

void MemoryHttp::get(int id, const std::string& url)
{
    underWay_.push_back({id, server_.get(urlTarget(url))});
}

std::vector<HttpTransport::Result> MemoryHttp::poll()
{
    return std::exchange(arrived_, std::exchange(underWay_, {}));
}

} // namespace annals
