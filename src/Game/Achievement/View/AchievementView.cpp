/*
 * Builds the achievements list and keeps its red dot current. `initData` merges the server's
 * entries with the table, has `chooseTiers` pick one tier for each family, and clones a row from
 * the template for each pick. After a claim the row updates itself and calls `checkRedIcons`, so
 * the list isn't rebuilt. `achivList_` points at the rows on screen and has to be emptied whenever
 * their nodes are destroyed.
 */
#include "Game/Achievement/View/AchievementView.h"

#include "Game/Achievement/View/AchievementRow.h"
#include "Game/Common/Config.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Hooks.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/ScrollView.h"

#include <algorithm>
#include <map>

namespace annals {
namespace {

// A status other than 0 and 1 is taken as claimed, so an unexpected number never offers a reward.
AchivState statusOf(const HonorData& entry)
{
    return entry.status() == 0 ? AchivState::NOTCOMPLETE : entry.status() == 1 ? AchivState::NOTGET : AchivState::GOT;
}

} // namespace

AchievementView::AchievementView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
    , proxy(client.config.getAchievementData())
{
}

void AchievementView::initPanel()
{
    showShade = false;
    // The template serves only as the source of the clones that `initData` makes.
    rowTemplate_->setActive(false);
    onClick("Mode/Bottom/Panel/backBtn", [this] { goBack(); });
}

void AchievementView::goBack()
{
    // This screen has gone by the time the home screen has opened, so the client owns the callback.
    client.viewUtil.openView(ModuleName::MAIN, false, client.owned([&client = client] {
        // Guide steps are sent on only while the tutorial is unfinished. The lambda captures the
        // client alone, not `this`, because the view may be gone when it runs.
        if (client.playerData.getMyGuideStep() < client.hooks.getFinalGuideStep())
            client.host.facade.sendNotification(MVCConst::GUIDE_NEXT);
    }));
}

void AchievementView::initData(const HonorMainData& honorMainData)
{
    std::map<std::int64_t, HonorData> entries;
    // Each entry is copied because its status may be changed below.
    for (HonorData entry : honorMainData.honorlist()) {
        const Row row = proxy.getAchivCfgById(entry.honorid());
        if (!row)
            continue; // the configuration does not know it
        // A tier whose target is reached becomes claimable even if the server still lists it as
        // incomplete: progress 12 against target 10 turns status 0 into 1.
        if (entry.status() == 0 && entry.curtarget() >= AchievementDataProxy::getAchivTarget(row))
            entry.set_status(static_cast<int>(AchivState::NOTGET));
        entries[entry.honorid()] = entry;
    }

    // The pointers are needed to reach the nodes, so the list is cleared only after the loop.
    // Without this step a second call would add its rows to the old ones.
    for (AchievementRow* row : achivList_)
        row->gameObject->destroy();
    achivList_.clear();

    std::vector<Chosen> tiers = chooseTiers(entries);
    std::ranges::sort(tiers, [](const Chosen& a, const Chosen& b) {
        // `false` sorts before `true`, so the tutorial's achievement leads and the rest follow by
        // id: 22, 3, 8.
        return std::pair(a.id != guideAchievement, a.id) < std::pair(b.id != guideAchievement, b.id);
    });
    for (const Chosen& tier : tiers) {
        HonorData entry;
        if (const auto found = entries.find(tier.id); found != entries.end()) {
            entry = found->second;
        } else {
            // The server sent no entry for this tier, so it starts as incomplete with no progress.
            entry.set_honorid(static_cast<int>(tier.id));
            entry.set_curtarget(0);
            entry.set_honorsource("");
            entry.set_status(static_cast<int>(AchivState::NOTCOMPLETE));
        }
        auto& row = BindScript<AchievementRow>(client, cloneBeside(rowTemplate_), *this);
        // The row is hung in the grid before it is filled, and the grid is laid out once, after
        // the loop, when it holds every row.
        row.gameObject->hangUnder(grid_);
        row.initData(entry, tier.row);
        achivList_.push_back(&row);
    }
    grid_->require<Grid>()->reposition();
    child("Mode/Center/Panel/AchivsPanel/ScrollView")->require<ScrollView>()->resetPosition();
}

std::vector<AchievementView::Chosen> AchievementView::chooseTiers(
    const std::map<std::int64_t, HonorData>& entries) const
{
    // Both maps are keyed by family and hold the best tier seen so far: the lowest target among
    // the unclaimed, the highest among the claimed. With targets 10, 20 and 50 and only 10
    // claimed, `open` ends with 20 and `claimed` with 10.
    std::map<int, Chosen> open;
    std::map<int, Chosen> claimed;
    for (const Table::Entry& tier : proxy.table().entries()) {
        const Row row = tier.row();
        const auto found = entries.find(tier.id);
        // A tier that the server didn't list counts as incomplete, so a family without any entries
        // still gets a row.
        const AchivState status = found == entries.end() ? AchivState::NOTCOMPLETE : statusOf(found->second);
        const int family = AchievementDataProxy::getAchivShowTp(row);
        const std::int64_t target = AchievementDataProxy::getAchivTarget(row);
        const Chosen candidate{tier.id, row, status};
        if (status == AchivState::GOT) {
            const auto best = claimed.find(family);
            if (best == claimed.end() || target > AchievementDataProxy::getAchivTarget(best->second.row))
                claimed[family] = candidate;
        } else {
            const auto best = open.find(family);
            if (best == open.end() || target < AchievementDataProxy::getAchivTarget(best->second.row))
                open[family] = candidate;
        }
    }
    // `try_emplace` leaves an existing key alone, so a claimed tier is used only for a family with
    // nothing left to claim.
    for (const auto& [family, tier] : claimed)
        open.try_emplace(family, tier);

    std::vector<Chosen> chosen;
    chosen.reserve(open.size());
    for (const auto& [family, tier] : open)
        chosen.push_back(tier);
    return chosen;
}

void AchievementView::checkRedIcons()
{
    // Looks only at the tiers on screen; an empty list gives false and takes the dot down.
    const bool waiting =
        std::ranges::any_of(achivList_, [](const AchievementRow* row) { return row->status() == AchivState::NOTGET; });
    // The flag is stored only once the player's data is loaded, but the notification goes out
    // either way.
    if (client.playerData.isLoaded())
        client.playerData.status().set_honor(waiting);
    client.host.facade.sendNotification(MVCConst::SHOWREDICON);
}

} // namespace annals
