#pragma once

#include "Host/Base/Callback.h"
#include "Host/Services/DeviceIdentity.h"
#include "Host/Services/History.h"
#include "Host/Services/QuiloSdk.h"

#include <optional>

namespace annals {

class CallManager;

/// Stands in for the publisher's SDK; nothing leaves the machine. Every answer comes on a later frame.
class SDKManager final : public Object {
public:
    SDKManager(Log& log, Files& files, CallManager& calls);

    Callback<void(bool ret, int packageId, const std::string& token, const std::string& uid, const std::string& exInfo)>
        loginCallback;
    /// For a logout that the publisher begins; `DoLogout` does not answer through it.
    Action logoutCallback;
    Callback<void(bool ret)> payCallback;
    /// How the publisher tells the game server that an order has been paid, before the payment's result comes.
    Callback<void(const PayParams& payment)> settlePayment;
    Callback<void(int code)> exitCallback;

    void DoInit();
    /// Logs in as this device.
    void DoLogin();
    void DoLogout();
    /// Succeeds, and takes no money: the order is settled at once.
    void DoPay(const PayParams& payment);
    /// Answers `QuiloSdk::GAME_EXIT`.
    void DoExit();
    void SubmitData(const QuiloGameData& data);
    void ReleaseResource();
    /// Empty while nobody is logged in.
    const std::string& GetUserId() const { return userId_; }

    /// The names of the last operations called, oldest first.
    const std::vector<std::string>& calls() const { return history_.lines(); }
    const std::optional<QuiloGameData>& lastSubmitted() const { return lastSubmitted_; }
    const std::optional<PayParams>& lastPayment() const { return lastPayment_; }

private:
    void completeLogin();

    Log& log_;
    Files& files_;
    CallManager& calls_;
    std::optional<DeviceIdentity> identity_;
    std::string userId_;
    History history_;
    std::optional<QuiloGameData> lastSubmitted_;
    std::optional<PayParams> lastPayment_;
};

} // namespace annals
