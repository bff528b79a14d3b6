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

std::optional<ServerID> serviceNamed(std::string_view name)
{
    static constexpr ServerID services[] = {
#define SERVICE(name, number) ServerID::name,
#include "Protocol/Services.inc"
#undef SERVICE
    };
    for (const ServerID service : services) {
        if (nameOf(service) == name)
            return service;
    }
    return std::nullopt;
}

} // namespace annals
