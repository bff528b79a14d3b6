#pragma once

#include "StandIn/Core/Refusal.h"
#include "Tables/Numeral.h"

#include <string>
#include <vector>

namespace annals::standin {

/// The pieces between the separators; none for the empty text.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The numbers of a list such as "301,187,190". Empty items are skipped; any other text is refused.
std::vector<std::int64_t> integers(std::string_view text, std::string_view separator = ",");

/// The fields of a request, handed out in order as the types that a handler asks for. A field that is missing, left
/// over or not of its type refuses the request.
class Arguments {
public:
    /// From an encoded MoData.
    explicit Arguments(const std::string& body);

    /// An integer, a bool (0 or 1) or a text; an optional one may be empty or missing; a vector takes all that remain.
    template <class Value>
    Value take()
    {
        Value value{};
        read(value);
        return value;
    }

    void requireEnd() const { require(next_ >= fields_.size(), Code::BadRequest); }

private:
    void read(std::string& text);
    void read(bool& flag);

    template <std::integral Number>
    void read(Number& number)
    {
        const auto parsed = parseNumeral<Number>(take<std::string>());
        require(parsed.has_value(), Code::BadRequest);
        number = *parsed;
    }

    template <class Value>
    void read(std::optional<Value>& value)
    {
        if (next_ < fields_.size() && !fields_[next_].empty())
            value = take<Value>();
        else
            ++next_;
    }

    template <class Value>
    void read(std::vector<Value>& values)
    {
        while (next_ < fields_.size())
            values.push_back(take<Value>());
    }

    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

} // namespace annals::standin
