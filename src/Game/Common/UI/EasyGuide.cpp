/*
 * Picks the hint lines of one kind and shows them one by one, with a ring on the object that each
 * line points to. Each tap moves the index on, and running past the end destroys the hint.
 */
#include "Game/Common/UI/EasyGuide.h"

#include "Host/Widgets/Label.h"

#include <algorithm>

namespace annals {

EasyGuide::EasyGuide(Client& client, Ref<Node> hint)
    : Script(client, std::move(hint))
{
    gameObject->setName("EasyGuideGO");
    client.viewUtil.sortLayerOrder(gameObject, LayerName::Top, true);
    onClick("Container", [this] {
        ++easyGuideIndex_;
        showLine();
    });
}

void EasyGuide::show(ConstantNames::EasyGuideKind kind)
{
    easyGuideInfo_.clear();
    std::ranges::copy_if(GuideConst::easyGuideWordInfo, std::back_inserter(easyGuideInfo_),
        [&](const EasyGuideLine& line) { return line.kind == kind; });
    easyGuideIndex_ = 0;
    showLine();
}

void EasyGuide::showLine()
{
    // Also ends a kind without lines at once. With 2 lines, the second tap makes the index 2 and
    // closes the hint.
    if (easyGuideIndex_ >= easyGuideInfo_.size())
        return gameObject->destroy();

    const EasyGuideLine& line = easyGuideInfo_[easyGuideIndex_];
    const Ref<Node> target = client.host.scene.FindObject(fmt::format("UIRoot/{}", line.path));
    word_->setText(line.line);
    ring_->setActive(static_cast<bool>(target));
    ring_->setWorldPosition(target->worldPosition());
}

} // namespace annals
