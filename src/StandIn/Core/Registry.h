#pragma once

#include "Protocol/ServerID.h"
#include "StandIn/Core/Arguments.h"
#include "StandIn/Core/Player.h"

#include <functional>
#include <map>
#include <tuple>

namespace annals::standin {

/// Listeners to one occasion, called in the order they were added and inside the transaction that caused it.
template <class... Parameters>
class Hook {
public:
    void operator()(std::function<void(Parameters...)> listener) { listeners_.push_back(std::move(listener)); }

    void fire(Parameters... parameters) const
    {
        for (const auto& listener : listeners_)
            listener(parameters...);
    }

private:
    std::vector<std::function<void(Parameters...)>> listeners_;
};

/// What features install themselves into.
class Registry {
public:
    /// Gives the encoded reply.
    using Handler = std::function<std::string(Player, Arguments&)>;

    /// `function` takes the Player and then the request's fields (see Arguments::take). It returns the reply's record,
    /// or nothing for a plain success.
    template <class Function>
    void serve(ServerID service, Function function)
    {
        add(service, adapt(std::function(std::move(function))));
    }

    const Handler* handlerOf(ServerID service) const;
    /// The name of the record that a served request is answered with when it is not refused; empty when not served.
    std::string_view replyRecordOf(ServerID service) const;

    /// Answers an HTTP GET of a path with JSON text, given the query that followed "?"; it runs as a transaction.
    using WebHandler = std::function<std::string(World&, std::string_view query)>;
    void serveWeb(std::string path, WebHandler handler) { webHandlers_[std::move(path)] = std::move(handler); }
    const WebHandler* webHandlerOf(std::string_view path) const;
    std::vector<std::string> webPaths() const;

    Hook<World&> onNewWorld;                   ///< Once per save, when the bots exist.
    Hook<World&> onStart;                      ///< At every start: the place to set timers.
    Hook<Player> onRoleCreated;                ///< Not for bots.
    Hook<Player> onVeteran;                    ///< After onRoleCreated, under the presets veteran and war.
    Hook<Player> onLogin;                      ///< Once per login, before the login record is made.
    Hook<Player, TeamLoadData&> onLoginRecord; ///< Last changes to the record that is sent; they are not stored.
    Hook<Player> onLogout;                     ///< Not called when the server stops.
    Hook<Player, Deed, std::int64_t> onDeed;   ///< With the amount reported, which the tally already includes.

private:
    struct Service {
        Handler handler;
        std::string replyRecord;
    };

    template <class Reply, class Caller, class... Fields>
    static Service adapt(std::function<Reply(Caller, Fields...)> function)
    {
        std::string replyRecord = replyName<Reply>();
        return {
            [function = std::move(function)](Player player, Arguments& arguments) {
                // Braces take the fields from left to right.
                std::tuple<Player, std::decay_t<Fields>...> values{player, arguments.take<std::decay_t<Fields>>()...};
                arguments.requireEnd();
                if constexpr (std::is_void_v<Reply>) {
                    std::apply(function, values);
                    return success().SerializeAsString();
                } else {
                    return std::apply(function, values).SerializeAsString();
                }
            },
            std::move(replyRecord)};
    }

    template <class Reply>
    static std::string replyName()
    {
        if constexpr (std::is_void_v<Reply>)
            return DefaultData::descriptor()->name(); // the plain success
        else
            return Reply::descriptor()->name();
    }

    void add(ServerID service, Service served);

    std::map<ServerID, Service> services_;
    std::map<std::string, WebHandler, std::less<>> webHandlers_;
};

} // namespace annals::standin
