/*
 * Lists the owned heroes and keeps one selected, with a board on its cell and its details below.
 * HeroListView asks this class for the data through source and for the cell handlers through
 * wireCell. Gaining focus resets the scroll and selects the first hero after a delay; losing focus
 * drops the selection.
 */
#include "Game/Hero/View/MyHeroView.h"

#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/UI/HeroClass.h"
#include "Game/Hero/View/HeroDetail.h"
#include "Game/Hero/View/Margins.h"

namespace annals {
namespace {

constexpr double selectDelay = 0.2;
constexpr float boardRise = 4;
constexpr int strengtheningTab = 2;

} // namespace

MyHeroView::MyHeroView(Client& client, Ref<Node> gameObject)
    : HeroListView(client, std::move(gameObject), "Mode/Top/Panel/HeroAmount")
    , detail_(BindScript<HeroDetail>(client, child("Mode/Bottom/Panel"), HeroDetail::Options{}))
{
}

void MyHeroView::initPanel()
{
    client.viewUtil.adaptUISize(top_->child("HeroListBG"), true, margins(24, 320, 20, 20));
    client.viewUtil.adaptUISize(top_->child("HeroListBG/ScrollView"), false, margins(96, 332, 20, 20));
    onClick(bottom_->child("BtnBack"), [this] { client.viewUtil.openView(ModuleName::HERO); });
    onClick(bottom_->child("BtnSort"), [this] { openSort(); });
    onClick(bottom_->child("SkillBoardBG/btnUpgrade"), [this] { client.viewUtil.openView(ModuleName::HU); });
    onClick(bottom_->child("SkillBoardBG/btnIntensify"), [this] {
        // The tab can slide only once HU is open, so this runs as the opening's callback. It
        // captures the client, not this view, and the UI root owns it.
        client.viewUtil.openView(ModuleName::HU, false,
            client.viewUtil.getUIRoot().owned([&client = client] { client.hooks.slideTab(strengtheningTab); }));
    });
    detail_.reset();
}

void MyHeroView::OnFocus(std::optional<ModuleName>)
{
    // The list is built on the first focus only; later ones just reset the scroll and select
    // again.
    if (!isInited_) {
        isInited_ = true;
        initData();
        showHeros();
    }
    resetScroll();
    after(selectDelay, [this] { selectFirst(); });
}

void MyHeroView::LostFocus()
{
    resetSelectedHero();
}

void MyHeroView::selectFirst()
{
    const Ref<Node> first = grid_.cell(0, 0);
    // An empty list may leave the first cell inactive or without a hero. doClickHero dereferences
    // the cell's HeroClass unchecked, so the test has to come before it.
    if (first->activeInHierarchy() && first->sourceObj<HeroClass>())
        doClickHero(first);
}

std::vector<HeroData> MyHeroView::source() const
{
    return client.teamData.GetAllHeros();
}

void MyHeroView::wireCell(HeroClass& model)
{
    const Ref<Node> cell = model.gameObject;
    onClick(cell, [this, cell] { doClickHero(cell); });
    onPress(cell, [this](bool) { resetSelectedHero(); });
}

void MyHeroView::doClickHero(const Ref<Node>& cell)
{
    // resetSelectedHero empties this reference, so the next click builds a new board. While one
    // exists, it moves from cell to cell.
    if (!heroBoard_) {
        heroBoard_ = instantiate("UI/SelectedHeroBoard", cell);
        client.viewUtil.sortLayerOrder(heroBoard_, LayerName::UI);
    }
    heroBoard_->hangUnder(cell);
    heroBoard_->setPosition({0, boardRise});
    detail_.show(*cell->sourceObj<HeroClass>());
}

void MyHeroView::resetSelectedHero()
{
    heroBoard_->destroy();
    heroBoard_ = {};
    detail_.reset();
}

} // namespace annals
