#pragma once

#include "Host/Base/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace annals {

class Client;
class TextInput;

/// What typed text is sent as: without the separator, with its blocked words masked, or nothing when that leaves it
/// blank.
std::optional<std::string> sendableText(Client& client, std::string_view typed);

/// Puts "*" for each blocked word into the input whenever its text changes.
void maskWhileTyping(Client& client, const Ref<TextInput>& input);

} // namespace annals
