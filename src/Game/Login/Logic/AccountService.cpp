/*
 * Logs in or registers by a single web request whose parameters all travel in the address. Both
 * ways share request, which reads the answer, stores the login data on success and then calls the
 * caller back. The two public address builders differ in nothing but the path.
 */
#include "Game/Login/Logic/AccountService.h"

#include "Define/Calls.h"
#include "Define/Text.h"
#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Global.h"
#include "Host/Host.h"

namespace annals {

AccountService::AccountService(Client& client)
    : client_(client)
{
}

void AccountService::logIn(const Credentials& credentials, OnReply onReply)
{
    request(GetLoginURI(credentials), credentials.accountName, std::move(onReply));
}

void AccountService::registerAccount(const Credentials& credentials, OnReply onReply)
{
    request(GetRegURI(credentials), credentials.accountName, std::move(onReply));
}

std::string AccountService::GetLoginURI(const Credentials& credentials) const
{
    // The path starts with a slash because address joins it to the host with nothing in between.
    return address(client_.global.isRelease ? "/orka/login" : "/login_zumet.php", credentials);
}

std::string AccountService::GetRegURI(const Credentials& credentials) const
{
    return address(client_.global.isRelease ? "/orka/reg" : "/reg_zumet.php", credentials);
}

std::string AccountService::address(std::string_view path, const Credentials& credentials) const
{
    return fmt::format("{}{}?accountName={}&password={}&source=vzt&system=Android", client_.global.accountsAddress(),
        path, EncodeURI(credentials.accountName), EncodeURI(credentials.password));
}

void AccountService::request(const std::string& url, const std::string& accountName, OnReply onReply)
{
    // Copies the account name and the callback, since the answer arrives after request has
    // returned.
    const auto receive = [=, this](const std::string& text) {
        const std::optional<AccountReply> reply = readAccountReply(text);
        // The data are stored before onReply runs, so the callback can go straight on to enter the
        // game. The name is the one the player typed; the other values come from the reply.
        if (reply && reply->ret == AccountReply::Success) {
            client_.playerData.setLoginAccount(accountName);
            client_.playerData.setLoginData(reply->userId, reply->key, reply->time);
        }
        // Called for failures too: an unreadable answer arrives as an empty optional, a refusal as
        // a reply whose ret is not Success.
        onReply(reply);
    };
    // A late answer to a screen that has gone must not replace the credentials of the session in play.
    RequestURL(client_.host, url, Owned<decltype(receive)>{onReply.owner(), receive});
}

} // namespace annals
