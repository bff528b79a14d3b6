/*
 * Keeps a monthly sign-in sheet, with a small gift for each day and larger ones for the total of
 * days signed. The state holds one month only, and it is reached through signInOf, which clears it
 * when the month has changed. Signing and claiming both change that state first and then work out
 * the red dot from it.
 */
#include "StandIn/Events/EventsState.pb.h"
#include "StandIn/Feature.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace annals::standin {
namespace {

/// The signed days that each cumulative stage needs.
constexpr std::array stageDays{2, 5, 10, 17, 26};
constexpr Goods dailyGift{1007, 1}; // an ordinary hero pack

int monthOf(World& world)
{
    // The year is part of the number, 202405 for May 2024, so the same month a year later still
    // counts as new.
    const std::chrono::year_month_day date = world.date();
    return static_cast<int>(date.year()) * 100 + static_cast<int>(static_cast<unsigned>(date.month()));
}

int dayOf(World& world)
{
    return static_cast<int>(static_cast<unsigned>(world.date().day()));
}

int daysInMonth(World& world)
{
    const std::chrono::year_month_day date = world.date();
    const std::chrono::year_month_day_last last{date.year(), std::chrono::month_day_last{date.month()}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

/// This month's record: a new month starts afresh.
SignInState& signInOf(Player player)
{
    auto& state = player.state<SignInState>();
    if (const int month = monthOf(player.world()); state.month() != month) {
        // Clears the claimed stages along with the days, so all the stages can be earned again
        // each month.
        state.Clear();
        state.set_month(month);
    }
    return state;
}

bool signedToday(Player player)
{
    return std::ranges::count(signInOf(player).days(), dayOf(player.world())) > 0;
}

bool stageWaiting(Player player)
{
    const SignInState& state = signInOf(player);
    // The number of stages claimed is also the index of the next one: after two, stageDays[2] asks
    // for 10 days. The days need not be consecutive. Once all are claimed, the size check stops
    // the read past the end.
    const int stage = state.stagesclaimed();
    return stage < std::ssize(stageDays) && state.days_size() >= stageDays[static_cast<std::size_t>(stage)];
}

void showRedDot(Player player)
{
    player.status().set_sign(!signedToday(player) || stageWaiting(player));
}

DefaultData signInWindow(Player player)
{
    const SignInState& state = signInOf(player);
    std::vector<int> flags;
    for (int day = 1; day <= daysInMonth(player.world()); ++day)
        flags.push_back(std::ranges::count(state.days(), day) > 0 ? 1 : 0);
    DefaultData reply = success(fmt::format("{}", fmt::join(flags, ",")));
    // The code field carries the number of stages claimed here, in place of the value that success
    // gave it.
    reply.set_code(state.stagesclaimed());
    return reply;
}

void signInToday(Player player)
{
    require(!signedToday(player), Code::AlreadyClaimed);
    signInOf(player).add_days(dayOf(player.world()));
    player.grant(GoodsList{dailyGift});
    // Comes last, because the day just added may have completed a stage and keep the dot lit.
    showRedDot(player);
}

GoodsList stageReward(World& world, int stage)
{
    // Stages are counted from 1 in the constant's name, as in Sign_Total_Gift_3_Drop. Each drop
    // row with that id is given, at its min_num, with no chance involved.
    const std::int64_t drop = world.constant(fmt::format("Sign_Total_Gift_{}_Drop", stage), -1);
    GoodsList reward;
    for (const Table::Entry& entry : world.table("gameDrop").entries())
        if (const Row row = entry.row(); row.integer("drop_id") == drop)
            reward.push_back({static_cast<int>(row.integer("prop_id")), row.integer("min_num")});
    return reward;
}

/// Claims the next stage: the stages go in turn, so the request needs to name none.
void claimStage(Player player)
{
    SignInState& state = signInOf(player);
    // Counted from 1 here, hence the minus one when stageDays is read.
    const int stage = state.stagesclaimed() + 1;
    require(stage <= std::ssize(stageDays), Code::AlreadyClaimed);
    require(state.days_size() >= stageDays[static_cast<std::size_t>(stage - 1)], Code::ConditionNotMet);
    state.set_stagesclaimed(stage);
    player.grant(stageReward(player.world(), stage));
    showRedDot(player);
}

/// A veteran has signed on two days of every three before today.
void startVeteran(Player player)
{
    SignInState& state = signInOf(player);
    // On the 8th this signs days 1, 2, 4, 5 and 7, which is enough for the first two stages. Today
    // is left open, so the daily gift can still be taken.
    for (int day = 1; day < dayOf(player.world()); ++day)
        if (day % 3 != 0)
            state.add_days(day);
    showRedDot(player);
}

} // namespace

void installSignIn(Registry& registry)
{
    registry.serve(ServerID::SignInWnd, signInWindow);
    registry.serve(ServerID::SignInToday, signInToday);
    registry.serve(ServerID::SignInSumRwd, claimStage);
    registry.onVeteran(startVeteran);
    registry.onLogin(showRedDot);
}

} // namespace annals::standin
