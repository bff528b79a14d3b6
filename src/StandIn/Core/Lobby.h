#pragma once

#include "Protocol/Endpoint.h"
#include "Protocol/Frame.h"

#include "Protocol/ServerID.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace annals::standin {

class Realm;

/// The game connections: who is behind each, and that every request gets one answer.
class Lobby {
public:
    /// What the lobby answers itself, before any feature, with the record of each reply.
    static constexpr std::array<std::pair<ServerID, std::string_view>, 4> ownServices{{
        {ServerID::Login, "DefaultData"},
        {ServerID::LoginPC, "DefaultData"},
        {ServerID::CreateRole, "DefaultData"},
        {ServerID::PlayerFB, "TeamLoadData"},
    }};

    explicit Lobby(Realm& realm);
    ~Lobby();

    std::shared_ptr<ByteSink> accept(std::shared_ptr<ByteSink> toClient);
    /// Answers all that has arrived, and lets go of the connections that have ended.
    void serve();

private:
    struct Connection;

    void answer(Connection& connection, const Frame& request);
    void logIn(Connection& connection, const Frame& request);
    void enterGame(Connection& connection, const Frame& request);
    void logOut(Connection& connection);
    std::string dispatch(const Connection& connection, const Frame& request);
    bool respond(Connection& connection, const Frame& request, const std::function<std::string()>& work);

    Realm& realm_;
    std::vector<std::shared_ptr<Connection>> connections_;
};

} // namespace annals::standin
