/*
 * Fills one leaderboard row from its entry and chooses between medal and number.
 */
#include "Game/Common/UI/ComPlayerRankRow.h"

#include "Game/Common/UI/BaseHero.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

namespace annals {
namespace {

constexpr int medals = 3;

} // namespace

ComPlayerRankRow::ComPlayerRankRow(Client& client, Ref<Node> row, const RankEntry& entry)
    : Script(client, std::move(row))
{
    showHeroIcon(client, child("Hero"), entry.logo);
    label("playerName")->setText(entry.name);
    label("playerAbility")->setText(entry.power);

    // Rank 2 shows "rank_2"; rank 4, and also 0 or less, shows the number.
    const bool honoured = entry.rank >= 1 && entry.rank <= medals;
    label("rank")->setText(entry.rank);
    // Only the label is switched off, not its node, because the medal is a child of that node.
    label("rank")->setEnabled(!honoured);
    child("rank/BG")->setActive(honoured);
    if (honoured)
        sprite("rank/BG")->setSprite(fmt::format("rank_{}", entry.rank));
}

} // namespace annals
