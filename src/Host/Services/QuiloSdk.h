#pragma once

#include <cstdint>
#include <string>

namespace annals {

/// The publisher's answers to a request to exit.
struct QuiloSdk {
    static constexpr int CHANNEL_EXIT = 1; ///< the publisher has asked the player already
    static constexpr int GAME_EXIT = 2;    ///< the game is to ask
};

/// What the publisher is told about a role.
struct QuiloGameData {
    enum SubmitType { ENTER_GAME = 1, CREATE_ROLE, LEVEL_UP, EXIT };

    SubmitType Type = ENTER_GAME;
    std::string RoleId;
    std::string RoleName;
    int RoleLevel = 0;
    int ZoneId = 0;
    std::string ZoneName;
    std::int64_t Balance = 0;
    int VipLevel = 0;
    std::string PartyName;
    std::int64_t RoleCreateTime = 0; ///< seconds since the epoch, like the next
    std::int64_t RoleLevelChangeTime = 0;
};

/// A purchase as the publisher takes it.
struct PayParams {
    std::int64_t OrderId = 0;
    std::int64_t GoodsId = 0;
    std::int64_t TotalPrice = 0; ///< in fen
    std::string GoodsName;
    std::string GoodsDes;
    std::string Currency;
    std::string UserId;
    std::string CustomData;
};

} // namespace annals
