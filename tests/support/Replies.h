#pragma once

#include "Protocol/Records.h"
#include "Records/Default.pb.h"

#include <cstdint>
#include <string>

namespace annals {

/// The general reply or push with a result code alone: 0 for success, otherwise as a rule a key of the languages
/// table. Its number and text are left out, not zero or empty.
DefaultData withCode(int code);
/// With a number: a team id, an order id or a time in milliseconds.
DefaultData withCode(int code, std::int64_t number);
/// With a text, whose form depends on the service.
DefaultData withCode(int code, std::string text);

} // namespace annals
