/*
 * Passes calls on to two parts: the realm, which holds the world, and the lobby, which takes the
 * connections. Web requests are answered from the realm alone.
 */
#include "StandIn/Server.h"

#include "StandIn/Core/Lobby.h"
#include "StandIn/Core/Realm.h"
#include "StandIn/Core/WebServices.h"

namespace annals::standin {

// The lobby is built on the realm, so realm_ must stay declared before lobby_.
Server::Server(Options options)
    : realm_(std::make_unique<Realm>(std::move(options)))
    , lobby_(std::make_unique<Lobby>(*realm_))
{
}

// Defined here because deleting the two parts needs their complete types, which the header only
// declares.
Server::~Server() = default;

std::shared_ptr<ByteSink> Server::accept(std::shared_ptr<ByteSink> toClient)
{
    return lobby_->accept(std::move(toClient));
}

HttpReply Server::get(std::string_view target)
{
    return answerWebRequest(*realm_, target, WebMethod::Get);
}

HttpReply Server::head(std::string_view target)
{
    return answerWebRequest(*realm_, target, WebMethod::Head);
}

WebCall Server::call(std::string_view target)
{
    return callWebService(*realm_, target, WebMethod::Get);
}

void Server::advance(std::int64_t now)
{
    // Time moves first, so the lobby serves clients at the new time.
    realm_->advance(now);
    lobby_->serve();
}

bool Server::run(const std::function<void(World&)>& work)
{
    return realm_->run([&] { work(realm_->world); });
}

} // namespace annals::standin
