/*
 * Ties the arena's view to the data message and server id it is filled from, through the template
 * arguments of the shared asking controller.
 */
#pragma once

#include "Game/Arena/View/ArenaView.h"
#include "Game/Common/UI/AskingControler.h"

namespace annals {

class ArenaControler final : public AskingControler<ArenaView, ArenaMainData, ServerID::Arena, everyFrame> {
public:
    using AskingControler::AskingControler;
    static constexpr auto module = ModuleName::AR;
};

} // namespace annals
