#pragma once

#include "Game/Login/Logic/WebReplies.h"
#include "Host/Base/Callback.h"

namespace annals {

class Client;

struct Credentials {
    std::string accountName;
    std::string password;
};

/// The account service, which takes the publisher's place when `isSDKLogin` is off.
class AccountService {
public:
    /// Gets nothing when the service gave no usable answer. After a success the login data are stored already.
    using OnReply = Callback<void(const std::optional<AccountReply>&)>;

    explicit AccountService(Client& client);

    void logIn(const Credentials& credentials, OnReply onReply);
    void registerAccount(const Credentials& credentials, OnReply onReply);

    std::string GetLoginURI(const Credentials& credentials) const;
    std::string GetRegURI(const Credentials& credentials) const;

private:
    std::string address(std::string_view path, const Credentials& credentials) const;
    void request(const std::string& url, const std::string& accountName, OnReply onReply);

    Client& client_;
};

} // namespace annals
