#include "Protocol/ServerID.h"

namespace annals {

std::string_view nameOf(ServerID service)
{
    switch (service) {
#define SERVICE(name, number)                                                                                          \
    case ServerID::name:                                                                                               \
        return #name;
#include "Protocol/Services.inc"
#undef SERVICE
    }
    return {};
}

std::span<const ServerID> allServices()
{
    static constexpr ServerID services[] = {
#define SERVICE(name, number) ServerID::name,
#include "Protocol/Services.inc"
#undef SERVICE
    };
    return services;
}

std::optional<ServerID> serviceNamed(std::string_view name)
{
    for (const ServerID service : allServices()) {
        if (nameOf(service) == name)
            return service;
    }
    return std::nullopt;
}

} // namespace annals
