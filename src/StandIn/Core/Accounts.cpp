#include "StandIn/Core/Accounts.h"

#include "StandIn/Core/CoreState.pb.h"
#include "StandIn/Core/Realm.h"

#include <fmt/format.h>
#include <sodium.h>

namespace annals::standin {
namespace {

using Account = AccountsState::Account;

constexpr int ticketsKept = 8;
constexpr std::size_t maxUidSize = 256;

/// Enough for random secrets; a password needs the slow hash.
std::string digest(std::string_view secret)
{
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(
        hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr, 0);
    return {hash.begin(), hash.end()};
}

std::string digest(const Accounts::Ticket& ticket)
{
    return digest(fmt::format("{}Ω{}Ω{}", ticket.userId, ticket.key, ticket.time));
}

std::string hashPassword(const std::string& password, bool cheaply)
{
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const auto passes = cheaply ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheaply ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), passes, memory) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return hash.data();
}

Account* findAccount(World& world, const std::string& name)
{
    auto& accounts = *world.state<AccountsState>().mutable_accounts();
    const auto found =
        std::find_if(accounts.begin(), accounts.end(), [&](const Account& account) { return account.name() == name; });
    return found == accounts.end() ? nullptr : &*found;
}

Accounts::Ticket issueTicket(World& world, Account& account)
{
    std::array<unsigned char, 16> key{};
    randombytes_buf(key.data(), key.size());
    Accounts::Ticket ticket{fmt::to_string(account.teamid()), fmt::format("{:02x}", fmt::join(key, "")),
        fmt::to_string(world.now() / World::second)};

    account.add_tickethashes(digest(ticket));
    if (account.tickethashes_size() > ticketsKept)
        account.mutable_tickethashes()->DeleteSubrange(0, 1);
    return ticket;
}

} // namespace

Accounts::Accounts(Realm& realm)
    : realm_(realm)
{
    if (sodium_init() < 0)
        throw std::runtime_error("the cryptography library cannot start");
}

std::optional<Accounts::Ticket> Accounts::signUp(const std::string& name, const std::string& password)
{
    if (findAccount(realm_.world, name))
        return std::nullopt;

    Account& account = *realm_.world.state<AccountsState>().add_accounts();
    account.set_teamid(realm_.world.newId());
    account.set_name(name);
    account.set_passwordhash(hashPassword(password, realm_.options.cheapHashing));
    return issueTicket(realm_.world, account);
}

std::optional<Accounts::Ticket> Accounts::signIn(const std::string& name, const std::string& password)
{
    Account* account = findAccount(realm_.world, name);
    if (!account || crypto_pwhash_str_verify(account->passwordhash().c_str(), password.data(), password.size()) != 0)
        return std::nullopt;
    return issueTicket(realm_.world, *account);
}

std::optional<std::int64_t> Accounts::redeem(const Ticket& ticket)
{
    const std::string hash = digest(ticket);
    for (const Account& account : realm_.world.peek<AccountsState>().accounts()) {
        if (std::count(account.tickethashes().begin(), account.tickethashes().end(), hash) > 0)
            return account.teamid();
    }
    return std::nullopt;
}

std::optional<std::int64_t> Accounts::recognise(const std::string& uid, const std::string& token)
{
    if (uid.empty() || uid.size() > maxUidSize || token.empty())
        return std::nullopt;

    auto& state = realm_.world.state<AccountsState>();
    for (const auto& device : state.devices()) {
        if (device.uid() == uid)
            return device.tokenhash() == digest(token) ? std::optional(device.teamid()) : std::nullopt;
    }
    auto& device = *state.add_devices();
    device.set_teamid(realm_.world.newId());
    device.set_uid(uid);
    device.set_tokenhash(digest(token));
    return device.teamid();
}

} // namespace annals::standin
