/*
 * Builds battles as protocol messages and plays them in the client. A test makes teams with
 * battleOf, adds blows with report, sets the outcome with win, then hands the message to
 * pushBattle as though the server had sent it, and playToTheEnd waits for a result screen. The
 * builders are static and touch only the message, while the last three methods need a client that
 * has been started.
 */
#pragma once

#include "Game/Fight/Logic/ActionManager.h"
#include "Game/Fight/Logic/FightControler.h"
#include "Records/Battle.pb.h"
#include "support/Journey.h"

namespace annals {

/// Battles made by hand, played on the manual clock.
class BattleJourney : public Journey {
protected:
    static constexpr std::int64_t home = 501;
    static constexpr std::int64_t away = 502;

    FightControler& fight() { return client().GetCtrl<FightControler>(); }

    static BattleData battleOf(int homeCount, int awayCount, std::int64_t power = 1000)
    {
        BattleData battle;
        for (auto [team, id, count, name] : {std::tuple{battle.mutable_hometeam(), home, homeCount, "我军"},
                 std::tuple{battle.mutable_awayteam(), away, awayCount, "敌军"}}) {
            team->set_teamid(id);
            team->set_teamname(name);
            team->mutable_teamability()->set_power(power);
            for (int hero = 1; hero <= count; ++hero) {
                BattleHeroData& added = *team->add_heros();
                // Hero ids derive from the team's: 501 * 100 + 1 gives 50101, the form in which
                // the tests name a report's performers.
                added.set_id(id * 100 + hero);
                added.set_heroid(11001);
            }
        }
        return battle;
    }

    static BattleReportData& report(
        BattleData& battle, int round, bool byHome, int skill, std::string performers, std::int64_t damage = 100)
    {
        BattleReportData& added = *battle.add_reports();
        added.set_round(round);
        added.set_teamid(byHome ? home : away);
        added.set_skillid(skill);
        added.set_heroreqid(std::move(performers));
        added.set_damage(damage);
        return added;
    }

    static void win(BattleData& battle, bool won = true) { battle.mutable_endreport()->set_iswin(won); }

    void pushBattle(const BattleData& battle)
    {
        push(ServerID::PKFight, battle);
        // Any action manager ends this wait, so one still there from an earlier battle does too.
        waitUntil([this] { return fight().getActionManager() != nullptr; }, "the battle");
    }

    bool resultShows() const { return isOpen(ModuleName::WIN) || isOpen(ModuleName::FAIL); }

    void playToTheEnd(double limit = 120)
    {
        waitUntil([this] { return resultShows(); }, "the result", limit);
    }
};

} // namespace annals
