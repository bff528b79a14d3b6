#pragma once

#include "Define/LocalFile.h"
#include "Host/Services/Clock.h"
#include "Protocol/Records.h"
#include "Records/Default.pb.h"
#include "Records/GameLoad.pb.h"

#include <variant>

namespace annals {

class Client;

struct SdkLoginData {
    std::int64_t packageId = 0;
    std::string token;
    std::string uid;
    std::string exInfo;
};

struct AccountLoginData {
    std::string userId;
    std::string key;
    std::string timestamp;
};

/// The credentials of the current login, held in memory only.
using LoginData = std::variant<std::monostate, SdkLoginData, AccountLoginData>;

/// What this device remembers of its last player. The password is never kept.
struct SavedAccount {
    std::string acc;
    int sex = 0;
};

/// A moment in local time.
struct CalendarTime : CivilTime {
    std::string text; ///< "2017/01/05 09:03:07"
};

/// The player who is logged in: the login record, the credentials, the server's clock and the tutorial step. Before
/// the first login the record is empty, and nothing is cleared at logout.
class PlayerData {
public:
    explicit PlayerData(Client& client);

    /// Fills this and all the other data objects from the reply of a game login, in the order that they need.
    void fillFromLogin(const TeamLoadData& record);
    void initPlayerData(const TeamLoadData& record);
    bool isLoaded() const { return loaded_; }

    /// The login record. Hold no reference into it beyond the current call: pushes and logins replace its parts.
    TeamLoadData& playerData() { return record_; }
    /// The red dots, under the same rule.
    TeamStatusData& status() { return *record_.mutable_status(); }

    void SetRoleTeamId(std::int64_t teamId) { roleTeamId_ = teamId; }
    std::int64_t GetRoleTeamId() const { return roleTeamId_; }

    std::int64_t getMyGold() const { return record_.team().teammoney().gold(); }
    std::int64_t getMyExp() const { return record_.team().teammoney().exp(); }
    std::int64_t getMyDiamond() const { return record_.team().teammoney().diamonds(); }
    std::int64_t getMyFriendMny() const { return record_.team().teammoney().friend_(); }
    void mnyChge(const TeamMoneyData& money);
    std::vector<HeroData> getHeroList() const;

    bool GetRefuseFriendNotice() const { return record_.gameconfig().friend_(); }
    /// Only the local copy: the caller tells the server.
    void SetRefuseFriendNotice(bool refuse) { record_.mutable_gameconfig()->set_friend_(refuse); }
    /// Turns the refusal of friend requests over, here and on the server.
    void toggleRefuseFriendNotice();

    // Logging in.

    /// The flag `isSDKLogin` says which form the values make; the account form has only three.
    void setLoginData(std::string p1, std::string p2, std::string p3, std::string p4 = {});
    const LoginData& getLoginData() const { return loginData_; }

    // The local user file.

    void setLoginAccount(std::string_view account);
    /// 1 is male, 0 female.
    void setSex(int sex = 0);
    SavedAccount loadAccount() const;
    /// The mails read on this device.
    std::vector<std::int64_t> GetMailIds() const;
    void SetMailIds(const std::vector<std::int64_t>& ids);

    // The tutorial.

    int getMyGuideStep() const { return record_.team().helpindex(); }
    /// Saves it on the server too.
    void setMyGuideStep(int step);
    bool guideNotEnd() const;

    // The server's clock, in milliseconds since the epoch.

    void sysDateSyn(const DefaultData& reply);
    std::int64_t getCurSysTime() const;
    CalendarTime getCurTimeStr(std::int64_t millis) const;
    static int getTotalDaysOfMonth(int year, int month);

private:
    std::int64_t runningMillis() const;

    Client& client_;
    LocalFile userFile_;
    TeamLoadData record_;
    bool loaded_ = false;
    std::int64_t roleTeamId_ = 0;
    LoginData loginData_;
    std::int64_t sysDate_ = 0;    ///< the server's time at the last synchronisation
    std::int64_t adjustTime_ = 0; ///< the running time then
};

} // namespace annals
