/*
 * Looks up what features have registered for a service or a web path, and refuses double
 * registration of a service.
 */
#include "StandIn/Core/Registry.h"

#include <fmt/format.h>

namespace annals::standin {

const Registry::Handler* Registry::handlerOf(ServerID service) const
{
    // The pointer leads into the registry's own entry, so it must not outlive the registry. An
    // unknown service gives null.
    const auto found = services_.find(service);
    return found == services_.end() ? nullptr : &found->second.handler;
}

std::string_view Registry::replyRecordOf(ServerID service) const
{
    const auto found = services_.find(service);
    // An empty view stands for an unknown service.
    return found == services_.end() ? std::string_view() : found->second.replyRecord;
}

const Registry::WebHandler* Registry::webHandlerOf(std::string_view path) const
{
    const auto found = webHandlers_.find(path);
    return found == webHandlers_.end() ? nullptr : &found->second;
}

std::vector<std::string> Registry::webPaths() const
{
    std::vector<std::string> paths;
    for (const auto& entry : webHandlers_)
        paths.push_back(entry.first);
    return paths;
}

void Registry::add(ServerID service, Service served)
{
    // emplace keeps the first registration when the service is taken, and the exception makes the
    // clash known at installation.
    if (!services_.emplace(service, std::move(served)).second)
        throw std::logic_error(fmt::format("{} is served twice", annals::nameOf(service)));
}

} // namespace annals::standin
