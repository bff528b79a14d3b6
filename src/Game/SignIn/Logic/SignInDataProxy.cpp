/*
 * Writes the rewards of a stage as one text, built from the drop rows under its key.
 */
#include "Game/SignIn/Logic/SignInDataProxy.h"

#include "Game/Common/Client.h"
#include "Game/Common/Data/GameCfgDataProxy.h"

#include <fmt/format.h>

namespace annals {

std::string SignInDataProxy::getSumSignRwd(const Client& client, int stage)
{
    std::string text;
    // Stages count from 1 and the array from 0; at throws for a stage outside 1 to 5.
    for (const DropConfig& drop : client.gameCfgDataProxy.getDropValueByName(signInCfg.at(stage - 1).dropKey))
        text += fmt::format(",{}:{}", drop.getPropId(), drop.getMinNum());
    return text;
}

} // namespace annals
