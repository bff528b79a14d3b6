#pragma once

#include <string>
#include <string_view>

namespace annals {

/// The path and query of a URL, as a server sees them.
std::string urlTarget(std::string_view url);

/// A URL without its query and user, where passwords travel. Log no other form.
std::string loggableUrl(std::string_view url);

} // namespace annals
