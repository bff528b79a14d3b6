/*
 * Ties PVPView to the PVP module, with PVPMainData as its data and ServerID::PVP as its request.
 */
#pragma once

#include "Game/Common/UI/AskingControler.h"
#include "Game/PVP/View/PVPView.h"

namespace annals {

class PVPControler final : public AskingControler<PVPView, PVPMainData, ServerID::PVP, everyFrame> {
public:
    using AskingControler::AskingControler;
    static constexpr auto module = ModuleName::PVP;

    /// The arena's challenges a day.
    static constexpr int getMaxChallengeTimesAR() { return 10; }
};

} // namespace annals
