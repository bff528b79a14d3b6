/*
 * Makes all the cards hidden in the grid, then flies them in one at a time, the end of each flight
 * starting the next. When no card is left, the newly gained heroes are shown.
 */
#include "Game/Common/UI/HeroParade.h"

#include "Game/Common/UI/BaseHero.h"

namespace annals {
namespace {

constexpr double startDelay = 0.1;
constexpr Vec2 takeOff{300, 600};
constexpr Timing flight{0.4f, Ease::OutQuad};

} // namespace

HeroParade::HeroParade(Client& client, Ref<Node> container, const std::vector<std::int64_t>& heroIds)
    : Script(client, std::move(container))
{
    for (const std::int64_t id : heroIds)
        BaseHero::createHero(client, "UI/Hero", id, grid_)->setActive(false);
    after(startDelay, [this] { flyIn(0); });
}

void HeroParade::flyIn(int index)
{
    const Ref<Node> card = grid_->childAt(index);
    // Reached after the last card, or at once when the list was empty.
    if (!card)
        return client.viewUtil.showNewHeros();

    // A tap on a card must reach the mask, as one anywhere else does.
    card->get<Collider>()->setEnabled(false);
    // Read before the card jumps to the take-off point, since this is where the flight must end.
    const Vec2 place = card->position();
    card->setPosition(takeOff);
    card->setActive(true);
    client.host.tweens.moveTo(card, place, flight, whileOpen([this, index] { flyIn(index + 1); }));
}

} // namespace annals
