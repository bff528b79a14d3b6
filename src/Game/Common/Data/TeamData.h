#pragma once

#include "Define/List.h"
#include "Host/Base/Ref.h"
#include "Protocol/Records.h"
#include "Records/Team.pb.h"

#include <map>

namespace annals {

class Client;
class Node;

/// A hero's growth, as a screen has it.
struct HeroGrowth {
    std::int64_t onlyId = 0;
    int level = 0;
    int wiseup = 0;
    int strengthen = 0;
    int soldiers = 0;
};

/// The player's team: heroes, formation pages, currencies, guild and equipment. Heroes and pieces are handed out as
/// copies, which no push can invalidate. An `id` or `onlyId` is a hero's unique id; a `heroId` is its key in the table.
class TeamData {
public:
    using Ids = std::vector<std::int64_t>;

    static constexpr int maxRoleHeroId = 10;
    static constexpr int pageCount = 5;

    explicit TeamData(Client& client);

    /// The `heroId` of every hero that the account has ever owned.
    List<std::int64_t> gotHeros;

    /// Starts afresh on the team of the record that `PlayerData` has just taken.
    void New();

    /// The team within the login record. Hold no reference into it beyond the current call.
    TeamBaseData& team();
    const TeamBaseData& team() const;

    std::string GetRoleName() const { return team().teamname(); }
    /// The sprite of the avatar; empty when it is unknown.
    std::string GetRoleLogo() const;

    // Currencies.

    std::int64_t GetGold() const { return team().teammoney().gold(); }
    std::int64_t GetExp() const { return team().teammoney().exp(); }
    std::int64_t GetGem() const { return team().teammoney().diamonds(); }
    std::int64_t GetFriendPoints() const { return team().teammoney().friend_(); }
    /// Idle income between two pushes. An amount that is not above 0 is ignored.
    void AddGold(std::int64_t amount);
    void AddExp(std::int64_t amount);

    // Heroes.

    static bool isRoleHero(const HeroData& hero) { return hero.heroid() <= maxRoleHeroId; }

    std::vector<HeroData> GetAllHeros() const;
    std::vector<HeroData> getMyHeros() const { return GetAllHeros(); }
    std::vector<HeroData> GetAllHerosNoRole() const;
    /// Those that are neither the role nor in the current page's cache.
    std::vector<HeroData> GetRestHeros();
    std::optional<HeroData> getMyHeroDataById(std::int64_t id) const;
    std::optional<HeroData> getMyRoleHeroData() const;
    bool IsRecruitedHero(std::int64_t heroId) const;
    /// The unique id of the hero of that kind on the current page, if there is one.
    std::optional<std::int64_t> IsFightHero(std::int64_t heroId) const;
    /// Stores a hero's growth and computes its power again.
    void updateHeroInfo(const HeroGrowth& growth);
    /// Refreshes every child of the grid whose script is `Refreshable`.
    static void updateGridHeros(const Ref<Node>& grid);
    void setAlreadyGotHeros(const Ids& heroIds) { gotHeros.addRange(heroIds); }

    // Formation pages, which count from 1. Each has a stored text of ids, and a cache that the formation screen edits.

    int GetCurPageIndex() const;
    void SetCurPageIndex(int page);
    /// The owned heroes of the stored text. It always holds the role, or what has to stand in for it.
    std::vector<HeroData> GetHerosByIndex(int page) const;
    std::optional<TeamHeroIndexData> GetHeroOnlyIds(int page) const;
    void SetHeroOnlyIds(int page, const std::string& onlyIds);
    /// The cache. The call that fills it from the stored text still gives an empty list.
    Ids GetCampByIndex(int page);
    /// Sets the cache and the stored text; an empty list changes nothing.
    void SetCampByIndex(int page, const Ids& onlyIds);
    void DelCampOnlyId(int page, std::int64_t onlyId);
    /// The ids of the current page, each framed by commas: ",301,187,".
    std::string getMyCurTeamHeros() const;

    // Power.

    /// The heroes of the current page and the team's bonus.
    std::int64_t getMyCurTotalAbility();
    std::int64_t GetPower() { return getMyCurTotalAbility(); }
    std::int64_t GetCurRolePower();

    // The guild.

    bool IsJoinedLeague() const { return team().leagueid() > 0; }
    void SetLeagueId(std::int64_t id) { team().set_leagueid(id); }
    void SetLeagueName(const std::string& name) { team().set_leaguename(name); }
    std::string GetLeagueName() const { return team().leaguename(); }
    int GetLeagueBadgeLevel() const { return team().leaguelogolevel(); }

    // The role's equipment.

    std::vector<EquiInfoData> GetRoleEquiList() const;
    std::optional<EquiInfoData> getRoleEqui(std::int64_t equId) const;
    /// Appends, even when the piece is listed already. Ignored before the first login.
    void putRoleEqui(const EquiInfoData& piece);
    /// Marks every listed record of the piece worn (1) or not (0); a piece that is not listed is left out.
    void setRoleEquiStatus(std::int64_t equId, int status);

private:
    HeroData* findHero(std::int64_t id);
    HeroData roleOrStandIn() const;
    std::vector<HeroData> fightingHeroes();
    std::int64_t powerOf(const std::vector<HeroData>& heroes) const;

    Client& client_;
    std::optional<int> curPageIndex_;
    std::map<int, Ids> camp_;
};

} // namespace annals
