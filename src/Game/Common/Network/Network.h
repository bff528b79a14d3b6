#pragma once

#include "Define/Map.h"
#include "Define/ValueText.h"
#include "Host/Base/Callback.h"
#include "Host/Base/Pending.h"
#include "Host/Net/Session.h"
#include "Protocol/Records.h"
#include "Protocol/Schemas.h"
#include "Protocol/ServerID.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace annals {

class Client;

/// The parameters of a request, in the order in which the server reads them: `{heroId, 3, "text"}`.
using RequestValues = std::vector<ValueText>;

/// The message layer: requests to the game server, their replies, and the server's pushes.
class Network final : public Object {
public:
    template <class Record>
    using Handler = Callback<void(const Record&)>;

    explicit Network(Client& client);

    /// Set from a battle's push until its module has opened.
    bool goPK = false;

    /// The last step of start-up: opens the title screen, or with the flag `isLocal` a made-up battle.
    void Start();
    void registerSchemas();

    // The connection.

    void Connect(Callback<void(bool connected)> done = {});
    /// Also gives up the connection that `DoConnect` is about to make.
    void Disconnect();
    /// Disconnects, and connects half a second later.
    void DoConnect(Callback<void(bool connected)> done = {});

    // Requests.

    /// The reply goes to the service's default handler, or is dropped.
    void SendMoData(ServerID service, const RequestValues& values = {});
    /// For a reply that is not read, or whose record is chosen later with `GetProtoTable`.
    void SendMoData(ServerID service, const RequestValues& values, Handler<Session> onReply);

    template <class Reply>
    void SendMoData(ServerID service, const RequestValues& values, std::type_identity_t<Handler<Reply>> onReply)
    {
        SendMoData(service, values, decoding<Reply>(std::move(onReply)));
    }

    /// The body of a request, for a caller that hands it to the host's network manager itself.
    std::string reqParamEncode(const Map<std::string, ValueText>& parameters = {}) const;

    void ReqFightFB();
    void ReqArenaPK(std::int64_t rivalRank, std::int64_t rivalTeamId, std::int64_t ownRank);
    /// The rival's position counts from 0.
    void ReqWorldBattlePK(int index);
    void ReqLeaguePVP();
    void ReqLeaguePVPJoin();
    void ReqExploreCvt();
    void ReqGotHeroInfo();
    void ReqGetSysDate();
    void ReqActInfo();
    /// The order id is -1 when the server made none, or named none.
    void GetBuyOrderId(const ValueText& price, Callback<void(std::int64_t orderId)> onOrder);

    // Pushes and default replies. A service has one handler of each kind; a later one replaces it.

    /// For a push whose body is not read.
    void onPush(ServerID service, Action handler);

    template <class Record>
    void onPush(ServerID service, std::type_identity_t<Handler<Record>> handler)
    {
        pushHandlers_[service] = {decoding<Record>(std::move(handler)), Record::descriptor()->name()};
    }

    template <class Record>
    void onDefaultReply(ServerID service, std::type_identity_t<Handler<Record>> handler)
    {
        replyHandlers_[service] = {decoding<Record>(std::move(handler)), Record::descriptor()->name()};
    }

    /// The services with a handler, each with the name of the record that it reads; empty for a body not read.
    std::map<ServerID, std::string> handledPushes() const { return recordsOf(pushHandlers_); }
    std::map<ServerID, std::string> handledDefaultReplies() const { return recordsOf(replyHandlers_); }

    void OnCallback(const Session& push);
    void OnCallbackData(const Session& reply);

    // The codec.

    std::string GetProtoBuffer(const google::protobuf::Message& record) const { return schemas_.encode(record); }

    /// A body that does not decode is logged, and reads as an empty record.
    template <class Record>
    Record GetProtoTable(const Session& session) const
    {
        Record record;
        decode(session, record);
        return record;
    }

private:
    struct Reader {
        Handler<Session> handler;
        std::string record;
    };
    using Handlers = std::map<ServerID, Reader>;

    template <class Record>
    Handler<Session> decoding(Handler<Record> handler) const
    {
        const auto decoded = [this, handler](const Session& session) { handler(GetProtoTable<Record>(session)); };
        return Owned<decltype(decoded)>{handler.owner(), decoded};
    }

    static bool dispatch(const Handlers& handlers, const Session& session);
    static std::map<ServerID, std::string> recordsOf(const Handlers& handlers);
    std::string encode(const RequestValues& values) const;
    void decode(const Session& session, google::protobuf::Message& record) const;

    Client& client_;
    Schemas schemas_;
    Handlers pushHandlers_;
    Handlers replyHandlers_;
    std::set<int> unhandledPushes_; ///< logged once each
    Pending reconnect_;
};

} // namespace annals
