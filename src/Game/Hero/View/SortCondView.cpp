/*
 * Offers quality filters and sort orders, and sends the choice as a notification before closing.
 * showSortPane prepares the popup for its caller, and sortTypeShow moves a single check mark to
 * the current filter. Button names count from 1, while the handlers and condType_ count from 0.
 */
#include "Game/Hero/View/SortCondView.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Tools/LogicUtil.h"

#include <fmt/format.h>

namespace annals {
namespace {

constexpr int hiddenFilter = 8;
constexpr int factionSort = 5;

std::string sortButton(int index)
{
    return fmt::format("btn{:02}", index);
}

} // namespace

void SortCondView::initPanel()
{
    shadeOpacity = true;
    for (int index = 1; index <= filterCount; ++index) {
        // A missing filter button is skipped. The check mark comes from the first button that has
        // one and is shared by all filters from then on.
        const Ref<Node> button = filters_->find("Cond" + std::to_string(index));
        if (!button)
            continue;
        if (!check_)
            check_ = button->find("IconCorrect");
        button->setActive(index != hiddenFilter);
        onClick(button, [this, index] { condBtnClick(index - 1); });
    }
    // The handler gets the index from 0, so btn01 sends sort type 0.
    for (int index = 1; index <= sortCount; ++index)
        onClick(sorts_->child(sortButton(index)), [this, index] { sortBtnClick(index - 1); });
    sorts_->child(sortButton(factionSort))->setActive(false);
    onClick("Mode/Center/Panel/btnExit", [this] { closeView(true); });
}

void SortCondView::showSortPane(ModuleName caller, int showType)
{
    const bool catalogue = caller == ModuleName::TJ;
    // For TJ, buttons 2 to 4 are hidden and only the first sort remains; other callers get 1 to 4.
    // The fifth stays hidden for both.
    for (int index = 2; index < factionSort; ++index)
        sorts_->child(sortButton(index))->setActive(!catalogue);
    sorts_->child(sortButton(1))->setActive(true);
    sorts_->child(sortButton(factionSort))->setActive(false);
    sortTypeShow(showType);
}

void SortCondView::sortTypeShow(int showType)
{
    condType_ = showType;
    const Ref<Node> button = filters_->find("Cond" + std::to_string(showType + 1));
    if (!check_ || !button)
        return;
    // The position is read before the mark changes parent and written back afterwards, so it has
    // the same place on each button.
    const Vec2 place = check_->position();
    check_->hangUnder(button);
    check_->setPosition(place);
}

void SortCondView::condBtnClick(int index)
{
    // Choosing the current filter again sends nothing and leaves the popup open.
    if (index == condType_)
        return;
    sortTypeShow(index);
    client.host.facade.sendNotification(
        MVCConst::HERO_SORTCHOSENOTE, SortChoice{SortChoice::Kind::Quality, LogicUtil::showTypeToQua(index)});
    after(0, [this] { closeView(true); });
}

void SortCondView::sortBtnClick(int type)
{
    sortType_ = type;
    client.host.facade.sendNotification(MVCConst::HERO_SORTCHOSENOTE, SortChoice{SortChoice::Kind::SortType, type});
    closeView(true);
}

} // namespace annals
