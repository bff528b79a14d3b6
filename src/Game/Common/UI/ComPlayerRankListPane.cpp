/*
 * Fills the leaderboard once, at construction: the entries are sorted, cut to the limit and turned
 * into rows, or a notice appears when there are none.
 */
#include "Game/Common/UI/ComPlayerRankListPane.h"

#include "Game/Common/UI/ComPlayerRankRow.h"
#include "Host/Widgets/Label.h"

#include <algorithm>

namespace annals {

ComPlayerRankListPane::ComPlayerRankListPane(
    Client& client, Ref<Node> pane, std::vector<RankEntry> rankData, Action onClose)
    : Script(client, std::move(pane))
{
    label("title")->setText("排行榜");
    label("desc")->setText("每日21点更新排行榜，并发放排名奖励");
    const auto close = [this, onClose] {
        // The callback runs while the pane still exists; destruction follows it.
        onClose();
        gameObject->destroy();
    };
    onClick("closeBtn", close, ClickSound::Silent);

    // Sorting must precede the cut, or the first 50 received would stay instead of the best 50.
    // Equal ranks keep their given order.
    std::ranges::stable_sort(rankData, {}, &RankEntry::rank);
    rankData.resize(std::min(rankData.size(), const_maxRankNum));
    addHeroBars(rankData);
    child("QuietArea/Quiet")->setActive(rankData.empty());
}

void ComPlayerRankListPane::addHeroBars(const std::vector<RankEntry>& rankData)
{
    const Ref<Node> pattern = child("ScrollView/Panel/Grid/PlayerBarBase");
    for (const RankEntry& entry : rankData)
        BindScript<ComPlayerRankRow>(client, cloneBeside(pattern), entry);
}

} // namespace annals
