#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace annals {

/// A plain value as text, for requests, messages and placeholders. Integers and enums are written in full, reals to 14
/// significant digits, and booleans as "true" or "false".
class ValueText {
public:
    ValueText() = default;
    ValueText(std::string text)
        : text_(std::move(text))
    {
    }
    ValueText(std::string_view text)
        : text_(text)
    {
    }
    ValueText(const char* text)
        : text_(text)
    {
    }

    template <std::integral Integer>
    ValueText(Integer value)
        : text_(std::same_as<Integer, bool> ? (value ? "true" : "false") : std::to_string(value))
    {
    }

    template <std::floating_point Real>
    ValueText(Real value)
        : text_(ofReal(value))
    {
    }

    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    ValueText(Enum value)
        : text_(std::to_string(static_cast<long long>(value)))
    {
    }

    const std::string& text() const { return text_; }

private:
    static std::string ofReal(double value);

    std::string text_;
};

} // namespace annals
