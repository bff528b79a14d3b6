#pragma once

#include "Game/Common/Const/ConstantNames.h"

#include <string_view>

namespace annals {

/// One line of a one-off hint, and the control below the UI root that it rings.
struct EasyGuideLine {
    ConstantNames::EasyGuideKind kind;
    std::string_view line;
    std::string_view path;
};

namespace GuideConst {

inline constexpr EasyGuideLine easyGuideWordInfo[] = {
    {ConstantNames::EasyGuide_FBPKFail, "胜败乃兵家常事，主公先为英雄提升等级，再来一战定能破敌！",
        "FBMain(Clone)/Mode/Bottom/Panel/ListBG/Intensify"},
    {ConstantNames::EasyGuide_FBMidCard, "更高的难度已经开启，敌军虽强，挂机所得的金币与经验也更为丰厚。",
        "FBMain(Clone)/Mode/Top/Panel/FBInfo/CallBG/BtnGeneral"},
    {ConstantNames::EasyGuide_FBHardCard, "最高难度已经开启，唯有真正的王者之师，才配得上其中的厚赏！",
        "FBMain(Clone)/Mode/Top/Panel/FBInfo/CallBG/BtnKing"},
    {ConstantNames::EasyGuide_Explore, "不好，连日挖掘惊动了乡民，有人聚众起义，主公可出兵镇压！",
        "ExploreMain(Clone)/mineDetailPanel/beatNPC"},
    {ConstantNames::EasyGuide_Explore, "若不愿动刀兵，也可花费钻石安抚百姓，起义自会平息。",
        "ExploreMain(Clone)/mineDetailPanel/resetNPC"},
};

} // namespace GuideConst
} // namespace annals
