#include "StandIn/Core/Registry.h"

#include <fmt/format.h>

namespace annals::standin {

const Registry::Handler* Registry::handlerOf(ServerID service) const
{
    const auto found = handlers_.find(service);
    return found == handlers_.end() ? nullptr : &found->second;
}

const Registry::WebHandler* Registry::webHandlerOf(std::string_view path) const
{
    const auto found = webHandlers_.find(path);
    return found == webHandlers_.end() ? nullptr : &found->second;
}

void Registry::add(ServerID service, Handler handler)
{
    if (!handlers_.emplace(service, std::move(handler)).second)
        throw std::logic_error(fmt::format("{} is served twice", annals::nameOf(service)));
}

} // namespace annals::standin
