#pragma once

#include "Game/Common/Const/EasyGuideWords.h"
#include "Game/Common/UI/Script.h"

namespace annals {

/// A one-off hint that the player taps through. It belongs to no module.
class EasyGuide final : public Script {
public:
    EasyGuide(Client& client, Ref<Node> hint);

    /// Starts at the kind's first line, whatever was showing.
    void show(ConstantNames::EasyGuideKind kind);

private:
    void showLine();

    Ref<Label> word_ = label("Container/TalkPanel/guideWord");
    Ref<Node> ring_ = child("Container/CircleEff");
    std::vector<EasyGuideLine> easyGuideInfo_;
    std::size_t easyGuideIndex_ = 0;
};

} // namespace annals
