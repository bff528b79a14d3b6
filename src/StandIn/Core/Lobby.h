#pragma once

#include "Protocol/Endpoint.h"
#include "Protocol/Frame.h"

#include <functional>
#include <vector>

namespace annals::standin {

class Realm;

/// The game connections: who is behind each, and that every request gets one answer.
class Lobby {
public:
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
