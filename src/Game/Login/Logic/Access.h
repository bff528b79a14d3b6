#pragma once

#include "Host/Base/Ref.h"
#include "Host/Services/QuiloSdk.h"

#include <optional>

namespace annals {

class Client;
class ExitBoard;

/// The one place where the game meets the publisher's SDK. Reach it with `client.get<Access>()`.
class Access final : public Object {
public:
    explicit Access(Client& client);

    void DoLogin();
    /// Returns to the title screen. `forceAll` closes the loading overlay, the console and the tutorial too.
    void DoLogout(bool isSDKCallback = false, bool forceAll = false);
    /// Buys `amount` of goods at `price` fen each. The caller hears nothing: the server pushes the new balance.
    /// Without the SDK it does nothing.
    void DoPay(std::int64_t gId, std::int64_t price, std::int64_t amount, std::string gName, std::string gDesc);
    void DoExit();
    /// Tells the publisher about the role. The time stamp is in seconds since the epoch, by default now.
    void submitData(QuiloGameData::SubmitType submitType, std::optional<std::int64_t> timeStamp = {});

    // The SDK's answers.

    void loginCallback(
        bool ret, int packageId, const std::string& token, const std::string& uid, const std::string& exInfo);
    void logoutCallback();
    void payCallback(bool ret);
    void exitCallback(int code);

private:
    struct Purchase {
        std::string currency;
        std::int64_t price = 0;
        std::int64_t amount = 0;
    };

    Client& client_;
    Purchase pendingPurchase_;
    Ref<ExitBoard> exitBoard_;
};

} // namespace annals
