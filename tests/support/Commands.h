#pragma once

#include <string>
#include <string_view>

namespace annals {

class Driver;

/// Carries out one line of the driver's text interface, and gives its answer as one line of JSON.
std::string runCommand(Driver& driver, std::string_view line);

} // namespace annals
