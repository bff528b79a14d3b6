/*
 * Takes the bytes of each game connection, cuts them into frames and answers them one by one.
 * Connections only collect bytes; serve does the work, so it has to be called again and again. A
 * connection goes through two steps: logIn gives it a team id, and enterGame sends the login
 * record and joins it to the outbox. Other requests go through dispatch. The answers pass through
 * respond, which runs the work as an attempt of the realm and sets the order of reply and pushes.
 */
#include "StandIn/Core/Lobby.h"

#include "Records/GameLoad.pb.h"
#include "StandIn/Core/Accounts.h"
#include "StandIn/Core/Realm.h"
#include "StandIn/Core/Roles.h"

namespace annals::standin {
namespace {

// The numbers go to the client as the `code` of the login reply.
enum class Verdict { KnownRole = 0, Refused = 1, NoRoleYet = 2 };

/// A frame that has begun to arrive must be whole within this, or the connection is closed.
constexpr std::int64_t frameTime = 5 * World::second;

std::string verdict(Verdict code, std::int64_t teamId)
{
    DefaultData reply;
    reply.set_code(static_cast<int>(code));
    reply.set_bignum(teamId);
    return reply.SerializeAsString();
}

/// The team id behind a login's credentials.
std::optional<std::int64_t> identify(Realm& realm, const Frame& request)
{
    // LoginPC must bring exactly three fields, while Login may bring more than the four asked for,
    // of which only the second and third are used. A wrong number gives no team id, which logIn
    // answers with Refused.
    const auto fields = Arguments(request.body).take<std::vector<std::string>>();
    Accounts accounts(realm);
    if (ServerID(request.service) == ServerID::LoginPC)
        return fields.size() == 3 ? accounts.redeem({fields[0], fields[1], fields[2]}) : std::nullopt;
    return fields.size() >= 4 ? accounts.recognise(fields[2], fields[1]) : std::nullopt;
}

} // namespace

// The end that the client's side writes to. It is shared, so it can outlive its place in the
// lobby; once `ended` is set, further bytes are dropped.
struct Lobby::Connection final : ByteSink {
    void write(std::string_view bytes) override
    {
        if (!ended)
            reader.feed(bytes);
    }

    void close() override { ended = true; }

    std::shared_ptr<ByteSink> toClient;
    FrameReader reader;
    std::int64_t frameBegun = -1; ///< when the frame that is arriving began to, or -1
    bool ended = false;
    std::int64_t teamId = 0; ///< 0 before a login
    bool inGame = false;     ///< has had the login record
};

Lobby::Lobby(Realm& realm)
    : realm_(realm)
{
}

Lobby::~Lobby()
{
    for (const auto& connection : connections_) {
        connection->close();
        // The pointer is emptied before the close, so the connection no longer holds the client's
        // sink while that closes.
        std::exchange(connection->toClient, nullptr)->close();
    }
}

std::shared_ptr<ByteSink> Lobby::accept(std::shared_ptr<ByteSink> toClient)
{
    const auto connection = connections_.emplace_back(std::make_shared<Connection>());
    connection->toClient = std::move(toClient);
    return connection;
}

void Lobby::serve()
{
    // A copy, since connections leave the list on the way.
    for (const auto& connection : std::vector(connections_)) {
        bool answered = false;
        while (const auto request = connection->reader.next()) {
            answer(*connection, *request);
            answered = true;
        }
        // The clock runs only while a frame is incomplete. It starts when serve first sees the
        // partial frame, and starts anew when a request was answered in this round, since the
        // partial frame is then a later one. Bytes that trickle in do not restart it.
        if (!connection->reader.midFrame())
            connection->frameBegun = -1;
        else if (answered || connection->frameBegun < 0)
            connection->frameBegun = realm_.now();
        const bool stalled = connection->frameBegun >= 0 && realm_.now() - connection->frameBegun >= frameTime;
        if (!connection->ended && !connection->reader.broken() && !stalled)
            continue;

        // Logging out comes first, while the connection still has its sink and its team id; what
        // arrived before the end has been answered by then.
        logOut(*connection);
        connection->close();
        connection->reader = FrameReader(); // the client's side may outlive this
        std::exchange(connection->toClient, nullptr)->close();
        std::erase(connections_, connection);
    }
}

void Lobby::answer(Connection& connection, const Frame& request)
{
    switch (ServerID(request.service)) {
    case ServerID::Login:
    case ServerID::LoginPC: return logIn(connection, request);
    case ServerID::PlayerFB: return enterGame(connection, request);
    default: respond(connection, request, [&] { return dispatch(connection, request); });
    }
}

void Lobby::logIn(Connection& connection, const Frame& request)
{
    // A connection may log in again as someone else, so its former player is seen off first. This
    // also sets its team id to 0, which keeps the loop below from taking it for an older
    // connection.
    logOut(connection);

    std::optional<std::int64_t> teamId;
    const bool saved = respond(connection, request, [&] {
        teamId = identify(realm_, request);
        if (!teamId)
            return verdict(Verdict::Refused, 0);
        // With any preset but New, an unknown team gets a ready player at once. With New the reply
        // is NoRoleYet, and the role comes from a later CreateRole.
        if (!realm_.world.findPlayer(*teamId) && realm_.world.preset() != Preset::New)
            createVeteran(realm_, *teamId);
        return verdict(realm_.world.findPlayer(*teamId) ? Verdict::KnownRole : Verdict::NoRoleYet, *teamId);
    });
    // After a refusal or a failed attempt the connection stays logged out, and an older connection
    // of the same team is left alone.
    if (!saved || !teamId)
        return;

    for (const auto& older : connections_) {
        if (older->teamId != *teamId)
            continue;
        // The client hangs up itself; closing here would show it a lost connection as well.
        logOut(*older);
        older->toClient->write(encode({static_cast<int>(ServerID::LostConn), 0, {}}));
    }
    // Set only now that no other connection holds this team id, so a team has one connection at
    // most.
    connection.teamId = *teamId;
}

void Lobby::enterGame(Connection& connection, const Frame& request)
{
    const bool entered = respond(connection, request, [&] {
        require(connection.teamId != 0, Code::NotLoggedIn);
        const Player player = realm_.world.player(connection.teamId);
        // A repeated request gets a fresh record but no second welcome. Connecting comes before
        // the welcome because the outbox drops pushes for a team without a sink.
        if (!connection.inGame) {
            realm_.outbox.connect(connection.teamId, connection.toClient);
            welcome(realm_, player);
        }
        return loginRecord(realm_, player).SerializeAsString();
    });
    // A refused repeat leaves a player in the game who was there already. A refused first entry
    // takes back the connect made above.
    connection.inGame |= entered;
    if (!connection.inGame)
        realm_.outbox.disconnect(connection.teamId);
}

void Lobby::logOut(Connection& connection)
{
    // Both fields are cleared before any work, so a second call does nothing. A connection that
    // never entered the game has nothing to see off.
    const std::int64_t teamId = std::exchange(connection.teamId, 0);
    if (!std::exchange(connection.inGame, false))
        return;
    // Disconnected first, so the player counts as offline during seeOff and pushes to him are
    // dropped.
    realm_.outbox.disconnect(teamId);
    realm_.run([&] { seeOff(realm_, Player(realm_.world, teamId)); });
}

std::string Lobby::dispatch(const Connection& connection, const Frame& request)
{
    require(connection.teamId != 0, Code::NotLoggedIn);
    Arguments arguments(request.body);

    // Handled ahead of the check for `inGame`, because a new player makes his role before he can
    // ask for the login record.
    if (ServerID(request.service) == ServerID::CreateRole) {
        const auto name = arguments.take<std::string>();
        const bool male = arguments.take<bool>();
        arguments.requireEnd();
        createRole(realm_, connection.teamId, name, male);
        return success().SerializeAsString();
    }

    require(connection.inGame, Code::NotLoggedIn);
    const Registry::Handler* handler = realm_.registry.handlerOf(ServerID(request.service));
    require(handler != nullptr, Code::BadRequest);
    const Player player(realm_.world, connection.teamId);
    noteAttendance(player); // for one who plays past midnight
    return (*handler)(player, arguments);
}

// Returns true when the work went through and false when it was refused; a reply is written either
// way. `work` only builds the body, and whatever it pushes waits in the outbox until the attempt
// is over.
bool Lobby::respond(Connection& connection, const Frame& request, const std::function<std::string()>& work)
{
    const bool isLoginRecord = ServerID(request.service) == ServerID::PlayerFB;
    Frame reply{request.service, request.request, {}};
    const auto refusal = realm_.attempt([&] { reply.body = work(); }, isLoginRecord ? connection.teamId : 0);
    if (refusal)
        reply.body = refusal->record().SerializeAsString();

    // The login record would overwrite whatever was pushed before it.
    if (!isLoginRecord)
        realm_.outbox.send(Outbox::Turn::BeforeReply);
    connection.toClient->write(encode(reply));
    // Sends something only after a login record; for other replies the send above has emptied this
    // turn already.
    realm_.outbox.send(Outbox::Turn::BeforeReply);
    realm_.outbox.send(Outbox::Turn::AfterReply);
    return !refusal;
}

} // namespace annals::standin
