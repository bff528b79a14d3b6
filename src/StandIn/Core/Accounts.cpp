#include "StandIn/Core/Accounts.h"

#include "StandIn/Core/CoreState.pb.h"
#include "StandIn/Core/Realm.h"

#include <fmt/format.h>
#include <sodium.h>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <semaphore>
#include <thread>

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

/// Each hash takes tens of megabytes for a tenth of a second, so no more run at once than can run side by side.
std::ptrdiff_t hashersWanted()
{
    return std::clamp(
        static_cast<std::ptrdiff_t>(std::thread::hardware_concurrency()), std::ptrdiff_t{1}, std::ptrdiff_t{16});
}

std::counting_semaphore<> hashers(hashersWanted());

/// Holds one of the hashers while it lives.
class HasherTurn {
public:
    HasherTurn() { hashers.acquire(); }
    ~HasherTurn() { hashers.release(); }
    HasherTurn(const HasherTurn&) = delete;
    HasherTurn& operator=(const HasherTurn&) = delete;
};

void startCryptography()
{
    if (sodium_init() < 0)
        throw std::runtime_error("the cryptography library cannot start");
}

enum class Task : char { Hash = 'h', CheapHash = 'c', Verify = 'v' };

/// What a hash does, wherever it runs.
std::string perform(Task task, const std::string& password, const std::string& passwordHash)
{
    if (task == Task::Verify)
        return crypto_pwhash_str_verify(passwordHash.c_str(), password.data(), password.size()) == 0 ? "1" : "0";

    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const bool cheaply = task == Task::CheapHash;
    const auto passes = cheaply ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheaply ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), passes, memory) != 0)
        return {};
    return hash.data();
}

bool readAll(int file, void* bytes, std::size_t size)
{
    for (auto* at = static_cast<char*>(bytes); size > 0;) {
        const ssize_t got = ::read(file, at, size);
        if (got <= 0 && !(got < 0 && errno == EINTR))
            return false;
        at += std::max<ssize_t>(got, 0);
        size -= static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    }
    return true;
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::send(file, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (put <= 0 && !(put < 0 && errno == EINTR))
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(put, 0)));
    }
    return true;
}

bool writeText(int file, std::string_view text)
{
    const auto size = static_cast<std::uint32_t>(text.size());
    return writeAll(file, {reinterpret_cast<const char*>(&size), sizeof size}) && writeAll(file, text);
}

std::optional<std::string> readText(int file)
{
    std::uint32_t size = 0;
    if (!readAll(file, &size, sizeof size) || size > 4096)
        return std::nullopt;
    std::string text(size, '\0');
    return readAll(file, text.data(), size) ? std::optional(std::move(text)) : std::nullopt;
}

/// A hashing process's life: a task and its two texts in, the result out, until the server goes.
[[noreturn]] void serveHashes(int file)
{
    for (char task = 0; readAll(file, &task, 1);) {
        const auto password = readText(file);
        const auto passwordHash = readText(file);
        if (!password || !passwordHash || !writeText(file, perform(Task(task), *password, *passwordHash)))
            break;
    }
    _exit(0);
}

/// The sockets of the hashing processes that are free. A caller holds a `HasherTurn`, and there are as many
/// processes as turns, so one is free for each caller while none has ended.
struct HashingProcesses {
    std::mutex mutex;
    std::vector<int> idle;
    bool started = false;

    std::string run(Task task, const std::string& password, const std::string& passwordHash)
    {
        std::unique_lock lock(mutex);
        if (idle.empty())
            throw std::runtime_error("a password hashing process has ended");
        const int file = idle.back();
        idle.pop_back();
        lock.unlock();

        const bool sent = writeAll(file, {reinterpret_cast<const char*>(&task), 1}) && writeText(file, password)
            && writeText(file, passwordHash);
        const auto result = sent ? readText(file) : std::nullopt;
        if (!result)
            throw std::runtime_error("a password hashing process has ended");

        lock.lock();
        idle.push_back(file);
        return *result;
    }
};

HashingProcesses processes;

std::string hashed(Task task, const std::string& password, const std::string& passwordHash = {})
{
    startCryptography();
    const HasherTurn turn;
    return processes.started ? processes.run(task, password, passwordHash) : perform(task, password, passwordHash);
}

} // namespace

void Accounts::hashInProcesses()
{
    startCryptography();
    for (std::ptrdiff_t i = 0; i < hashersWanted(); ++i) {
        int ends[2] = {};
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            throw std::runtime_error("cannot start a password hashing process");
        const pid_t child = ::fork();
        if (child < 0)
            throw std::runtime_error("cannot start a password hashing process");
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::prctl(PR_SET_NAME, "standin-hasher");
            // Below the server's own threads, so that a storm of logins does not keep the game port waiting.
            (void)::nice(10);
            for (const int other : processes.idle)
                ::close(other);
            ::close(ends[0]);
            serveHashes(ends[1]);
        }
        ::close(ends[1]);
        processes.idle.push_back(ends[0]);
    }
    processes.started = true;
}

namespace {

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

std::string Accounts::hashPassword(const std::string& password, bool cheaply)
{
    std::string hash = hashed(cheaply ? Task::CheapHash : Task::Hash, password);
    if (hash.empty())
        throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

bool Accounts::matches(const std::string& passwordHash, const std::string& password)
{
    return hashed(Task::Verify, password, passwordHash) == "1";
}

Accounts::Accounts(Realm& realm)
    : realm_(realm)
{
    startCryptography();
}

std::optional<std::string> Accounts::passwordHashOf(const std::string& name)
{
    for (const Account& account : realm_.world.peek<AccountsState>().accounts()) {
        if (account.name() == name)
            return account.passwordhash();
    }
    return std::nullopt;
}

std::optional<Accounts::Ticket> Accounts::signUp(const std::string& name, const std::string& passwordHash)
{
    if (findAccount(realm_.world, name))
        return std::nullopt;

    Account& account = *realm_.world.state<AccountsState>().add_accounts();
    account.set_teamid(realm_.world.newId());
    account.set_name(name);
    account.set_passwordhash(passwordHash);
    return issueTicket(realm_.world, account);
}

std::optional<Accounts::Ticket> Accounts::signIn(const std::string& name, const std::string& passwordHash)
{
    Account* account = findAccount(realm_.world, name);
    if (!account || account->passwordhash() != passwordHash)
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
