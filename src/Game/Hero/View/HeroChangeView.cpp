#include "Game/Hero/View/HeroChangeView.h"

#include "Game/Common/Const/MVCConst.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/ModuleManager.h"
#include "Game/Common/UI/Controler.h"
#include "Game/Common/UI/HeroClass.h"
#include "Game/Hero/View/Margins.h"

namespace annals {

HeroChangeView::HeroChangeView(Client& client, Ref<Node> gameObject)
    : HeroListView(client, std::move(gameObject), "Mode/Top/Panel/ChangeAmount")
{
}

void HeroChangeView::initPanel()
{
    client.viewUtil.adaptUISize(top_->child("HeroListBG"), true, margins(40, 100, 20, 20));
    client.viewUtil.adaptUISize(top_->child("HeroListBG/ScrollView"), false, margins(120, 112, 20, 20));
    onClick("Mode/Bottom/Panel/BtnBack", [this] { closeView(true); });
    onClick("Mode/Bottom/Panel/BtnSort", [this] { openSort(); });
}

void HeroChangeView::OnFocus(std::optional<ModuleName>)
{
    if (!isInited_) {
        isInited_ = true;
        initData();
        showHeros();
    }
    resetScroll();
}

std::vector<HeroData> HeroChangeView::source() const
{
    const bool forFormation = client.viewUtil.getLastModule(ModuleName::HC) == ModuleName::FC;
    auto heroes = forFormation ? client.teamData.GetRestHeros() : client.teamData.GetAllHerosNoRole();
    std::erase_if(heroes, [this](const HeroData& hero) { return hidden_.contains(hero.id()); });
    return heroes;
}

void HeroChangeView::addExtra(const PickerExtra& extra)
{
    if (extra.empty())
        return;
    if (!extra_)
        extra_.emplace();
    for (const auto& [key, value] : extra)
        (*extra_)[key] = value;
}

void HeroChangeView::hideHeros(const std::vector<std::int64_t>& onlyIds)
{
    hidden_.insert(onlyIds.begin(), onlyIds.end());
    std::erase_if(list_.heroList, [this](const ListedHero& hero) { return hidden_.contains(hero.data.id()); });
    showHeros();
}

void HeroChangeView::wireCell(HeroClass& model)
{
    const Ref<Node> cell = model.gameObject;
    onClick(cell, [this, cell] { doClickHero(cell); });
}

void HeroChangeView::doClickHero(const Ref<Node>& cell)
{
    const HeroClass& model = *cell->sourceObj<HeroClass>();
    if (const auto opener = client.viewUtil.getLastModule(ModuleName::HC))
        if (auto* receiver = dynamic_cast<HeroChangeReceiver*>(client.moduleManager.GetCtrl(*opener)))
            receiver->changeHero(model, extra_);
    closeView(true);

    if (!client.playerData.guideNotEnd())
        return;
    client.host.facade.sendNotification(MVCConst::GUIDE_SAVEGUIDE);
    client.host.facade.sendNotification(
        MVCConst::GUIDE_NEXT, GuideNext{.first = std::to_string(client.teamData.GetCurPageIndex())});
}

} // namespace annals
