/*
 * Cuts texts at a separator and turns a request's body into typed fields. The constructor decodes
 * and checks the body once; each `read` then takes from `fields_` at `next_`, so a handler must
 * ask for fields in the order they were sent.
 */
#include "StandIn/Core/Arguments.h"

#include "Records/Mo.pb.h"

#include <google/protobuf/stubs/common.h>

namespace annals::standin {

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;

    // The separator must not be empty: it would be found at 0, remove nothing and loop forever.
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece too, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::int64_t> integers(std::string_view text, std::string_view separator)
{
    std::vector<std::int64_t> numbers;
    for (const std::string& item : split(text, separator)) {
        if (item.empty())
            continue;
        const auto number = parseNumeral<std::int64_t>(item);
        require(number.has_value(), Code::BadRequest);
        numbers.push_back(*number);
    }
    return numbers;
}

Arguments::Arguments(const std::string& body)
{
    MoData request;
    require(request.ParseFromString(body), Code::BadRequest);
    // Texts are stored and shown to other players.
    require(google::protobuf::internal::IsStructurallyValidUTF8(request.msg()), Code::BadRequest);
    fields_ = split(request.msg(), "Ω");
}

void Arguments::read(std::string& text)
{
    // One empty text and no parameters look the same on the wire.
    require(next_ == 0 || next_ < fields_.size(), Code::BadRequest);
    if (!fields_.empty())
        text = fields_[next_];
    // This also counts a text taken from an empty request, so a second one is refused.
    ++next_;
}

void Arguments::read(bool& flag)
{
    const int number = take<int>();
    require(number == 0 || number == 1, Code::BadRequest);
    flag = number == 1;
}

} // namespace annals::standin
