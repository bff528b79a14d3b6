#include "Game/Hero/View/HeroGuideView.h"

#include "Game/Common/Config.h"
#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/UI/BaseHero.h"
#include "Game/Hero/Logic/HeroPropControler.h"
#include "Game/Hero/View/Margins.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/RecyclingList.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"

#include <algorithm>
#include <fmt/format.h>

namespace annals {
namespace {

constexpr double rebuildDelay = 0.2;
constexpr float maskSize = 105;
constexpr int highestQuality = 6;

} // namespace

HeroGuideView::HeroGuideView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
    , scrollView_(component<ScrollView>("Mode/Top/Panel/HeroListBG/ScrollView"))
    , grid_(component<RecyclingList>("Mode/Top/Panel/HeroListBG/ScrollView/WrapContent"), "Hero_", 0)
{
}

void HeroGuideView::initPanel()
{
    client.viewUtil.adaptUISize(child("Mode/Top/Panel/HeroListBG"), true, margins(40, 80, 20, 20));
    client.viewUtil.adaptUISize(child("Mode/Top/Panel/HeroListBG/ScrollView"), false, margins(120, 96, 20, 20));
    mask_->setActive(false);
    onClick("Mode/Bottom/Panel/BtnBack", [this] { closeView(true); });
    onClick("Mode/Bottom/Panel/BtnSort", [this] {
        client.viewUtil.openView(ModuleName::SC, true, whileOpen([this] {
            client.host.facade.sendNotification(
                MVCConst::HERO_SORTCHOSEOPEN, SortRequest{ModuleName::TJ, LogicUtil::quaToShowType(showType_)});
        }));
    });
    initAllHeros();
    sortHeroDataList();
    setSltHeroDataList();
    addHerosToSclView();
    showHeroNum();
}

void HeroGuideView::initAllHeros()
{
    constexpr std::int64_t maleRole = 1;
    constexpr std::int64_t femaleRole = 2;
    for (const Table::Entry& entry : client.config.getHerosData().entries()) {
        const HeroConfig config(entry.row());
        if (config.getHeroAtlasName().empty() || entry.id >= HeroDataProxy::const_MaxHeroId || entry.id == maleRole
            || entry.id == femaleRole)
            continue;
        heroDataList_.push_back({entry.id, config});
    }
}

void HeroGuideView::sortHeroDataList()
{
    if (sortType_ != 0)
        return;
    std::ranges::sort(heroDataList_, [](const Entry& a, const Entry& b) {
        const int qa = a.config.getHeroQuality();
        const int qb = b.config.getHeroQuality();
        return qa != qb ? qa > qb : a.heroId < b.heroId;
    });
}

bool HeroGuideView::isSameType(const HeroConfig& config) const
{
    if (showType_ == 0)
        return true;
    return showType_ >= 1 && showType_ <= highestQuality && config.getHeroQuality() == showType_;
}

void HeroGuideView::setSltHeroDataList()
{
    sltHeroDataList_.clear();
    for (const Entry& entry : heroDataList_)
        if (isSameType(entry.config))
            sltHeroDataList_.push_back(entry);
}

void HeroGuideView::addHerosToSclView()
{
    grid_.show(static_cast<int>(sltHeroDataList_.size()),
        whileOpen([this](Ref<Node> cell, int entry) { fillCell(cell, entry); }));
    scrollView_->resetPosition();
}

void HeroGuideView::fillCell(const Ref<Node>& cell, int entry)
{
    const Entry& hero = sltHeroDataList_[static_cast<std::size_t>(entry)];
    showHeroButton(client, cell, hero.heroId);
    onClick(cell, [this, heroId = hero.heroId] {
        client.GetCtrl<HeroPropControler>().accept(heroId);
        client.viewUtil.openView(ModuleName::HP, true);
    });

    const Ref<Node> mask = cell->find("Hero_Mask");
    if (client.heroDataProxy.isEverGet(hero.heroId)) {
        mask->destroy();
        return;
    }
    if (mask)
        return;
    const Ref<Node> made = cloneBeside(mask_);
    made->setName("Hero_Mask");
    made->hangUnder(cell);
    made->setSize({maskSize, maskSize});
    made->setActive(true);
}

void HeroGuideView::applyChoice(bool filter, int value)
{
    int& current = filter ? showType_ : sortType_;
    if (value == current)
        return;
    current = value;
    scrollView_->resetPosition();
    after(rebuildDelay, [this] {
        sortHeroDataList();
        setSltHeroDataList();
        addHerosToSclView();
    });
}

void HeroGuideView::showHeroNum()
{
    count_->setText(fmt::format("{}/{}", client.teamData.gotHeros.getSize(), client.heroDataProxy.allHeroNum()));
}

} // namespace annals
