/*
 * Adds the recruit and line-up state to a hero card. The constructor reads the team data once and
 * writes the result to the card's State button and captions.
 */
#include "Game/Common/UI/TipsClass.h"

#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

struct Standing {
    std::string_view title;
    ButtonState look;
};

Standing standingOf(const TeamData& team, std::int64_t heroId)
{
    // Recruitment is tested first, so a hero that has not been recruited gets this caption
    // whatever the line-up says.
    if (!team.IsRecruitedHero(heroId))
        return {"未招募", ButtonState::Normal};
    if (!team.IsFightHero(heroId))
        return {"未上阵", ButtonState::Disabled};
    return {"已上阵 1", ButtonState::Pressed};
}

} // namespace

TipsClass::TipsClass(Client& client, Ref<Node> card, std::int64_t heroId)
    : BaseHero(client, std::move(card), heroId)
{
    const Standing standing = standingOf(client.teamData, heroId);
    EnableButton(child("State"), standing.look, false);
    label("State/Title")->setText(standing.title);
    label("State/Name")->setText(client.heroDataProxy.getHeroCfgById(heroId).getHeroName() + "\nX1");
}

} // namespace annals
