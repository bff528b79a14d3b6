#pragma once

#include "Host/Base/Callback.h"
#include "Host/Base/Ref.h"
#include "Host/Services/Notice.h"
#include "Protocol/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace com::pvrk::proto {
class ArcTeamData;
class DefaultData;
class HeroRoadMainData;
class PushArcMapPoinData;
class PushArcMapPoinEndData;
} // namespace com::pvrk::proto

namespace annals {

class Node;
enum class ModuleName;

/// The currencies to redraw, as bits. With `None` only the power is redrawn.
enum class MoneyChange { None = 0, Gold = 1, Exp = 2, Gem = 4, All = 7 };

constexpr bool includes(MoneyChange change, MoneyChange currency)
{
    return (static_cast<int>(change) & static_cast<int>(currency)) != 0;
}

struct LoadingNote {
    ModuleName module{};
    bool show = false;
    Action callback{};
};

struct SortRequest {
    ModuleName caller{};
    int showType = 0; ///< of the caller's filter
};

struct SortChoice {
    enum class Kind { Quality, SortType };

    Kind kind = Kind::Quality;
    int value = 0;
};

struct GrowthPaneRequest {
    enum class Pane { Strengthen = 0, WiseUp = 2 };

    Pane pane = Pane::Strengthen;
    Ref<Node> row{}; ///< the asking row, whose script is its `sourceObj`
};

struct ShopPurchase {
    std::int64_t propId = 0;
    std::int64_t price = 0; ///< of one
};

/// What the tutorial's next advance does: play the next record, only hide the overlay, or close the tutorial.
enum class GuideState { Running, Waiting, Ending };

/// Most senders leave all of it out; the others name what they give: `{.first = std::to_string(page)}`.
struct GuideNext {
    bool fromPK = false;                 ///< destroys the lifted control instead of putting it back
    std::optional<std::string> first{};  ///< fills "{1}" in the path of the next target
    std::optional<std::string> second{}; ///< fills "{2}"
    std::optional<GuideState> state{};   ///< replaces the tutorial's state before it acts
};

/// Every notification of the game: `host.facade.sendNotification(MVCConst::UPDATE_MNY, MoneyChange::All)`.
namespace MVCConst {

// Screens.
inline constexpr Notice<ModuleName> OPEN_MODULE{"OPEN_MODULE"};
inline constexpr Notice<ModuleName> ON_CLOSE{"ON_CLOSE"};
inline constexpr Notice<LoadingNote> ON_LOADING{"ON_LOADING"};
inline constexpr Notice<ModuleName> REFRESHPANE{"refreshPane"};
/// Without a body only the gold is redrawn.
inline constexpr Notice<std::optional<MoneyChange>> UPDATE_MNY{"UPDATE_MNY"};
inline constexpr Notice<> SHOWREDICON{"showRedIcon"};
inline constexpr Notice<> UPDATE_FB{"UpdateFB"};
inline constexpr Notice<> ACT_CHANGE{"act_change"};
inline constexpr Notice<> REFRESH_PAY{"refresh_pay"};

// Heroes.
inline constexpr Notice<SortRequest> HERO_SORTCHOSEOPEN{"hero_sortChoseOpen"};
inline constexpr Notice<SortChoice> HERO_SORTCHOSENOTE{"hero_sortChoseNote"};
inline constexpr Notice<GrowthPaneRequest> HU_INTENSIFY{"hu_intensify"};
inline constexpr Notice<HeroRoadMainData> INITDATA_HEROSTORY{"initData_heroStory"};

// Exploration.
inline constexpr Notice<ArcTeamData> INITDATA_EXPLORE{"initData_explore"};          ///< always the entrance's data
inline constexpr Notice<std::int64_t> EXPLORE_REMOVEPLAYER{"explore_removePlayer"}; ///< a team id
inline constexpr Notice<std::vector<std::int64_t>> EXPLORE_MOVEPLAYERS{"explore_movePlayers"}; ///< team ids
inline constexpr Notice<PushArcMapPoinData> EXPLORE_SYNPLAYERSDATA{"explore_synPlayersData"};
inline constexpr Notice<PushArcMapPoinEndData> EXPLORE_LASTFIVESQUARE{"explore_lastFiveSquare"};
inline constexpr Notice<int> EXPLORE_SLTPROPCHANGE{"explore_sltPropChange"}; ///< a relic kind
inline constexpr Notice<DefaultData> EXPLORE_NPCLVLCHANGE{"explore_npcLvlChange"};
inline constexpr Notice<> EXPLORE_RESETMAPCENTER{"explore_resetMapCenter"};

// The shop.
inline constexpr Notice<ShopPurchase> SHOP_BUYPROPNOTI{"shop_buyPropNoti"};
inline constexpr Notice<int> SHOP_OPEN{"shop_open"}; ///< the tab

// The tutorial.
inline constexpr Notice<GuideNext> GUIDE_NEXT{"Guide_next"};
inline constexpr Notice<> GUIDE_SAVEGUIDE{"Guide_saveGuide"};
inline constexpr Notice<bool> GUIDE_SHOWGUIDE{"Guide_showGuide"};

// Names that nothing sends.
inline constexpr Notice<> COLSE_MODULE{"COLSE_MODULE"};
inline constexpr Notice<> ON_OPENED_MODULE{"ON_OPENED_MODULE"};
inline constexpr Notice<> ON_COLSEED_MODULE{"ON_COLSEED_MODULE"};
inline constexpr Notice<> MAIN_VISIBLE{"MAIN_VISIBLE"};
inline constexpr Notice<> ON_CONNECT{"on_connect"};
inline constexpr Notice<> ON_DISCONNECT{"on_disconnect"};
inline constexpr Notice<> ON_SESSION_ERROR{"ON_SESSION_ERROR"};
inline constexpr Notice<> ON_INITED_VERSION{"ON_INITED_VERSION"};
inline constexpr Notice<> ON_INITED_DATA{"ON_INITED_DATA"};
inline constexpr Notice<> ON_RECV_DATA{"ON_RECV_DATA"};
inline constexpr Notice<> UPDATE_GOLD{"UPDATE_GOLD"};
inline constexpr Notice<> UPDATE_GEM{"UPDATE_GEM"};
inline constexpr Notice<> EXPLORE_SETPOSTIONDATA{"explore_setPostionData"};
inline constexpr Notice<> PROP_PROPCHANGE{"prop_propChange"};
inline constexpr Notice<> HP_NEWHERO{"hp_newHero"};
inline constexpr Notice<> HEROUPGRADE_GUIDEINTENSIFY{""};
inline constexpr Notice<> LEAGUEPVP_MATCHED{"leaguePVP_matched"};

} // namespace MVCConst
} // namespace annals
