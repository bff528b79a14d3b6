#pragma once

#include "Protocol/Records.h"
#include "Records/Default.pb.h"

namespace annals::standin {

/// The general refusals: keys of the languages table. A feature with more to say makes an enum of its own.
enum class Code {
    BadRequest = 101,
    NotLoggedIn = 102,
    NotEnoughGold = 103,
    NotEnoughExp = 104,
    NotEnoughDiamonds = 105,
    NotEnoughItems = 106,
    NotEnoughFriendship = 107,
    NoSuchHero = 108,
    TooManyHeroes = 109,
    NoRight = 110,
    AlreadyClaimed = 111,
    ConditionNotMet = 112,
    NoAttemptsLeft = 113,
    CoolingDown = 114,
    NotFound = 115,
    NameTaken = 116,
    AtMaximum = 117,
    NotOpen = 118,
    NotEnoughPower = 119,
    ServerFault = 120,
};

/// A reply with code 0.
inline DefaultData success(std::string msg = {})
{
    DefaultData reply;
    reply.set_code(0);
    reply.set_msg(std::move(msg));
    return reply;
}

/// Ends a transaction, undoing all that it did.
class Refusal {
public:
    explicit Refusal(int code)
        : code_(code)
    {
    }

    DefaultData record() const
    {
        DefaultData reply;
        reply.set_code(code_);
        return reply;
    }

private:
    int code_;
};

/// `code` is a Code, a feature's own enum or a number.
[[noreturn]] void refuse(auto code)
{
    throw Refusal(static_cast<int>(code));
}

void require(const auto& condition, auto code)
{
    if (!condition)
        refuse(code);
}

} // namespace annals::standin
