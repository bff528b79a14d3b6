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

    /// The slow hash of a password, and checking a password against one. They take most of a login's time, need no
    /// transaction and may run on any thread; as many run at once as there are processors, and the rest wait.
    static std::string hashPassword(const std::string& password, bool cheaply);
    /// From now on, hashes are done by processes of their own, as many as there are processors: threads of one
    /// process that hash side by side wait for each other's memory. Call it before any thread starts.
    static void hashInProcesses();
    static bool matches(const std::string& passwordHash, const std::string& password);

    explicit Accounts(Realm& realm);

    /// The hash of an account's password; nothing for an unknown name.
    std::optional<std::string> passwordHashOf(const std::string& name);
    /// Nothing when the name is taken.
    std::optional<Ticket> signUp(const std::string& name, const std::string& passwordHash);
    /// For a password that `matches` the hash that `passwordHashOf` gave. Nothing when the account's password has
    /// changed since.
    std::optional<Ticket> signIn(const std::string& name, const std::string& passwordHash);
    /// The team id of a ticket that was handed out.
    std::optional<std::int64_t> redeem(const Ticket& ticket);
    /// The team id of a device. Its first login decides which token it must bring from then on.
    std::optional<std::int64_t> recognise(const std::string& uid, const std::string& token);

private:
    Realm& realm_;
};

} // namespace annals::standin
