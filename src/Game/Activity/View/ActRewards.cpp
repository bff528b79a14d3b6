/*
 * Clones the grid's pattern node once per reward and binds a script to the clone that gets the
 * item's id and count.
 */
#include "Game/Activity/View/ActRewards.h"

#include "Game/Common/UI/PropShowItem.h"
#include "Host/Widgets/Grid.h"

namespace annals {

std::vector<Ref<Node>> showActRewards(Client& client, const Ref<Node>& grid, const std::vector<ItemCount>& rewards)
{
    const Ref<Node> pattern = grid->child("PropItemNPBase");
    std::vector<Ref<Node>> shown;
    for (const ItemCount& reward : rewards) {
        const Ref<Node> item = cloneBeside(pattern);
        BindScript<ActPropShow>(client, item, reward.id, reward.count);
        shown.push_back(item);
    }
    // The grid component is optional: without one, the copies are not laid out.
    if (const Ref<Grid> layout = grid->get<Grid>())
        layout->reposition();
    return shown;
}

} // namespace annals
