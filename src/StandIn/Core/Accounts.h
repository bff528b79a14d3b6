#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace annals::standin {

class Realm;

/// Who may log in as which team. Use it inside a transaction.
class Accounts {
public:
    /// What the account service hands out and the game login asks for.
    struct Ticket {
        std::string userId;
        std::string key;
        std::string time;
    };

    explicit Accounts(Realm& realm);

    /// Nothing when the name is taken.
    std::optional<Ticket> signUp(const std::string& name, const std::string& password);
    /// Nothing for an unknown name or a wrong password.
    std::optional<Ticket> signIn(const std::string& name, const std::string& password);
    /// The team id of a ticket that was handed out.
    std::optional<std::int64_t> redeem(const Ticket& ticket);
    /// The team id of a device. Its first login decides which token it must bring from then on.
    std::optional<std::int64_t> recognise(const std::string& uid, const std::string& token);

private:
    Realm& realm_;
};

} // namespace annals::standin
