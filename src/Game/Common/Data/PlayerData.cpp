/*
 * Keeps the record of the current login, hands its parts to the other data objects, stores a few
 * values in a user file and derives the server's time. A login enters through fillFromLogin; later
 * pushes and setters edit the same record, which TeamData also works on in place. The time
 * functions rest on sysDateSyn, which pairs a server time with the local running time.
 */
#include "Game/Common/Data/PlayerData.h"

#include "Game/Common/Client.h"
#include "Game/Common/Const/DataPath.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/GameCfgDataProxy.h"
#include "Game/Common/Data/PropDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Global.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/Network.h"
#include "Host/Host.h"

#include <chrono>

namespace annals {

PlayerData::PlayerData(Client& client)
    : client_(client)
    , userFile_(client.host.files, UserDataPath)
{
}

void PlayerData::fillFromLogin(const TeamLoadData& record)
{
    // The record comes first, because the calls below pass on parts of record_ and TeamData
    // reaches its team through it.
    initPlayerData(record);
    client_.teamData.New();
    const auto& bag = record_.pagdata().proplist();
    client_.propDataProxy.setMyProps({bag.begin(), bag.end()});
    client_.gameCfgDataProxy.SetBroadcast(record_.gamesource().notice());
    client_.fbData.New(record_);
    client_.hooks.refillOverlay();
}

void PlayerData::initPlayerData(const TeamLoadData& record)
{
    record_ = record;
    loaded_ = true;
}

void PlayerData::mnyChge(const TeamMoneyData& money)
{
    // Before a login this must do nothing, since mutable_team would create a team inside the empty
    // record.
    if (loaded_)
        *record_.mutable_team()->mutable_teammoney() = money;
}

std::vector<HeroData> PlayerData::getHeroList() const
{
    return {record_.team().heros().begin(), record_.team().heros().end()};
}

void PlayerData::setLoginData(std::string p1, std::string p2, std::string p3, std::string p4)
{
    // The SDK form turns p1 into a number; the account form keeps it as text and drops p4.
    if (client_.global.isSDKLogin)
        loginData_ = SdkLoginData{toInteger(p1), std::move(p2), std::move(p3), std::move(p4)};
    else
        loginData_ = AccountLoginData{std::move(p1), std::move(p2), std::move(p3)};
}

void PlayerData::setLoginAccount(std::string_view account)
{
    userFile_.setText("acc", account);
}

void PlayerData::setSex(int sex)
{
    userFile_.setInteger("sex", sex);
}

SavedAccount PlayerData::loadAccount() const
{
    return {userFile_.text("acc"), clampToInt(toInteger(userFile_.text("sex")))};
}

std::vector<std::int64_t> PlayerData::GetMailIds() const
{
    return userFile_.integers("mailIds");
}

void PlayerData::SetMailIds(const std::vector<std::int64_t>& ids)
{
    userFile_.setIntegers("mailIds", ids);
}

void PlayerData::setMyGuideStep(int step)
{
    record_.mutable_team()->set_helpindex(step);
    client_.network.SendMoData(ServerID::Guide_Save, {step});
}

void PlayerData::toggleRefuseFriendNotice()
{
    const bool refuse = !GetRefuseFriendNotice();
    SetRefuseFriendNotice(refuse);
    // The message carries the opposite of the local flag: refusing sends 0, accepting sends 1.
    client_.network.SendMoData(ServerID::FriendReject, {refuse ? 0 : 1});
}

bool PlayerData::guideNotEnd() const
{
    // Reaching the final step already counts as finished.
    return client_.global.openGuide && getMyGuideStep() < client_.hooks.getFinalGuideStep();
}

void PlayerData::sysDateSyn(const DefaultData& reply)
{
    sysDate_ = reply.bignum();
    adjustTime_ = runningMillis();
}

std::int64_t PlayerData::getCurSysTime() const
{
    // With a server time of 1000000 taken at running time 5000, a call at 8000 gives 1003000.
    return saturatingAdd(sysDate_, runningMillis() - adjustTime_);
}

CalendarTime PlayerData::getCurTimeStr(std::int64_t millis) const
{
    // Drops the part below a second, so 61999 becomes 61000.
    const CivilTime time = client_.host.clock.localTime(millis / 1000 * 1000);
    return {time,
        fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
            time.second)};
}

int PlayerData::getTotalDaysOfMonth(int year, int month)
{
    // Out-of-range input is clamped, so month 13 counts as December; "last" knows leap years and
    // gives 29 for February 2024.
    const auto date = std::chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

std::int64_t PlayerData::runningMillis() const
{
    return GetIntPart(client_.host.clock.realtimeSinceStartup() * 1000);
}

} // namespace annals
