#pragma once

#include "Protocol/ServerID.h"
#include "Records/GameLoad.pb.h"
#include "StandIn/Core/Deed.h"
#include "StandIn/Core/Goods.h"
#include "StandIn/Core/Refusal.h"
#include "StandIn/Core/World.h"

namespace annals::standin {

class PlayerState;

/// A handle to a role, a person's or a bot's: copy it freely, and keep it in timers. New heroes and changes to items,
/// equipment and currencies are pushed to the client by themselves, before the reply.
class Player {
public:
    static constexpr int pageCount = 5;

    Player(World& world, std::int64_t teamId)
        : world_(&world)
        , id_(teamId)
    {
    }

    bool operator==(const Player&) const = default;

    World& world() const { return *world_; }
    std::int64_t id() const { return id_; }
    const std::string& name() const { return peekTeam().teamname(); }
    int logo() const { return peekTeam().logo(); }
    bool isBot() const;
    bool isOnline() const;
    /// When the player was last in the game; now, while he is.
    std::int64_t lastSeen() const;

    /// A feature's stored record for this player: see World::state.
    template <class State>
    State& state() const
    {
        return world_->state<State>(id_);
    }

    // The pieces of the login record, to be changed in place.
    TeamBaseData& team() const;
    const TeamBaseData& peekTeam() const;
    TeamStatusData& status() const;
    TeamConfigData& settings() const;
    const TeamPagMainData& bag() const;

    /// How much of a currency or an item the player has.
    std::int64_t count(int itemId) const;
    /// Refuses the request, with the code that fits, when something is short.
    void pay(int itemId, std::int64_t count) const;
    void pay(const GoodsList& price) const;
    /// Gives currencies, items, heroes or equipment; a piece that is owned already is left out.
    void grant(int id, std::int64_t count = 1) const;
    void grant(const GoodsList& reward) const;
    /// Takes from the stack with this unique id and gives its item id. Refuses one that is missing, short or expired.
    int takeFromStack(std::int64_t stackId, std::int64_t count) const;

    /// The owned hero with this unique id, to be changed in place; refuses when there is none.
    HeroData& hero(std::int64_t uniqueId) const;
    HeroData& roleHero() const;
    /// At level 1, whatever the limit: see `requireRoomForHeroes`.
    HeroData& grantHero(int heroId) const;
    /// How many more heroes the roster holds.
    int roomForHeroes() const;
    void requireRoomForHeroes(int count) const;
    /// Takes the hero off every page too. Refuses the role.
    void removeHero(std::int64_t uniqueId) const;
    std::vector<int> heroesEverOwned() const;
    bool everOwned(int heroId) const;

    /// The heroes of the current page in slot order, the role among them, each with its present power.
    std::vector<HeroData> lineup() const;
    /// Stores a page (1 to `pageCount`) as it is given.
    void setPage(int page, const std::vector<std::int64_t>& uniqueIds) const;
    /// Team power as the client shows it.
    std::int64_t power() const;

    /// Adds to the tally and tells the listeners of Registry::onDeed.
    void report(Deed deed, std::int64_t amount = 1) const;
    std::int64_t tally(Deed deed) const;

    /// Sent once the transaction is saved, and only to a player who is online.
    void push(ServerID service, const google::protobuf::Message& record = success()) const;
    void pushAfterReply(ServerID service, const google::protobuf::Message& record = success()) const;

private:
    PlayerState& edit() const;
    const PlayerState& peek() const;
    void addToCurrency(int itemId, std::int64_t amount) const;
    void grantItem(int itemId, std::int64_t count) const;
    void grantEquipment(int equipmentId) const;

    World* world_;
    std::int64_t id_;
};

bool isRole(const HeroData& hero);
/// The collectable heroes of a quality from 1 to 6.
const std::vector<int>& heroesOfQuality(World& world, int quality);

} // namespace annals::standin
