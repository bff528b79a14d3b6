/*
 * Shows one bar for the arena and one for the brawl, and opens either behind its gate. initPanel
 * creates the bars and finds their labels, so it must run before initData and Update, which write
 * to them.
 */
#include "Game/PVP/View/PVPView.h"

#include "Game/Common/Data/FBData.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/PVP/Logic/PVPControler.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Label.h"

namespace annals {
void PVPView::initPanel()
{
    arena_ = instantiate("UI/BarPVP1", grid_);
    brawl_ = instantiate("UI/BarPVP2", grid_);
    arenaRank_ = arena_->child("BarBtn/SpriteBG/Rank")->require<Label>();
    arenaCount_ = arena_->child("BarBtn/SpriteBG/Count")->require<Label>();
    brawlCount_ = brawl_->child("BarBtn/SpriteBG/Count")->require<Label>();
    brawlTime_ = brawl_->child("BarBtn/SpriteBG/Time")->require<Label>();
    grid_->require<Grid>()->reposition();
    client.simpleAudio.playScreenMusic("main");

    // Refers to the client's own OpenData, so the handlers may keep it after initPanel returns and
    // read the gates at each tap.
    const Unlocks& gates = client.fbData.OpenData;
    onClick(arena_->child("BarBtn"), [this, &gates] { enter(ModuleName::AR, client.fbData.checkOpen(gates.ThiOpen)); });
    onClick(
        brawl_->child("BarBtn"), [this, &gates] { enter(ModuleName::WB, client.fbData.checkOpen(gates.FouthOpen)); });
    onClick("Mode/Bottom/Panel/BtnBack", [this] { client.viewUtil.openView(ModuleName::MAIN); });
}

// A locked entry does nothing further: the tutorial advances only when the screen is really
// entered.
void PVPView::enter(ModuleName module, bool open)
{
    if (!open)
        return;
    client.viewUtil.gotoView(module);
    advanceGuide(client);
}

void PVPView::initData(const PVPMainData& data)
{
    if (data.ByteSizeLong() == 0)
        return;
    wfTime_.set(static_cast<double>(data.funzionrefreshsecond()));
    // arenacount is subtracted from the limit, so 3 shows as "7/10"; funzioncount is shown as it
    // comes.
    const std::int64_t left = std::int64_t{PVPControler::getMaxChallengeTimesAR()} - data.arenacount();
    arenaRank_->setText(data.arenarank());
    arenaCount_->setText(fmt::format("{}/10", left));
    brawlCount_->setText(fmt::format("{}/10", data.funzioncount()));
}

void PVPView::Update()
{
    wfTime_.tick(client.host.clock.timeSinceLevelLoad());
    brawlTime_->setText(wfTime_.text());
}

} // namespace annals
