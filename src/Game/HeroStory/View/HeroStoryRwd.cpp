/*
 * Fills a grid with reward icons and shows or hides the pane around it. initData replaces the list
 * and redraws, reusing earlier icons and adding new ones only when the list is longer than before.
 */
#include "Game/HeroStory/View/HeroStoryRwd.h"

#include "Game/Common/UI/PropShowItem.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/ScrollView.h"

namespace annals {

HeroStoryRwd::HeroStoryRwd(Client& client, Ref<Node> pane)
    : Script(client, std::move(pane))
{
    onClick("Frame/closeBtn", [this] { hidePane(); });
}

void HeroStoryRwd::initData(std::vector<std::pair<std::int64_t, std::int64_t>> list)
{
    propsData_ = std::move(list);
    gameObject->setActive(true);
    showRwds();
}

void HeroStoryRwd::showRwds()
{
    for (std::size_t i = 0; i < propsData_.size(); ++i) {
        const auto [propId, count] = propsData_[i];
        // Three icons and five rewards make two more, at 3 and 4. Since i rises by one, items_[i]
        // exists from here on.
        if (i == items_.size())
            items_.push_back(
                BindScript<PropShowItem>(client, instantiate("UI/PropItem", grid_), propId, count).gameObject);
        items_[i]->setActive(true);
        items_[i]->sourceObj<PropShowItem>()->setData(propId, count);
    }
    // Five icons and two rewards hide icons 2 to 4.
    for (std::size_t i = propsData_.size(); i < items_.size(); ++i)
        items_[i]->setActive(false);
    grid_->require<Grid>()->reposition();
    child("Frame/Scroll")->require<ScrollView>()->resetPosition();
    client.viewUtil.sortLayerOrder(gameObject, LayerName::UI, true);
}

void HeroStoryRwd::hidePane()
{
    gameObject->setActive(false);
}

} // namespace annals
