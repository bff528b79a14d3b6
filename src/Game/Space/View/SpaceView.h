#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

/// The chapter list: every chapter up to four beyond the frontier, with a star for each difficulty, the power that
/// the next chapter asks for beside the frontier, and a tap to go to an open chapter.
class SpaceView final : public BaseView {
public:
    using BaseView::BaseView;

    /// A row's height, by which the list scrolls to the selected chapter.
    static constexpr float rowHeight = 120;

    void initPanel() override;
    void OnFocus(std::optional<ModuleName> previousModule) override;

private:
    void buildRows();
    Ref<Node> buildRow(int chapter);
    void showStars(const Ref<Node>& row, int serverId) const;
    void chooseChapter(const Ref<Node>& row);

    Ref<Node> scrollBG_ = child("Mode/Center/Panel/ScrollBG");
    Ref<Node> scrollView_ = child("Mode/Center/Panel/ScrollBG/ScrollView");
    Ref<Node> grid_ = child("Mode/Center/Panel/ScrollBG/ScrollView/Panel/Grid");
};

} // namespace annals
