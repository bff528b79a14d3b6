#include "StandIn/Core/WebServices.h"

#include "StandIn/Core/Accounts.h"
#include "StandIn/Core/Realm.h"

#include <nlohmann/json.hpp>

namespace annals::standin {
namespace {

using Json = nlohmann::json;

enum AccountResult { Accepted = 0, Denied = 1, TooShort = 2, NameTaken = 3, TooLong = 4 };

constexpr std::ptrdiff_t minNameLength = 4;
constexpr std::ptrdiff_t minPasswordLength = 6;
constexpr std::size_t maxCredentialSize = 256;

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

Json signIn(Realm& realm, std::string_view query)
{
    const auto ticket = Accounts(realm).signIn(parameter(query, "accountName"), parameter(query, "password"));
    return ticket ? accepted(*ticket) : refused(Denied, "账号或密码错误");
}

Json signUp(Realm& realm, std::string_view query)
{
    const std::string name = parameter(query, "accountName");
    const std::string password = parameter(query, "password");
    if (characters(name) < minNameLength || characters(password) < minPasswordLength)
        return refused(TooShort, "账号或密码太短");
    if (name.size() > maxCredentialSize || password.size() > maxCredentialSize)
        return refused(TooLong, "账号或密码太长");

    const auto ticket = Accounts(realm).signUp(name, password);
    return ticket ? accepted(*ticket) : refused(NameTaken, "该账号已被注册");
}

// The client tells servers apart by address, so this one world is listed under three spellings of its own.
// No id is 1, which the client takes for an empty slot among its recent servers.
Json serverList(Realm&, std::string_view)
{
    const auto server = [](int id, const char* name, const char* address, int status, const char* tips) {
        return Json{{"sid", id}, {"serverName", name}, {"serverIp", address}, {"status", status}, {"tips", tips}};
    };
    return Json::array({
        server(101, "青史初卷", "127.0.0.1", 1, ""),
        server(102, "烽火连城", "localhost", 2, "烽火连城群雄云集，城门拥挤，请主公稍安勿躁。"),
        server(103, "长河落日", "127.1", 10, ""),
    });
}

Json announcement(Realm&, std::string_view)
{
    return {{"tips",
        "主公亲启：\n青史散乱，千年英杰流落书页之间。请执笔为剑，招贤纳士，逐章收复失落的篇章。\n离开之时，将士仍会驻守"
        "关卡，为主公积攒金币与经验。"}};
}

struct Route {
    std::string_view path;
    Json (*answer)(Realm&, std::string_view);
    bool acts; ///< a login is stored, and a registration makes an account
};

constexpr Route routes[] = {
    {"/zumet/server/select", serverList, false},
    {"/zumet/server/tips", announcement, false},
    {"/orka/login", signIn, true},
    {"/login_zumet.php", signIn, true},
    {"/orka/reg", signUp, true},
    {"/reg_zumet.php", signUp, true},
};

HttpReply notAllowed()
{
    return {Endpoint::methodNotAllowed, {}};
}

} // namespace

HttpReply answerWebRequest(Realm& realm, std::string_view target, WebMethod method)
{
    const std::string_view path = target.substr(0, target.find('?'));
    const std::string_view query = target.substr(std::min(path.size() + 1, target.size()));
    for (const auto& route : routes) {
        if (route.path != path)
            continue;
        if (route.acts && method != WebMethod::Get)
            return notAllowed();
        std::string body;
        return realm.run([&] { body = route.answer(realm, query).dump(); }) ? HttpReply{200, body} : HttpReply{500, {}};
    }
    if (const Registry::WebHandler* handler = realm.registry.webHandlerOf(path)) {
        // What a feature serves on the web settles something, as a payment.
        if (method != WebMethod::Get)
            return notAllowed();
        std::string body;
        return realm.run([&] { body = (*handler)(realm.world, query); }) ? HttpReply{200, body} : HttpReply{500, {}};
    }
    return {404, {}};
}

std::string webParameter(std::string_view query, const std::string& name)
{
    for (const std::string& pair : split(query, "&")) {
        if (pair.starts_with(name + "="))
            return decodeUri(std::string_view(pair).substr(name.size() + 1));
    }
    return {};
}

} // namespace annals::standin
