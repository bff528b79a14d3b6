/*
 * Sends the three growth requests and writes their outcome into the team's hero record. Level-up
 * and strengthening change the record when the reply comes, while an awakening is already in it
 * and is only taken back on refusal. Replies update the record first and then the screen, if there
 * is one to draw on.
 */
#include "Game/HeroUpgrade/Logic/HeroUpgradeControler.h"

#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/HeroUpgrade/View/HUIntensifyDetailPane.h"

#include "Records/Default.pb.h"

#include <charconv>

namespace annals {
namespace {

// Accepts the text only if all of it is a number that fits an int: "12" gives 12, while "12a", "
// 12" and an empty text give nothing.
std::optional<int> wholeNumber(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// An update carries all the growth fields together, so each change starts from the hero's current
// values and replaces just one of them.
HeroGrowth growthOf(const HeroData& hero)
{
    return {.onlyId = hero.id(),
        .level = hero.level(),
        .wiseup = hero.wiseup(),
        .strengthen = hero.strengthen(),
        .soldiers = hero.soldiers()};
}

} // namespace

void HeroUpgradeControler::listNotificationInterests()
{
    // The pane request is dropped when the screen is not open.
    handleNotification(MVCConst::HU_INTENSIFY, [this](const GrowthPaneRequest& request) {
        if (view)
            view->showStrongPane(request.pane, request.row);
    });
}

void HeroUpgradeControler::slideTab(int sw)
{
    if (view)
        view->slideTab(sw);
}

void HeroUpgradeControler::refreshTotalAbility()
{
    if (view)
        view->calculateTotalAbility();
    client.host.facade.sendNotification(MVCConst::UPDATE_MNY, MoneyChange::All);
}

void HeroUpgradeControler::sendLevelUp(std::int64_t onlyId, int target, Ref<Node> jump)
{
    client.network.SendMoData<DefaultData>(
        ServerID::HU_LvlUp, {onlyId, target}, owned([this, onlyId, target, jump](const DefaultData& reply) {
            if (reply.code() != 0) {
                if (view)
                    client.viewUtil.showRefusal(reply.code());
                return;
            }
            // The request named a level, so two quick taps that both asked for the next one raise it once.
            if (const auto hero = client.teamData.getMyHeroDataById(onlyId)) {
                HeroGrowth growth = growthOf(*hero);
                // A late reply must not lower the hero: at level 8, a reply for target 6 leaves 8.
                growth.level = std::max(growth.level, target);
                client.teamData.updateHeroInfo(growth);
            }
            if (!view)
                return;
            client.viewUtil.showMsg("升级成功");
            if (jump)
                jump->destroy();
            view->afterLevelUp(onlyId);
        }));
}

void HeroUpgradeControler::sendWakeUp(std::int64_t onlyId, int level, int before)
{
    client.network.SendMoData<DefaultData>(
        ServerID::HU_WakeUp, {onlyId, level}, owned([this, onlyId, before](const DefaultData& reply) {
            // Success needs no work here, because wakeupHandle raises the stage without waiting
            // for the reply.
            if (reply.code() == 0)
                return;
            // The awakening was shown at once; a refusal takes it back.
            if (const auto hero = client.teamData.getMyHeroDataById(onlyId); hero && hero->wiseup() == before + 1) {
                // The undo applies only while the hero is still one stage above before. With
                // before at 2, stage 3 goes back to 2, but stage 4 is left alone.
                HeroGrowth growth = growthOf(*hero);
                growth.wiseup = before;
                client.teamData.updateHeroInfo(growth);
            }
            if (!view)
                return;
            client.viewUtil.showRefusal(reply.code());
            view->redrawLevelRows();
        }));
}

void HeroUpgradeControler::sendIntensify(std::int64_t onlyId, int percent, Ref<Node> pane)
{
    client.network.SendMoData<DefaultData>(
        ServerID::HU_Intensify, {onlyId, percent}, owned([this, onlyId, pane](const DefaultData& reply) {
            // The pane's script is looked up when the reply comes, not when the request goes out.
            // Without it the record is still updated.
            HUStrongPane* strong = pane ? pane->sourceObj<HUStrongPane>() : nullptr;
            // Only a positive code is a refusal. Zero and negative codes go on to strongCallBack,
            // which reports success for zero and failure otherwise.
            if (reply.code() > 0) {
                if (strong)
                    strong->refused(reply.code());
                return;
            }
            // A level that is no number leaves the record as it is.
            if (const auto level = wholeNumber(reply.msg()))
                if (const auto hero = client.teamData.getMyHeroDataById(onlyId)) {
                    HeroGrowth growth = growthOf(*hero);
                    growth.strengthen = *level;
                    client.teamData.updateHeroInfo(growth);
                }
            // This comes after the record update because strongCallBack redraws the pane from that
            // record.
            if (strong)
                strong->strongCallBack(reply.code());
        }));
}

} // namespace annals
