#include "Game/Hero/View/HeroListView.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/HeroClass.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/RecyclingList.h"
#include "Host/Widgets/ScrollView.h"

namespace annals {

HeroListView::HeroListView(Client& client, Ref<Node> gameObject, std::string_view amountPath)
    : BaseView(client, std::move(gameObject))
    , scrollView_(component<ScrollView>("Mode/Top/Panel/HeroListBG/ScrollView"))
    , grid_(component<RecyclingList>("Mode/Top/Panel/HeroListBG/ScrollView/Grid"), "Hero", 1)
    , amount_(label(amountPath))
{
}

void HeroListView::initData()
{
    sortHeroList(HeroList::Filter, 0, true);
}

void HeroListView::sortHeroList(std::optional<int> sortArea, int sortIndex, bool force)
{
    if (!list_.choose(sortArea, sortIndex) && !force)
        return;
    std::vector<ListedHero> heroes;
    for (const HeroData& hero : source())
        heroes.push_back(listed(client, hero));
    list_.rebuild(std::move(heroes));
}

void HeroListView::sortHeroListNow(std::optional<int> sortArea, int sortIndex, bool force)
{
    sortHeroList(sortArea, sortIndex, force);
    showHeros();
}

void HeroListView::showHeros()
{
    grid_.show(static_cast<int>(list_.heroList.size()),
        whileOpen([this](Ref<Node> cell, int entry) { fillCell(cell, entry); }));
    amount_->setText(list_.heroList.size());
}

void HeroListView::fillCell(const Ref<Node>& cell, int entry)
{
    const bool fresh = cell->sourceObj<HeroClass>() == nullptr;
    HeroClass& model = HeroClass::bindHeroObj(client, cell);
    model.init(list_.heroList[static_cast<std::size_t>(entry)].data);
    model.draw(true);
    if (fresh)
        wireCell(model);
}

void HeroListView::openSort()
{
    client.viewUtil.openView(ModuleName::SC, true, whileOpen([this] {
        client.host.facade.sendNotification(
            MVCConst::HERO_SORTCHOSEOPEN, SortRequest{name, LogicUtil::quaToShowType(list_.sortCond)});
    }));
}

void HeroListView::resetScroll() const
{
    scrollView_->resetPosition();
}

} // namespace annals
