#pragma once

#include <string>
#include <string_view>

namespace annals {

/// The bytes of a record, named with or without its package and given in JSON. Throws a `std::runtime_error` when
/// there is no such record or the JSON does not fit it.
std::string recordFromJson(std::string_view name, const std::string& json);

} // namespace annals
