#include "Game/Lucky/View/LuckyView.h"

#include "Define/Numbers.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Game/Common/Tools/SimpleAudio.h"
#include "Game/Lucky/Logic/LuckyControler.h"
#include "Game/Lucky/View/LuckyBoxPick.h"
#include "Game/Lucky/View/LuckyConvertHero.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

constexpr float tabScale = 0.8f;
constexpr float chosenTabScale = 1.2f;
/// Added to the time left, so that the countdown rounds to the nearest second.
constexpr std::int64_t halfSecond = 500;
/// The offer is fetched again once the renewal is this near.
constexpr std::int64_t renewalNear = 1000;

} // namespace

LuckyControler& LuckyView::ctl() const
{
    return client.GetCtrl<LuckyControler>();
}

void LuckyView::initPanel()
{
    client.simpleAudio.playScreenMusic("main");
    title_->setText("召 唤");
    timeLabel_->setText("冷却时间：");
    timeNum_->setText("--");
    // The draw buttons are found now, before the tutorial may lift one onto its overlay ahead of the offer.
    for (const int tab : {Gold, Diamond})
        BindScript<LuckyBoxPick>(client, panes_[tab], *this, tab);
    for (int tab = 0; tab < tabCount; ++tab) {
        tabs_[tab]->setScale(tabScale);
        onClick(tabs_[tab], [this, tab] {
            setBtns(tab);
            setPanels(tab);
            showHeroPane(tab);
            advanceGuide(client);
        });
    }
}

void LuckyView::initData(const AltarExchangeMainData& received)
{
    data = received;
    ++dataVersion;
    setBtns(curType);
    setPanels(curType);
    showHeroPane(curType);
}

void LuckyView::updateHeroDatas(const AltarExchangeMainData& received)
{
    data = received;
    ++dataVersion;
    if (curType == Altar)
        showHeroPane(Altar);
}

void LuckyView::setBtns(int tab)
{
    for (int i = 0; i < tabCount; ++i)
        tabs_[i]->setScale(i == tab ? chosenTabScale : tabScale);
}

void LuckyView::setPanels(int tab)
{
    for (int i = 0; i < tabCount; ++i)
        panes_[i]->setActive(i == tab);
}

void LuckyView::showHeroPane(int tp)
{
    curType = tp == Gold || tp == Diamond ? tp : Altar;
    setTimeInfoActive(curType == Altar);
    // A pane is filled only from an offer; one chosen before the first reply is filled when it comes.
    if (!data)
        return;

    const Ref<Node>& pane = panes_[curType];
    if (curType == Altar) {
        auto* altar = pane->sourceObj<LuckyConvertHero>();
        (altar ? *altar : BindScript<LuckyConvertHero>(client, pane, *this)).setHeroData(*data, dataVersion);
        return;
    }
    auto* box = pane->sourceObj<LuckyBoxPick>();
    (box ? *box : BindScript<LuckyBoxPick>(client, pane, *this, curType)).showPanel();
}

void LuckyView::setTimeInfoActive(bool shown)
{
    for (const Ref<Node>& part : {costLabel->node(), costNum->node(), timeLabel_->node(), timeNum_->node()})
        part->setActive(shown);
}

void LuckyView::Update()
{
    if (!data)
        return;
    const std::int64_t remaining = saturatingAdd(ctl().getRemainTime(), halfSecond);
    if (remaining <= renewalNear && isCanCall_) {
        isCanCall_ = false;
        ctl().request(LuckyControler::Purpose::Renewal);
    }
    if (curType == Altar)
        timeNum_->setText(LogicUtil::getCountTimeStr(remaining));
}

} // namespace annals
