/*
 * Ties the achievements view, its `HonorMainData` message and the `Achievement_Ety` service
 * together through the base template, adding only the module name.
 */
#pragma once

#include "Game/Achievement/View/AchievementView.h"
#include "Game/Common/UI/AskingControler.h"
#include "Records/Honor.pb.h"

namespace annals {

class AchievementControler final : public AskingControler<AchievementView, HonorMainData, ServerID::Achievement_Ety> {
public:
    using AskingControler::AskingControler;
    static constexpr auto module = ModuleName::HONOR;
};

} // namespace annals
