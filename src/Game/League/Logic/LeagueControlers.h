/*
 * Binds each guild screen to the record it is drawn from and to the way that record arrives. Most
 * of the guild's own screens name a service as a template argument, and the base class sends the
 * request and passes the reply on. The war's main screens name only a view and a record, and get
 * it through accept when a push opens them. The module constant names the screen to open, and
 * openOnPush relies on it, so a controller used there must have one.
 */
#pragma once

#include "Game/Common/Data/LeagueData.h"
#include "Game/League/Logic/LeagueControler.h"
#include "Game/League/View/LeagueApplyView.h"
#include "Game/League/View/LeagueBadgeView.h"
#include "Game/League/View/LeagueLeaderTransferView.h"
#include "Game/League/View/LeagueManagerView.h"
#include "Game/League/View/LeagueMemberView.h"
#include "Game/League/View/LeagueNoticeView.h"
#include "Game/League/View/LeaguePVEMapView.h"
#include "Game/League/View/LeaguePVEView.h"
#include "Game/League/View/LeaguePVPFightingView.h"
#include "Game/League/View/LeaguePVPFinalView.h"
#include "Game/League/View/LeaguePVPPreView.h"
#include "Game/League/View/LeaguePVPReadyFightView.h"
#include "Game/League/View/LeaguePVPView.h"
#include "Game/League/View/LeagueWealView.h"

namespace annals {

// The three template arguments are the whole behaviour: the view to open, the type in which the
// reply is read and the service asked. The type must fit what the service sends, for nothing here
// converts it.
class LeagueApplyControler final
    : public LeagueModuleControler<LeagueApplyView, LeagueAllMainData, ServerID::LeagueApplyList> {
public:
    using LeagueModuleControler::LeagueModuleControler;
    static constexpr auto module = ModuleName::LeagueApply;
};

// Asks the same service as LeagueWealControler, but passes on the whole reply and not just the
// membership in it.
class LeagueBadgeControler final
    : public LeagueModuleControler<LeagueBadgeView, LeagueMainData, ServerID::LeagueMainEnter> {
public:
    using LeagueModuleControler::LeagueModuleControler;
    static constexpr auto module = ModuleName::LeagueBadge;
};

// Uses the same request and reply as the members' list, but leaves the player's own class as it
// was, because it does not override record.
class LeagueLeaderTransferControler final
    : public LeagueModuleControler<LeagueLeaderTransferView, LeagueTeamListMainData, ServerID::LeagueMembers> {
public:
    using LeagueModuleControler::LeagueModuleControler;
    static constexpr auto module = ModuleName::LeagueLeaderTransfer;
};

class LeagueMemberControler final
    : public LeagueModuleControler<LeagueMemberView, LeagueTeamListMainData, ServerID::LeagueMembers> {
public:
    using LeagueModuleControler::LeagueModuleControler;
    static constexpr auto module = ModuleName::LeagueMember;

private:
    // The list's reply also tells the player's own class. The base calls this before it hands the
    // reply to the view, so the view already finds the new class in LeagueData, and the class is
    // stored even if the screen has closed meanwhile.
    void record(const LeagueTeamListMainData& reply) override { client.get<LeagueData>().SetMyClass(reply.mylevel()); }
};

class LeagueNoticeControler final
    : public LeagueModuleControler<LeagueNoticeView, LeagueNotifyMainData, ServerID::LeagueNotices> {
public:
    using LeagueModuleControler::LeagueModuleControler;
    static constexpr auto module = ModuleName::LeagueNotice;
};

class LeaguePVEControler final : public LeagueModuleControler<LeaguePVEView, DefaultData, ServerID::LeaguePVEHunt> {
public:
    using LeagueModuleControler::LeagueModuleControler;
    static constexpr auto module = ModuleName::LeaguePVE;
};

// The reply to the opening request gives the whole map; the hunt's pushes for teams and boss life
// then change the open view directly, without passing through accept.
class LeaguePVEMapControler final
    : public LeagueModuleControler<LeaguePVEMapView, LeagueHuntMainData, ServerID::LeaguePVEMap> {
public:
    using LeagueModuleControler::LeagueModuleControler;
    static constexpr auto module = ModuleName::LeaguePVEMap;
};

// The war's screens ask nothing: the server pushes them with their records.

class LeaguePVPControler final : public LeagueControler<LeaguePVPView, LeagueFightDefaultMainData> {
public:
    using LeagueControler::LeagueControler;
    static constexpr auto module = ModuleName::LeaguePVP;
};

class LeaguePVPPreControler final : public LeagueControler<LeaguePVPPreView, LeagueFightPreelectionMainData> {
public:
    using LeagueControler::LeagueControler;
    static constexpr auto module = ModuleName::LeaguePVPPre;
};

class LeaguePVPFinalControler final : public LeagueControler<LeaguePVPFinalView, LeagueFightFinalMainData> {
public:
    using LeagueControler::LeagueControler;
    static constexpr auto module = ModuleName::LeaguePVPFinal;
};

/// Its countdown runs every frame for as long as the screen exists.
class LeaguePVPReadyFightControler final : public LeagueControler<LeaguePVPReadyFightView, LeagueFightBattleMainData> {
public:
    using LeagueControler::LeagueControler;
    static constexpr auto module = ModuleName::LeaguePVPReadyFight;

private:
    // Sends no request, as the record comes with the push. The override is only there to register
    // for the frame updates.
    void initListener() override { addUpdate(); }
};

// Accepts the full record of the battle; later pushes of positions and chests go straight to its
// view.
class LeaguePVPFightingControler final : public LeagueControler<LeaguePVPFightingView, LeagueFightBattlePKMainData> {
public:
    using LeagueControler::LeagueControler;
    static constexpr auto module = ModuleName::LeaguePVPFighting;
};

// Has no record type, unlike the war's other controllers, and listenToTheWar ties no push to it,
// so it is not opened through openOnPush.
class LeaguePVPFightOverControler final : public ModuleControler<LeaguePVPFightOverView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::LeaguePVPFightOver;
};

/// Hands the view only the player's own membership.
class LeagueWealControler final : public LeagueControler<LeagueWealView, LeagueTeamData> {
public:
    using LeagueControler::LeagueControler;
    static constexpr auto module = ModuleName::LeagueWeal;

private:
    // The reply's type differs from the view's, which is why this class sends the request itself
    // and does not use LeagueModuleControler: LeagueMainData comes in, and only its team part goes
    // on to accept.
    void initListener() override
    {
        client.network.SendMoData<LeagueMainData>(
            ServerID::LeagueMainEnter, {}, owned([this](const LeagueMainData& reply) { accept(reply.team()); }));
    }
};

/// Asks nothing when it opens; leaving the guild is its business, for this screen and the members' list.
class LeagueManagerControler final : public ModuleControler<LeagueManagerView> {
public:
    using ModuleControler::ModuleControler;
    static constexpr auto module = ModuleName::LeagueManager;

    /// Leaves the guild, or dissolves it for its leader; `isCaptain` only chooses the words. The player's record
    /// changes whatever has closed meanwhile; the message and the guild list only come while `from` is open.
    void QuitLeague(bool isCaptain, const Ref<Node>& from);
};

} // namespace annals
