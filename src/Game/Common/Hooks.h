#pragma once

#include "Host/Base/Callback.h"

#include <cstdint>
#include <string>

namespace annals {

/// What the common code, which includes no feature, asks of the features. Each feature fills in its own when it is
/// installed; one that is not filled does nothing and answers false or 0.
struct Hooks {
    // Login and session.
    Callback<void(bool reconnect, bool openAgain)> Login;
    Callback<void(bool isSDKCallback, bool forceAll)> DoLogout;
    Action DoExit;
    /// Buys `amount` of goods at `price` fen each; the server pushes the new balance.
    Callback<void(std::int64_t gId, std::int64_t price, std::int64_t amount, std::string gName, std::string gDesc)>
        DoPay;
    /// Runs every frame; opens and closes the loading overlay.
    Action watchReplies;

    // The resident overlay.
    Action refillOverlay;
    Action showGameTip;
    Action sortBottomBtnDepth;

    // Battle.
    Action preloadActors;
    Action readyBattle;

    // Heroes.
    Callback<bool()> luckyAnimating;
    /// Gives the hero card the hero to show; with `openProp` its back button reopens the bag.
    Callback<void(std::int64_t heroId, bool openProp)> setHeroProp;
    /// Switches the hero growth screen to a tab: 1 levels, 2 strengthening.
    Callback<void(int tab)> slideTab;

    // Shop.
    /// Shows a tab of the open shop.
    Callback<void(int tab)> showSellProps;

    // Tutorial.
    Callback<int()> getFinalGuideStep;
    Callback<bool()> isGuideShowing;
    Action callViewGoResume;
    Callback<void(bool show)> showCurModule;
};

} // namespace annals
