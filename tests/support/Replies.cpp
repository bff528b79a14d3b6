/*
 * Builds replies by setting just the fields given; the two longer overloads start from the
 * code-only one, so the other field stays unset.
 */
#include "support/Replies.h"

#include <utility>

namespace annals {

DefaultData withCode(int code)
{
    DefaultData reply;
    reply.set_code(code);
    return reply;
}

DefaultData withCode(int code, std::int64_t number)
{
    DefaultData reply = withCode(code);
    reply.set_bignum(number);
    return reply;
}

DefaultData withCode(int code, std::string text)
{
    DefaultData reply = withCode(code);
    reply.set_msg(std::move(text));
    return reply;
}

} // namespace annals
