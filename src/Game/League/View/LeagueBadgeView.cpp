/*
 * Draws the guild's badge level, bonuses and funds, and sends the upgrade, the icon change and the
 * donations. level_ and funds_ are a local copy filled by initData; a successful upgrade or
 * donation changes them here and redraws, without asking for a new record. showFunds reads both
 * fields, so it must run after they change. Refusals leave the copy untouched.
 */
#include "Game/League/View/LeagueBadgeView.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Common/Config.h"
#include "Game/Common/Const/BadgeInfo.h"
#include "Game/Common/Data/LeagueData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ProgressBar.h"
#include "Host/Widgets/Sprite.h"
#include "Records/Default.pb.h"

namespace annals {
namespace {

// The numbers go out as the first argument of LeagueDonate, so they are part of the request and
// cannot be renumbered freely.
enum class Donation { Gold = 1, Diamonds = 2 };

// Added to funds_ after either kind of donation; both confirmation texts state it as 10万, that is
// 10 times 10,000.
constexpr std::int64_t fundsPerDonation = 100'000;
constexpr std::int64_t goldPerDonation = 100'000;
constexpr std::int64_t diamondsPerDonation = 10;
constexpr double effectSeconds = 2;
constexpr int donationLimit = 80085;
constexpr int cannotAfford = 10004;
// Joins an icon id to its sprite name in initData and is cut off again in confirmChange.
constexpr std::string_view badgePrefix = "LeagueBadge_";

} // namespace

void LeagueBadgeView::initPanel()
{
    onClick("Mode/Bottom/Panel/BtnBack", [this] { closeView(true); });
    onClick(upgrade_, [this] { BadgeUpgrade(); });
    onClick(panel_->child("BtnChange"), [this] { BadgeChange(); });
    onClick(panel_->child("DonateGold"), [this] { DonateGold(); });
    onClick(panel_->child("DonateGem"), [this] { DonateGem(); });
}

void LeagueBadgeView::initData(const LeagueMainData& data)
{
    const LeagueData& league = client.get<LeagueData>();
    level_ = league.GetLeagueBadgeLevel();
    funds_ = league.GetLeagueFunds();
    int badgeId = league.GetLeagueBadgeId();
    // Opened before the guild screen has told anything, it draws from its own reply rather than from level 0, which
    // would read as the top level and offer an upgrade that costs nothing.
    if (level_ == 0) {
        level_ = data.league().logolevel();
        funds_ = data.league().gold();
        badgeId = data.league().logoid();
    }
    showLevel();
    showFunds();
    // Without a positive id the sprite keeps what it already shows.
    if (badgeId > 0)
        badge_->setSprite(fmt::format("{}{}", badgePrefix, badgeId));
}

void LeagueBadgeView::showLevel()
{
    const BadgeLevel bonus = badgeAt(level_);
    levelLabel_->setText(fmt::format("Lv.{}", level_));
    // The cast keeps the fraction: if the top level were 10, level 3 would fill 0.3 of the bar.
    levelBar_->require<ProgressBar>()->setValue(static_cast<float>(level_) / maxBadgeLevel);
    if (level_ >= maxBadgeLevel)
        EnableButton(upgrade_, ButtonState::Disabled, false);
    const int bonuses[] = {bonus.xg, bonus.fy, bonus.sb, bonus.wz};
    for (int i = 0; i < 4; ++i)
        props_[static_cast<std::size_t>(i)]->setText(bonuses[i]);
}

void LeagueBadgeView::showFunds()
{
    // A cost of 0 stands for the top level and selects the text without a next step.
    const std::int64_t cost = badgeAt(level_).nextLevelCost;
    const std::string funds = LogicUtil::getShowNum(static_cast<double>(funds_));
    conditions_->setText(cost != 0 ? fmt::format("当前军团资金{}\n徽章升至下一级还需要资金{}。", funds,
                             LogicUtil::getShowNum(static_cast<double>(cost)))
                                   : fmt::format("当前军团资金{}\n徽章已升至满级。", funds));
}

void LeagueBadgeView::BadgeUpgrade()
{
    // The cost is taken before the request and carried into the reply, because level_ has already
    // moved on when it is deducted. With funds of 500 and a cost of 300, 200 remain; funds equal
    // to the cost are enough.
    const std::int64_t cost = badgeAt(level_).nextLevelCost;
    if (funds_ < cost)
        return client.viewUtil.showMsg("军团资金不足！");
    client.network.SendMoData<DefaultData>(
        ServerID::BadgeUpgrade, {}, whileOpen([this, cost](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            client.viewUtil.showMsg("升级成功！");
            const Ref<Node> effect = instantiate("Effects/UpBadgeSuccess", badge_->node());
            after(effectSeconds, [effect] { effect->destroy(); });
            ++level_;
            showLevel();
            funds_ -= cost;
            showFunds();
        }));
}

void LeagueBadgeView::BadgeChange()
{
    const Ref<Node> dialog = client.viewUtil.openDialog("UI/LeagueBadgeChange", gameObject);
    for (const Ref<Node>& icon : dialog->child("Mode/Grid")->children())
        onClick(icon, [this, dialog, icon] { choose(dialog, icon); });
    onClick(dialog->child("Mode/BtnCancel"), [this, dialog] {
        // Cleared so that a later dialog cannot confirm an icon picked in this one.
        chosen_ = {};
        dialog->destroy();
    });
    onClick(dialog->child("Mode/BtnConfirm"), [this, dialog] { confirmChange(dialog); });
}

void LeagueBadgeView::choose(const Ref<Node>& dialog, const Ref<Node>& icon)
{
    // One frame serves the whole grid: it is made when none exists and then moved from icon to
    // icon.
    if (!frame_) {
        frame_ = instantiate("UI/SelectedBadgeBoard", dialog);
        client.viewUtil.sortLayerOrder(frame_, LayerName::Dialog);
    }
    frame_->moveUnder(icon);
    frame_->resetTransform();
    chosen_ = icon;
}

void LeagueBadgeView::confirmChange(const Ref<Node>& dialog)
{
    if (!chosen_)
        return client.viewUtil.showMsg(client.config.GetWord("NotSelectBadge"));
    const std::string name = chosen_->require<Sprite>()->spriteName();
    // Drops the 12 characters of the prefix, so LeagueBadge_4 gives 4. The min keeps substr from
    // throwing on a name shorter than the prefix, which yields an empty string instead.
    const std::int64_t id = toInteger(name.substr(std::min(name.size(), badgePrefix.size())));
    // The name travels with the request, so the badge shows the icon that was sent even if another
    // is tapped before the reply.
    client.network.SendMoData<DefaultData>(
        ServerID::BadgeIconChange, {id}, whileOpen([this, dialog, name](const DefaultData& reply) {
            if (reply.code() != 0)
                return client.viewUtil.showRefusal(reply.code());
            client.viewUtil.showMsg("更换成功！");
            badge_->setSprite(name);
            chosen_ = {};
            dialog->destroy();
        }));
}

void LeagueBadgeView::DonateGold()
{
    // The 10 counts units of 10,000 and so matches goldPerDonation; in DonateGem the 10 is the
    // number of diamonds itself.
    client.viewUtil.comCfmPanel(fill("此次捐献10万资金，消耗 {1} 万金币。", 10), whileOpen([this] {
        // The balance is checked after the confirmation, so it is what the player holds at that
        // moment.
        if (client.teamData.GetGold() < goldPerDonation)
            return client.viewUtil.showMsg("金币不足！");
        client.network.SendMoData<DefaultData>(ServerID::LeagueDonate, {Donation::Gold, 1},
            whileOpen([this](const DefaultData& reply) { DonateGoldHandler(reply.code()); }));
    }));
}

void LeagueBadgeView::DonateGem()
{
    client.viewUtil.comCfmPanel(fill("此次捐献10万资金，消耗 {1} 钻石。", 10), whileOpen([this] {
        if (client.teamData.GetGem() < diamondsPerDonation)
            return client.viewUtil.showMsg("钻石不足！");
        client.network.SendMoData<DefaultData>(ServerID::LeagueDonate, {Donation::Diamonds, 1},
            whileOpen([this](const DefaultData& reply) { DonateGemHandler(reply.code()); }));
    }));
}

void LeagueBadgeView::DonateGoldHandler(int code)
{
    if (code == donationLimit)
        return client.viewUtil.showMsg("超出每日捐献上限！");
    if (code == cannotAfford)
        return client.viewUtil.showMsg("金币不足！");
    if (code != 0)
        return client.viewUtil.showRefusal(code);
    client.viewUtil.showMsg("捐献金币成功，获得200贡献度！");
    funds_ += fundsPerDonation;
    showFunds();
}

void LeagueBadgeView::DonateGemHandler(int code)
{
    if (code == cannotAfford)
        return client.viewUtil.showMsg("钻石不足！");
    if (code != 0)
        return client.viewUtil.showRefusal(code);
    client.viewUtil.showMsg("捐献钻石成功！");
    funds_ += fundsPerDonation;
    showFunds();
}

} // namespace annals
