#pragma once

#include "StandIn/Core/Player.h"

namespace annals::standin {

class GuildState;

/// Keys of the languages table.
enum class GuildCode {
    NotInGuild = 901,
    Full = 902,
    NotEnoughFunds = 903,
    NotEnoughContribution = 904,
    CannotAfford = 10004,
    InAnotherGuild = 80080,
    DonationLimit = 80085,
    QuitRecently = 80086,
};

/// A handle to a guild: copy it freely. A timer keeps the id and uses `find`, because a guild can be dissolved.
class Guild {
public:
    static constexpr int capacity = 30;
    static constexpr int badgeCount = 12;

    static Guild found(Player leader, const std::string& name);
    static std::optional<Guild> find(World& world, std::int64_t id);
    static std::optional<Guild> of(Player player);
    /// Oldest first; the first eight belong to bots.
    static std::vector<Guild> all(World& world);

    bool operator==(const Guild&) const = default;

    World& world() const { return *world_; }
    std::int64_t id() const { return id_; }
    const std::string& name() const;
    /// The number of the badge's picture, from 1 to `badgeCount`.
    int badge() const;
    int badgeLevel() const;
    std::int64_t funds() const;
    /// The sum over the members.
    std::int64_t power() const;

    Player leader() const;
    /// In the order of joining, the leader among them.
    std::vector<Player> members() const;
    /// The member class of the wire: 5 for the leader, 1 for the others.
    int classOf(Player member) const { return member == leader() ? 5 : 1; }
    bool isFull() const;
    std::vector<Player> applicants() const;
    bool hasApplicant(Player player) const;

    /// A feature's stored record for this guild: see World::state. Ids are never used again.
    template <class State>
    State& state() const
    {
        return world_->state<State>(id_);
    }

    const GuildState& peek() const;
    /// To every member who is online.
    void push(ServerID service, const google::protobuf::Message& record = success()) const;

    /// Refuses the request when a negative amount is more than there is.
    void addFunds(std::int64_t amount) const;
    void setBadgeLevel(int level) const;
    void addApplicant(Player player) const;
    void removeApplicant(Player player) const;
    /// Also withdraws the player's other applications. Refuses a member of any guild, and when there is no room.
    void admit(Player player) const;
    /// Admits an applicant, and tells him so.
    void accept(Player applicant) const;
    void dismiss(Player member) const;
    void dissolve() const;

private:
    Guild(World& world, std::int64_t id)
        : world_(&world)
        , id_(id)
    {
    }

    World* world_;
    std::int64_t id_;
};

/// The guild of a request's sender; refuses a player who has none.
Guild guildOf(Player player);
/// The same for what only the leader may do.
Guild guildLedBy(Player player);

} // namespace annals::standin
