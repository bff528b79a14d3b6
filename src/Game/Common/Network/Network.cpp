/*
 * Carries messages between the game and its server. A request's values are joined into one text,
 * wrapped in a MoData record and sent under a service number; the reply goes to the caller's
 * handler or, without one, to the default handler of its service. Pushes enter through OnCallback
 * and are looked up in a table of their own. Both tables and the codec share the schemas, which
 * must be registered before messages flow.
 */
#include "Game/Common/Network/Network.h"

#include "Define/Calls.h"
#include "Define/Logging.h"
#include "Define/Text.h"
#include "Game/Common/Client.h"
#include "Game/Common/Global.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/ProtoRegister.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Host.h"
#include "Records/Default.pb.h"
#include "Records/Mo.pb.h"

namespace annals {
namespace {

constexpr double reconnectDelay = 0.5;

} // namespace

Network::Network(Client& client)
    : client_(client)
{
    client.host.net.onPush = owned([this](const Session& push) { OnCallback(push); });
}

void Network::Start()
{
    // A local game returns here: no schemas are registered and no login screen opens. The battle
    // is readied by the callback given to openView.
    if (client_.global.isLocal)
        return client_.viewUtil.openView(ModuleName::FIGHT, false, owned([this] { client_.hooks.readyBattle(); }));
    registerSchemas();
    client_.viewUtil.openView(ModuleName::LOGIN);
}

void Network::registerSchemas()
{
    ProtoRegister::registerAll(client_.host, schemas_);
}

void Network::Connect(Callback<void(bool)> done)
{
    // Cancels a connection that DoConnect still has waiting, so that it cannot follow this one.
    reconnect_.cancel();
    client_.host.net.connect(std::move(done));
}

void Network::Disconnect()
{
    reconnect_.cancel();
    client_.host.net.disconnect();
}

void Network::DoConnect(Callback<void(bool)> done)
{
    // Also drops the timer of an earlier call. Of two calls within half a second only the second
    // connects, and the first one's callback is not run.
    Disconnect();
    reconnect_ = DelayCall(client_.host, owned([this, done] { Connect(done); }), reconnectDelay);
}

void Network::SendMoData(ServerID service, const RequestValues& values)
{
    SendMoData(service, values, owned([this](const Session& reply) { OnCallbackData(reply); }));
}

void Network::SendMoData(ServerID service, const RequestValues& values, Handler<Session> onReply)
{
    // A service number without a name is dropped silently: nothing is sent and onReply is not
    // called, so a caller must not count on an answer.
    if (!nameOf(service).empty())
        client_.host.net.SendData(static_cast<int>(service), encode(values), std::move(onReply));
}

std::string Network::reqParamEncode(const Map<std::string, ValueText>& parameters) const
{
    // Only the values are sent. The names of the parameters are left out, because the server reads
    // a request by position.
    return encode(parameters.values());
}

void Network::ReqFightFB()
{
    SendMoData(ServerID::Fight);
}

void Network::ReqArenaPK(std::int64_t rivalRank, std::int64_t rivalTeamId, std::int64_t ownRank)
{
    SendMoData(ServerID::ArenaPK, {rivalRank, rivalTeamId, ownRank});
}

void Network::ReqWorldBattlePK(int index)
{
    SendMoData(ServerID::WBPK, {index});
}

void Network::ReqLeaguePVP()
{
    SendMoData(ServerID::LeaguePVP_Ety);
}

void Network::ReqLeaguePVPJoin()
{
    SendMoData(ServerID::LeaguePVPJoin);
}

void Network::ReqExploreCvt()
{
    SendMoData(ServerID::ExploreEty);
}

void Network::ReqGotHeroInfo()
{
    SendMoData(ServerID::Hero_AlreadyGot);
}

void Network::ReqGetSysDate()
{
    SendMoData(ServerID::SysDateSyn);
}

void Network::ReqActInfo()
{
    SendMoData(ServerID::Act_AllData);
}

void Network::GetBuyOrderId(const ValueText& price, Callback<void(std::int64_t)> onOrder)
{
    // A refusal or a damaged reply names no order, and paying for none would pay for nothing.
    constexpr std::int64_t noOrder = -1;
    SendMoData<DefaultData>(ServerID::GetBuyOrderId, {price},
        owned([onOrder](const DefaultData& reply) { onOrder(reply.has_bignum() ? reply.bignum() : noOrder); }));
}

void Network::onPush(ServerID service, Action handler)
{
    // The wrapper ignores the body. The empty record name marks that in the list which
    // handledPushes gives.
    pushHandlers_[service] = {owned([handler](const Session&) { handler(); }), {}};
}

void Network::OnCallback(const Session& push)
{
    plog(client_.host, "[OnCallbackBroadcast] serviceId = %d", push.serviceId);
    // Only a line for whoever writes a server: the player has nothing to do about it, and a server may well push
    // what this client has no use for.
    if (!dispatch(pushHandlers_, push) && unhandledPushes_.insert(push.serviceId).second) {
        // The set lets a number through once: three unhandled pushes of the same service write one
        // line, and a service that gains a handler later is dispatched normally.
        const std::string_view name = nameOf(static_cast<ServerID>(push.serviceId));
        client_.host.log.info("A push of {} ({}) has no handler here and is ignored; no more of it are logged",
            push.serviceId, name.empty() ? "a number that is no service" : name);
    }
}

void Network::OnCallbackData(const Session& reply)
{
    // The result is ignored, so a reply without a default handler leaves no log line, unlike a
    // push.
    dispatch(replyHandlers_, reply);
}

bool Network::dispatch(const Handlers& handlers, const Session& session)
{
    // The number comes from the server and may match no enumerator; the lookup then simply finds
    // nothing.
    const auto found = handlers.find(static_cast<ServerID>(session.serviceId));
    if (found == handlers.end())
        return false;
    found->second.handler(session);
    return true;
}

std::map<ServerID, std::string> Network::recordsOf(const Handlers& handlers)
{
    std::map<ServerID, std::string> records;
    for (const auto& [service, reader] : handlers)
        records.emplace(service, reader.record);
    return records;
}

std::string Network::encode(const RequestValues& values) const
{
    MoData request;
    // The order of the values is their only meaning to the server. An empty list gives an empty
    // text.
    request.set_msg(join(values, requestSeparator));
    return GetProtoBuffer(request);
}

void Network::decode(const Session& session, google::protobuf::Message& record) const
{
    // A failure does not stop here: the error is logged and the handler still runs, so handlers
    // must cope with a record whose fields are unset.
    if (!schemas_.decode(session.body, record))
        client_.host.log.error("The body of service {} is no {}", session.serviceId, record.GetTypeName());
    // What the record does not know is no part of it, so that a refusal read as another record is an empty one.
    record.DiscardUnknownFields();
}

} // namespace annals
