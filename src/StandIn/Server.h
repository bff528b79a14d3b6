#pragma once

#include "Protocol/Endpoint.h"
#include "StandIn/Options.h"

namespace annals::standin {

class Lobby;
class Realm;
class World;

/// The stand-in: game server, server list and account service. What a client writes is answered in the next `advance`.
class Server final : public Endpoint {
public:
    /// Throws std::runtime_error, with one line that names the file, when the save cannot be opened (another server
    /// may hold it) or a table is damaged.
    explicit Server(Options options);
    ~Server() override;

    std::shared_ptr<ByteSink> accept(std::shared_ptr<ByteSink> toClient) override;
    HttpReply get(std::string_view target) override;
    HttpReply head(std::string_view target) override;
    WebCall call(std::string_view target) override;
    void advance(std::int64_t now) override;

    /// For tests: reads or changes the world in a transaction of its own, with the pushes that follow from it. False
    /// when it was refused.
    bool run(const std::function<void(World&)>& work);

private:
    std::unique_ptr<Realm> realm_;
    std::unique_ptr<Lobby> lobby_;
};

} // namespace annals::standin
