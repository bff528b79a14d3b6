/*
 * Answers web requests in up to two steps: a WebCall's first part does slow hashing outside any
 * transaction, and its finish gives the reply, mostly from inside one. callWebService picks the
 * answer by path, first from the fixed routes, then from the handlers of features, and otherwise
 * gives 404. Signing in and signing up look at the account in one transaction, hash in between and
 * look again in a second, because the account may change meanwhile. The two steps share a Hashing
 * object, so the first must be over before finish is called.
 */
#include "StandIn/Core/WebServices.h"

#include "StandIn/Core/Accounts.h"
#include "StandIn/Core/Realm.h"

#include <nlohmann/json.hpp>

namespace annals::standin {
namespace {

using Json = nlohmann::json;

// These numbers go out as "ret", so changing one changes the protocol.
enum AccountResult { Accepted = 0, Denied = 1, TooShort = 2, NameTaken = 3, TooLong = 4 };

// The minimums count characters, the maximum counts bytes.
constexpr std::ptrdiff_t minNameLength = 4;
constexpr std::ptrdiff_t minPasswordLength = 6;
constexpr std::size_t maxCredentialSize = 256;

// "%E5" becomes the byte 0xE5 and "+" a blank. A "%" without two hex digits after it stays as it
// is: in "%4G" the number ends after one digit, so the pointer check fails.
std::string decodeUri(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* const digits = text.data() + i + 1;
        unsigned char byte = 0;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string parameter(std::string_view query, const std::string& name)
{
    return webParameter(query, name);
}

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx: "青史" has
// six bytes but counts as 2.
std::ptrdiff_t characters(std::string_view text)
{
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

Json accepted(const Accounts::Ticket& ticket)
{
    return {{"ret", Accepted}, {"msg", ""}, {"userId", ticket.userId}, {"key", ticket.key}, {"time", ticket.time}};
}

Json refused(AccountResult result, const char* text)
{
    return {{"ret", result}, {"msg", text}};
}

/// Runs `work` as a transaction and answers with what it gives.
HttpReply reply(Realm& realm, const std::function<std::string()>& work)
{
    std::string body;
    // The body is used only when the transaction succeeds; otherwise the reply is an empty 500,
    // even if `work` had already given a text.
    return realm.run([&] { body = work(); }) ? HttpReply{200, body} : HttpReply{500, {}};
}

WebCall answered(HttpReply reply)
{
    return {{}, [reply = std::move(reply)] { return reply; }};
}

WebCall atOnce(Realm& realm, Json answer)
{
    // The answer moves into the closure because finish runs after this function has returned. The
    // realm is held by reference and must outlive the WebCall.
    return {{}, [&realm, answer = std::move(answer)] { return reply(realm, [&] { return answer.dump(); }); }};
}

/// What a password's hash gave, from whichever thread did it.
struct Hashing {
    bool matched = false;
    // For a sign-in the known hash goes in here; for a sign-up the new one comes out.
    std::string hash;
    std::string fault;

    // To be called first in the finishing transaction, before the result is used, so that nothing
    // is stored after failed hashing.
    void rethrow() const
    {
        if (!fault.empty())
            throw std::runtime_error(fault);
    }
};

/// Does `work` off the world's lock, keeping a fault for the transaction that follows.
std::function<void()> offTheLock(std::shared_ptr<Hashing> hashing, std::function<void(Hashing&)> work)
{
    // Both steps hold the shared pointer, so the result lives as long as either of them.
    return [hashing = std::move(hashing), work = std::move(work)] {
        try {
            work(*hashing);
        } catch (const std::exception& fault) {
            hashing->fault = fault.what();
        }
    };
}

/// The account's hash is read first, and the password checked against it off the lock; the ticket is issued only if
/// the account still has that hash.
WebCall signIn(Realm& realm, std::string_view query)
{
    const std::string name = parameter(query, "accountName");
    const std::string password = parameter(query, "password");
    std::optional<std::string> known;
    if (!realm.run([&] { known = Accounts(realm).passwordHashOf(name); }))
        return answered({500, {}});
    // An unknown name gets the same code and text as a wrong password.
    if (!known)
        return atOnce(realm, refused(Denied, "账号或密码错误"));

    const auto hashing = std::make_shared<Hashing>();
    hashing->hash = *known;
    return {offTheLock(hashing, [password](Hashing& done) { done.matched = Accounts::matches(done.hash, password); }),
        [&realm, name, hashing] {
            return reply(realm, [&] {
                hashing->rethrow();
                // Without a match Accounts::signIn is not called at all, so no ticket comes about.
                const auto ticket = hashing->matched ? Accounts(realm).signIn(name, hashing->hash) : std::nullopt;
                return (ticket ? accepted(*ticket) : refused(Denied, "账号或密码错误")).dump();
            });
        }};
}

/// The name is looked up first, sparing the hash when it is taken, and again when the account is made.
WebCall signUp(Realm& realm, std::string_view query)
{
    const std::string name = parameter(query, "accountName");
    const std::string password = parameter(query, "password");
    // A missing parameter reads as empty, has 0 characters and is refused here too. A password of
    // three Chinese characters is nine bytes long, yet too short.
    if (characters(name) < minNameLength || characters(password) < minPasswordLength)
        return atOnce(realm, refused(TooShort, "账号或密码太短"));
    // Checked before any hashing, which bounds the input that the hash has to work through.
    if (name.size() > maxCredentialSize || password.size() > maxCredentialSize)
        return atOnce(realm, refused(TooLong, "账号或密码太长"));
    bool taken = false;
    if (!realm.run([&] { taken = Accounts(realm).passwordHashOf(name).has_value(); }))
        return answered({500, {}});
    if (taken)
        return atOnce(realm, refused(NameTaken, "该账号已被注册"));

    const auto hashing = std::make_shared<Hashing>();
    // Copied now, so that the hashing step does not touch the realm while it runs off the lock.
    const bool cheaply = realm.options.cheapHashing;
    return {offTheLock(
                hashing, [password, cheaply](Hashing& done) { done.hash = Accounts::hashPassword(password, cheaply); }),
        [&realm, name, hashing] {
            return reply(realm, [&] {
                hashing->rethrow();
                const auto ticket = Accounts(realm).signUp(name, hashing->hash);
                return (ticket ? accepted(*ticket) : refused(NameTaken, "该账号已被注册")).dump();
            });
        }};
}

// The client tells servers apart by address, so this one world is listed under three spellings of its own.
// No id is 1, which the client takes for an empty slot among its recent servers.
WebCall serverList(Realm& realm, std::string_view)
{
    const auto server = [](int id, const char* name, const char* address, int status, const char* tips) {
        return Json{{"sid", id}, {"serverName", name}, {"serverIp", address}, {"status", status}, {"tips", tips}};
    };
    return atOnce(realm,
        Json::array({
            server(101, "青史初卷", "127.0.0.1", 1, ""),
            server(102, "烽火连城", "localhost", 2, "烽火连城群雄云集，城门拥挤，请主公稍安勿躁。"),
            server(103, "长河落日", "127.1", 10, ""),
        }));
}

WebCall announcement(Realm& realm, std::string_view)
{
    return atOnce(realm,
        {{"tips",
            "主公亲启：\n青史散乱，千年英杰流落书页之间。请执笔为剑，招贤纳士，逐章收复失落的篇章。\n离开之时，将士仍会"
            "驻守"
            "关卡，为主公积攒金币与经验。"}});
}

struct Route {
    std::string_view path;
    WebCall (*answer)(Realm&, std::string_view);
    bool acts; ///< a login is stored, and a registration makes an account
};

// The paths of a pair share one function and so behave alike.
constexpr Route routes[] = {
    {"/zumet/server/select", serverList, false},
    {"/zumet/server/tips", announcement, false},
    {"/orka/login", signIn, true},
    {"/login_zumet.php", signIn, true},
    {"/orka/reg", signUp, true},
    {"/reg_zumet.php", signUp, true},
};

WebCall notAllowed()
{
    return answered({Endpoint::methodNotAllowed, {}});
}

} // namespace

WebCall callWebService(Realm& realm, std::string_view target, WebMethod method)
{
    const std::string_view path = target.substr(0, target.find('?'));
    // For "/orka/login?a=1" the path has 11 characters and the query starts at 12. Without a "?"
    // that start would lie past the end, where substr throws; the minimum makes the query empty
    // instead.
    const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
    for (const auto& route : routes) {
        if (route.path != path)
            continue;
        // Must come before the answer is asked for, since signIn and signUp run their first
        // transaction right in that call.
        if (route.acts && method != WebMethod::Get)
            return notAllowed();
        return route.answer(realm, query);
    }
    if (const Registry::WebHandler* handler = realm.registry.webHandlerOf(path)) {
        // What a feature serves on the web settles something, as a payment.
        if (method != WebMethod::Get)
            return notAllowed();
        // The query is copied because the view points into the target, which may be gone when
        // finish runs. The handler is a pointer into the registry and has to stay registered until
        // then.
        return {{}, [&realm, handler, query = std::string(query)] {
                    return reply(realm, [&] { return (*handler)(realm.world, query); });
                }};
    }
    return answered({404, {}});
}

HttpReply answerWebRequest(Realm& realm, std::string_view target, WebMethod method)
{
    const WebCall call = callWebService(realm, target, method);
    // Empty when there is nothing to hash, and not to be called then.
    if (call.meanwhile)
        call.meanwhile();
    return call.finish();
}

std::string webParameter(std::string_view query, const std::string& name)
{
    // Splitting comes before decoding, so a "%26" inside a value does not end it. The first match
    // wins: "a=1&a=2" gives "1" for a.
    for (const std::string& pair : split(query, "&")) {
        if (pair.starts_with(name + "="))
            return decodeUri(std::string_view(pair).substr(name.size() + 1));
    }
    return {};
}

} // namespace annals::standin
