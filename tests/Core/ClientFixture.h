#pragma once

#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Global.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/Network/Network.h"
#include "Host/Assets/Typeface.h"
#include "Host/Host.h"
#include "Host/LogLines.h"
#include "Host/Net/HttpTransport.h"
#include "Host/Net/Transport.h"
#include "Protocol/Frame.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

namespace annals {

/// A record from its text form.
template <class Record>
Record recordOf(const std::string& text)
{
    Record record;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &record)) << text;
    return record;
}

/// A connected client without features, on the few small tables of `fixtures/Configs`; the test plays the server. A
/// warning or an error that a test does not take fails it.
class ClientFixture : public testing::Test {
protected:
    using Texts = std::vector<std::string>;

    static constexpr int finalGuideStep = 530;

    explicit ClientFixture(const Global& flags = {});
    ~ClientFixture() override;

    void wait(double seconds);
    void logIn(const std::string& record) { client.playerData.fillFromLogin(recordOf<TeamLoadData>(record)); }

    void deliver(const Frame& frame);

    template <class Record>
    void push(ServerID service, const std::string& record)
    {
        deliver({static_cast<int>(service), 0, recordOf<Record>(record).SerializeAsString()});
    }

    /// Answers the last request.
    template <class Record>
    void answer(const std::string& record)
    {
        deliver({wire.lastSent.service, wire.lastSent.request, recordOf<Record>(record).SerializeAsString()});
    }

    /// The requests since the last call, each as its service, a blank and its text.
    Texts takeSent() { return std::exchange(wire.sent, {}); }
    /// The floating messages since the last call.
    Texts takeMessages();

    struct Wire final : Transport {
        void open(const std::string&, int) override { news.opened = true; }
        void close() override { news = {}; }
        void send(std::string_view bytes) override;
        News poll() override { return std::exchange(news, {}); }

        News news;
        Texts sent;
        Frame lastSent;
    };

    struct SilentHttp final : HttpTransport {
        void get(int, const std::string&) override {}
        std::vector<Result> poll() override { return {}; }
    };

    struct SquareTypeface final : Typeface {
        bool hasGlyph(char32_t) override { return true; }
        float advance(char32_t) override { return 1; }
    };

    TempDir dataDir;
    TempDir assetDir;
    Log log;
    LogLines lines{log};
    Wire wire;
    SilentHttp http;
    SquareTypeface typeface;
    Host host;
    Client client;
};

} // namespace annals
