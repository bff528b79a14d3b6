/*
 * Runs the victory screen in two stages. Opening it moves the campaign on and plays the music; the
 * first tap either leaves at once or, if the battle brought awards, opens a panel of them. The
 * awards are read from the battle controller, which filled them before this screen opened. Leaving
 * goes through the victory controller, told which way out was taken.
 */
#include "Game/FightVictory/View/FightVictoryView.h"

#include "Define/Numbers.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Fight/Logic/FightControler.h"
#include "Game/FightVictory/Logic/FightVictoryControler.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"

#include <array>

namespace annals {
namespace {

using Exit = FightVictoryControler::Exit;

// Ties an award's id to the label node that shows its sum.
struct Currency {
    std::int32_t id;
    const char* label;
};

// The order fixes the index into the sums in showRewards.
constexpr std::array<Currency, 4> currencies{
    {{1001, "ExpNum"}, {1002, "GoldNum"}, {1003, "GemNum"}, {1004, "PowerNum"}}};
constexpr float popSeconds = 0.8f;
const std::string panelPath = "Mode/Center/Panel/";

bool isCurrency(std::int32_t id)
{
    return std::ranges::any_of(currencies, [id](const Currency& currency) { return currency.id == id; });
}

} // namespace

FightVictoryView::FightVictoryView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
{
    shadeOpacity = true;
}

void FightVictoryView::initPanel()
{
    client.GetCtrl<FightVictoryControler>().advanceCampaign();
    client.simpleAudio.StopMusic();
    client.simpleAudio.PlayMusic("victory");
}

void FightVictoryView::OnFocus(std::optional<ModuleName> /*previousModule*/)
{
    client.host.analytics.levelFinished(client.fbData.GetCurGateTitle());
    if (const Ref<Node> shade = gameObject->find("ShadeView/Panel/Collider"))
        client.viewUtil.AddClickEvent(shade, whileOpen([this] { onTap(); }));
}

// Missing and empty rewards are treated alike, as nothing to show.
void FightVictoryView::onTap()
{
    const auto& rewards = client.GetCtrl<FightControler>().rewards;
    if (!rewards || rewards->empty())
        return client.GetCtrl<FightVictoryControler>().leave(Exit::Plain);
    showRewards(*rewards);
}

void FightVictoryView::showRewards(const std::vector<BattleAwardData>& rewards)
{
    auto& controller = client.GetCtrl<FightVictoryControler>();
    // One award that is not a currency is enough to choose the panel with an item list.
    const bool items = std::ranges::any_of(rewards, [](const auto& award) { return !isCurrency(award.propid()); });
    const Ref<Node> panel = instantiate(items ? "UI/FightOverAwards" : "UI/FightOverAwards2", gameObject);
    const Ref<Node> shade =
        client.viewUtil.CreateShadeView(controller.owned([&controller] { controller.leave(Exit::Beside); }));
    shade->hangUnder(panel);
    // As first sibling the shade lies behind the panel's content, so the buttons still receive
    // their taps.
    shade->setSiblingIndex(0);
    client.viewUtil.sortLayerOrder(panel, LayerName::Top);

    const Ref<Node> mode = panel->child("Mode");
    // The panel grows from nothing, and OutBack carries it slightly past full size before it
    // settles.
    mode->setScale(0.0f);
    client.host.tweens.scaleTo(mode, {1, 1}, {popSeconds, Ease::OutBack});
    for (const char* button : {"BtnClose", "BtnGain"})
        onClick(panel->child(panelPath + button), [&controller] { controller.leave(Exit::Button); });

    // Currencies are added up by kind, so 50 and 30 of id 1002 show as "+80" in GoldNum. Other
    // awards are not merged: each makes its own drop item.
    std::array<std::int64_t, currencies.size()> sums{};
    const Ref<Node> itemGrid = panel->child(panelPath + "ScrollViewBG/ScrollView/Panel/Grid");
    for (const BattleAwardData& award : rewards) {
        const auto currency = std::ranges::find(currencies, award.propid(), &Currency::id);
        if (currency == currencies.end())
            client.viewUtil.CreateDropItem(award.propid(), award.num(), itemGrid);
        else
            sums[static_cast<std::size_t>(currency - currencies.begin())] += award.num();
    }
    for (std::size_t i = 0; i < currencies.size(); ++i) {
        const Ref<Node> label = panel->child(panelPath + "Grid/" + currencies[i].label);
        // A currency that was not won is hidden, not shown as "+0".
        label->setActive(sums[i] > 0);
        if (const Ref<Label> text = label->get<Label>(); text && sums[i] > 0)
            text->setText("+" + std::to_string(sums[i]));
    }
    // The grids are laid out last, once the items exist and the unused labels are hidden.
    for (const Ref<Node>& grid : {itemGrid, panel->child(panelPath + "Grid")})
        if (const Ref<Grid> layout = grid->get<Grid>())
            layout->reposition();
}

} // namespace annals
