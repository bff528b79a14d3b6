#pragma once

#include "Game/Common/UI/BaseView.h"

namespace annals {

/// The sort and filter popup of the hero lists. It answers with `HERO_SORTCHOSENOTE`, which every open list applies.
class SortCondView final : public BaseView {
public:
    static constexpr int filterCount = 8;
    static constexpr int sortCount = 5;

    using BaseView::BaseView;

    void initPanel() override;
    /// Offers the sorts that suit the caller, and marks its filter.
    void showSortPane(ModuleName caller, int showType);
    void sortTypeShow(int showType);
    void condBtnClick(int index);

private:
    void sortBtnClick(int type);

    Ref<Node> filters_ = child("Mode/Center/Panel/selBG");
    Ref<Node> sorts_ = child("Mode/Center/Panel/sortCond");
    Ref<Node> check_;
    int condType_ = 0;
    int sortType_ = 0;
};

} // namespace annals
