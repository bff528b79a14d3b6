/*
 * Maps team ids to the sinks of the players in the game and keeps a queue of pushes, each marked
 * to go before or after the reply. Work adds to the queue, and a later send writes one turn of it,
 * or clear drops it all unsent.
 */
#pragma once

#include "Protocol/Endpoint.h"
#include "Protocol/ServerID.h"

#include <map>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace annals::standin {

/// Holds a transaction's pushes back until it is saved.
class Outbox {
public:
    enum class Turn { BeforeReply, AfterReply };

    // A second connect for a team replaces its sink.
    void connect(std::int64_t teamId, std::shared_ptr<ByteSink> sink) { sinks_[teamId] = std::move(sink); }
    void disconnect(std::int64_t teamId) { sinks_.erase(teamId); }
    bool reaches(std::int64_t teamId) const { return sinks_.contains(teamId); }
    std::vector<std::int64_t> receivers() const;

    /// Dropped when the player is not in the game.
    void add(std::int64_t teamId, ServerID service, const google::protobuf::Message& record, Turn turn);
    bool holds(std::int64_t teamId, ServerID service, Turn turn) const;
    void send(Turn turn);
    void clear() { pushes_.clear(); }

private:
    struct Push {
        std::int64_t teamId;
        ServerID service;
        std::string body;
        Turn turn;
    };

    // Having an entry here is what counts as being online. The sink is shared with the lobby's
    // connection, so disconnect is needed to let go of it.
    std::map<std::int64_t, std::shared_ptr<ByteSink>> sinks_;
    std::vector<Push> pushes_;
};

} // namespace annals::standin
