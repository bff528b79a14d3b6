#pragma once

#include "Host/LogLines.h"
#include "Host/Net/NetManager.h"
#include "Host/Services/Clock.h"
#include "Host/Services/GameDefine.h"

#include <gmock/gmock.h>

namespace annals {

/// What a network manager needs, and a diary of everything that it reports.
struct NetFixture : testing::Test {
    ~NetFixture() override { EXPECT_THAT(lines.takeComplaints(), testing::IsEmpty()); }

    void watch(NetManager& net)
    {
        net.onPush = owner.owned([this](const Session& push) { diary.push_back("push " + push.body); });
        net.onLost = owner.owned([this](const std::string&) { diary.push_back("lost"); });
        net.onReconnected = owner.owned([this] { diary.push_back("reconnected"); });
    }

    NetManager::OnMessage noteReply(std::string name)
    {
        return owner.owned([this, name](const Session& reply) { diary.push_back(name + " " + reply.body); });
    }

    std::vector<std::string> takeDiary() { return std::exchange(diary, {}); }

    Log log;
    LogLines lines{log};
    Clock clock;
    GameDefine define;
    Lifetime owner;
    std::vector<std::string> diary;
};

} // namespace annals
