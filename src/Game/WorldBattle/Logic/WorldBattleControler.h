/*
 * Ties WorldBattleView to the WB module and gives AskingControler the record type and the server
 * id to work with.
 */
#pragma once

#include "Game/Common/UI/AskingControler.h"
#include "Game/WorldBattle/View/WorldBattleView.h"

namespace annals {

class WorldBattleControler final : public AskingControler<WorldBattleView, FunzionMainData, ServerID::WB, everyFrame> {
public:
    using AskingControler::AskingControler;
    static constexpr auto module = ModuleName::WB;
};

} // namespace annals
