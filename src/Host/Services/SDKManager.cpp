/*
 * Records each request by name and answers login, payment and exit through callbacks scheduled
 * with the call manager. Login loads the device's identity, and logout clears only the user id.
 */
#include "Host/Services/SDKManager.h"

#include "Host/Services/CallManager.h"

namespace annals {
namespace {

constexpr int packageId = 1;
// A small delay rather than a direct call, so the caller finishes before its answer comes.
constexpr double nextFrame = 0.001;

} // namespace

SDKManager::SDKManager(Log& log, Files& files, CallManager& calls)
    : log_(log)
    , files_(files)
    , calls_(calls)
{
}

void SDKManager::DoInit()
{
    history_.add("DoInit");
}

void SDKManager::DoLogin()
{
    history_.add("DoLogin");
    calls_.invokeCall(nextFrame, owned([this] { completeLogin(); }));
}

void SDKManager::completeLogin()
{
    // Loaded at the first login and kept through logout, so later logins give the same uid.
    if (!identity_)
        identity_ = DeviceIdentity::load(files_, log_);
    userId_ = identity_->uid;
    loginCallback(true, packageId, identity_->token, identity_->uid, "device");
}

void SDKManager::DoLogout()
{
    history_.add("DoLogout");
    userId_.clear();
}

void SDKManager::DoPay(const PayParams& payment)
{
    history_.add("DoPay");
    lastPayment_ = payment;
    // Runs inside DoPay, ahead of the scheduled payCallback, so the order is settled before the
    // result is told.
    settlePayment(payment);
    calls_.invokeCall(nextFrame, owned([this] { payCallback(true); }));
}

void SDKManager::DoExit()
{
    history_.add("DoExit");
    calls_.invokeCall(nextFrame, owned([this] { exitCallback(QuiloSdk::GAME_EXIT); }));
}

void SDKManager::SubmitData(const QuiloGameData& data)
{
    history_.add("SubmitData");
    lastSubmitted_ = data;
}

void SDKManager::ReleaseResource()
{
    history_.add("ReleaseResource");
}

} // namespace annals
