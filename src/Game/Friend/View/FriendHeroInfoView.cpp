/*
 * Shows another player's team in a popup of its own. The static open builds the node, binds the
 * view to it and starts the request; the reply then reaches setData, which fills the labels and
 * hands each hero card to placeCard. The popup hangs under the UI root rather than under the
 * screen that asked for it, so its close button destroys the node directly.
 */
#include "Game/Friend/View/FriendHeroInfoView.h"

#include "Define/Text.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/Tools/LogicUtil.h"
#include "Host/Scene/Collider.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

constexpr int cardsARow = 5;
constexpr Vec2 firstCard{-195, 160};
constexpr float shiftedRowStart = -160;
constexpr float cardStep = 90;
constexpr float cardScale = 0.8F;
constexpr Vec2 shadowPlace{0, -35};

} // namespace

void FriendHeroInfoView::open(Client& client, std::int64_t teamId)
{
    const Ref<Node> popUp = client.host.templates.instantiate("UI/FriendHeroInfo");
    client.viewUtil.CreateShadeView()->hangUnder(popUp);
    auto& view = BindScript<FriendHeroInfoView>(client, popUp);
    // The id has to be set before request, which sends whatever teamId_ holds at that moment.
    view.setTeamId(teamId);
    view.request();
    popUp->hangUnder(client.viewUtil.getUIRoot());
    client.viewUtil.sortLayerOrder(popUp, LayerName::Top);
    view.onClick("BtnClose", [popUp] { popUp->destroy(); });
}

void FriendHeroInfoView::request()
{
    client.network.SendMoData<TeamInfoData>(
        ServerID::FriendInfo, {teamId_}, whileOpen([this](const TeamInfoData& reply) { setData(reply); }));
}

void FriendHeroInfoView::setData(const TeamInfoData& reply)
{
    // The heroes arrive as one comma-separated string: "12,7,30" gives three cards at indexes 0, 1
    // and 2.
    const std::vector<std::int64_t> heroIds = splitIntegers(reply.heroids(), ",");
    for (int index = 0; index < std::ssize(heroIds); ++index)
        placeCard(client.viewUtil.CreateFriendHeroes(heroIds[index], grid_), index);

    label("FriendName")->setText(reply.name());
    const TeamAbilityData& ability = reply.ability();
    label("Prop1")->setText(ability.xg());
    label("Prop2")->setText(ability.fy());
    label("Prop3")->setText(ability.sb());
    label("Prop4")->setText(ability.wz());
    label("Prop5")->setText(LogicUtil::getShowNum(static_cast<double>(ability.power())));
}

/// Rows of five, each 90 lower, starting alternately at -195 and -160.
void FriendHeroInfoView::placeCard(const Ref<Node>& card, int index)
{
    // Index 7 falls in row 1, column 2: x is -160 + 2 * 90 = 20 and y is 160 - 90 = 70, with the
    // shadow 35 lower at y 35.
    const int row = index / cardsARow;
    const float rowStart = row % 2 == 1 ? shiftedRowStart : firstCard.x;
    const Vec2 place{
        rowStart + cardStep * static_cast<float>(index % cardsARow), firstCard.y - cardStep * static_cast<float>(row)};

    const Ref<Node> shadow = cloneBeside(grid_->child("Shadow"));
    shadow->setPosition(place + shadowPlace);
    card->setSiblingIndex(grid_->childCount() - 1); // drawn over its shadow
    card->setPosition(place);
    card->setScale({cardScale, cardScale});
    // The background is optional here: a card without a "BG" node is left as it is.
    if (const Ref<Node> background = card->find("BG"))
        background->setActive(false);
    for (const Ref<Collider>& collider : card->getInChildren<Collider>(true))
        collider->setEnabled(false);
}

} // namespace annals
