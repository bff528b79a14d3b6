#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace annals {

/// The number by which a request is addressed, and a reply or push recognised.
enum class ServerID : int {
#define SERVICE(name, number) name = (number),
#include "Protocol/Services.inc"
#undef SERVICE
};

/// Empty for a number that is no service.
std::string_view nameOf(ServerID service);
std::optional<ServerID> serviceNamed(std::string_view name);
/// Every service, in the order of the list.
std::span<const ServerID> allServices();

} // namespace annals
