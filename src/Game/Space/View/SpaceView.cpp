/*
 * Builds the chapter list anew on each OnFocus, so that progress made elsewhere shows on return,
 * and opens the FB view for the chapter tapped. A row carries its chapter in its node name:
 * buildRow writes the server id there and chooseChapter turns it back into a chapter number. Rows
 * past the frontier are built as well, but disabled.
 */
#include "Game/Space/View/SpaceView.h"

#include "Define/Numbers.h"
#include "Define/Text.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/ImageWord.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"

namespace annals {
namespace {

/// Chapters shown beyond the frontier, which cannot be entered yet.
constexpr int chaptersAhead = 4;
constexpr float topMargin = 40;
constexpr float bottomMargin = 100;

} // namespace

void SpaceView::initPanel()
{
    client.viewUtil.adaptUISize(scrollBG_, true, {.top = topMargin, .bottom = bottomMargin});
    onClick("Mode/Bottom/Panel/BtnBack", [this] {
        closeView(true);
        advanceGuide(client);
    });
}

void SpaceView::OnFocus(std::optional<ModuleName> /*previousModule*/)
{
    buildRows();
}

void SpaceView::buildRows()
{
    FBData& campaign = client.fbData;
    grid_->destroyChildren();
    campaign.showChapterTips(false);

    const int frontier = campaign.GetLastChapterId();
    const int selected = campaign.GetCurChapterId();
    // One marker, which moves down row by row to the frontier.
    Ref<Node> marker;
    // With the frontier at 3 the rows run from 1 to 7, unless maxChapterNum ends them sooner.
    for (int chapter = 1; chapter <= FBData::maxChapterNum && chapter < frontier + 1 + chaptersAhead; ++chapter) {
        const Ref<Node> row = buildRow(chapter);
        if (chapter <= frontier) {
            if (!marker)
                marker = instantiate("UI/SpaceCloud", row);
            // Each open row overwrites the text, so the marker ends up with the power of the
            // chapter after the frontier.
            marker->child("Panel/Power")
                ->require<Label>()
                ->setText(LogicUtil::getShowNum(campaign.GetChapterPower(FBData::GetChapterIdRPC2(chapter + 1))));
            marker->hangUnder(row);
            EnableButton(row, ButtonState::Normal, true);
            // No chapter follows the last one, so the marker has no power to show and is removed.
            if (chapter == FBData::maxChapterNum)
                marker->destroy();
            // Must come after the Normal state set above, which would otherwise replace the
            // pressed look.
            if (chapter == selected)
                EnableButton(row, ButtonState::Pressed, false);
        } else {
            EnableButton(row, ButtonState::Disabled, false);
        }
        client.viewUtil.sortLayerOrder(row, LayerName::UI);
    }

    client.viewUtil.sortLayerOrder(child("Mode/Top/Panel"), LayerName::UI);
    grid_->require<Grid>()->reposition();
    const Ref<ScrollView> scroll = scrollView_->require<ScrollView>();
    // The move below is relative, so the list has to be back at its start first. With chapter 3
    // selected it then moves by 120 * 2 = 240, the height of the two rows before it.
    scroll->resetPosition();
    scroll->moveRelative({0, rowHeight * static_cast<float>(selected - 1)});
}

Ref<Node> SpaceView::buildRow(int chapter)
{
    const int serverId = FBData::GetChapterIdRPC2(chapter);
    Ref<Node> row = instantiate("UI/BarChapter", grid_);
    row->setName(std::to_string(serverId));
    onClick(row, [this, row] { chooseChapter(row); });
    row->child("Chapter")->require<ImageWord>()->setText(NumToWord(chapter));
    row->child("Title")->require<Label>()->setText(client.fbData.GetChapterName(serverId));
    showStars(row, serverId);
    return row;
}

void SpaceView::showStars(const Ref<Node>& row, int serverId) const
{
    const FBData& campaign = client.fbData;
    const int offered = campaign.GetMaxHardLevel(serverId);
    const int reached = campaign.GetHardLevelRPC(serverId);
    for (int star = 1; star <= FBData::maxHardLevel; ++star) {
        const Ref<Node> node = row->child(fmt::format("Grid/Star{}", star));
        // Stars above the chapter's own highest difficulty are hidden.
        node->setActive(star <= offered);
        // The difficulty reached is itself still grey: with 3 reached, stars 1 and 2 are lit.
        node->require<Sprite>()->setSprite(star < reached ? "starLight" : "starGrey");
    }
}

void SpaceView::chooseChapter(const Ref<Node>& row)
{
    FBData& campaign = client.fbData;
    // The row's name is the server id, which is 100 above the chapter number: "103" gives chapter
    // 3.
    const int chapter = static_cast<int>(toInteger(row->name())) - 100;
    const HangUpGate& hangUp = campaign.GetHangUpGate();
    campaign.SetCurChapterId(chapter);
    campaign.SetCurHardLevel(1);
    // The house of the hang-up gate is taken over just when the gate lies in this chapter at
    // difficulty 1, the one set above; otherwise the house is 0.
    campaign.SetCurHouseId(hangUp.chapterId == chapter && hangUp.hardLevel == 1 ? hangUp.houseId : 0);
    client.viewUtil.gotoView(ModuleName::FB);
}

} // namespace annals
