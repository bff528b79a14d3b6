/*
 * Builds the four kinds of tooltip and ties each to the node under the finger. Each show method
 * first replaces its own kind's node through `open`, then fills in the content, and places it
 * last, because the placing reads the finished size. Closing needs no call from here: a component
 * on the tooltip watches the held node.
 */
#include "Game/Common/UI/Tooltips.h"

#include "Game/Common/Data/SkillDataProxy.h"
#include "Game/Common/UI/TipsClass.h"
#include "Game/Common/UI/ViewManager.h"
#include "Host/Widgets/Label.h"

namespace annals {
namespace {

constexpr Vec2 rewardOffset{180, 90};
constexpr Vec2 skillOffset{170, 120};
constexpr Vec2 skillHeroesOffset{170, 310};
constexpr Vec2 textMargin{40, 40};
constexpr Vec2 textGap{10, 10};
// The test against this is inclusive: of the ids 10000 and 10001, only the second stays in the
// list of heroes.
constexpr std::int64_t lastItemId = 10000;

/// Ends its node once the held object has gone, even when nobody is left to hear the release.
class HeldBy final : public Component {
public:
    explicit HeldBy(Ref<Node> held)
        : held_(std::move(held))
    {
    }

private:
    void update(float) override
    {
        if (!held_)
            node()->destroy();
    }

    Ref<Node> held_;
};

} // namespace

Tooltips::Tooltips(Client& client)
    : client_(client)
{
}

void Tooltips::showReward(const Ref<Node>& held, std::string_view name, std::string_view description)
{
    describe(rewardTips, held, name, description);
    placeBesideFinger(rewardTips, rewardOffset);
}

void Tooltips::showSkill(const Ref<Node>& held, std::int64_t skillId)
{
    const SkillConfig skill = client_.skillDataProxy.getSkillCfgById(skillId);
    describe(constTips, held, skill.getSkillName(), skill.getSkillDesc());
    placeBesideFinger(constTips, skillOffset);
}

void Tooltips::showSkillHeroes(const Ref<Node>& held, std::int64_t skillId)
{
    // The old tooltip goes before the count is checked, so a skill with fewer than two heroes
    // leaves none of this kind showing.
    skillTips->destroy();
    std::vector<std::int64_t> heroIds = client_.skillDataProxy.getSkillCfgById(skillId).heroIds();
    std::erase_if(heroIds, [](std::int64_t id) { return id <= lastItemId; });
    if (heroIds.size() < 2)
        return;

    open(skillTips, "UI/TipsSkill", held);
    for (const std::int64_t id : heroIds)
        BindScript<TipsClass>(client_, instantiate(client_, "UI/ItemSkillHero", skillTips->child("BG/Grid")), id);
    placeBesideFinger(skillTips, skillHeroesOffset);
}

void Tooltips::showText(const Ref<Node>& held, std::string_view text)
{
    open(comTips, "UI/ComTips", held);
    const Ref<Label> label = comTips->child("label")->require<Label>();
    label->setText(text);
    // The size follows the text and must be set before the placing below, which uses it for both
    // the offset and the screen limits.
    comTips->setSize(label->textSize() + textMargin);
    label->node()->setPosition(-label->bounds().centre());
    // A tooltip of 200 by 80 gets the offset (-110, -50), so its upper right corner ends 10 left
    // of the finger and 10 below it.
    placeBesideFinger(comTips, -comTips->size() / 2 - textGap);
}

void Tooltips::open(Ref<Node>& tips, std::string_view name, const Ref<Node>& held)
{
    tips->destroy();
    tips = client_.viewUtil.popUp(name);
    tips->add<HeldBy>(held);
    client_.viewUtil.sortLayerOrder(tips, LayerName::Top);
}

void Tooltips::describe(Ref<Node>& tips, const Ref<Node>& held, std::string_view name, std::string_view description)
{
    open(tips, "UI/TipsProp", held);
    tips->child("pName")->require<Label>()->setText(name);
    tips->child("pDesc")->require<Label>()->setText(description);
}

/// The whole tooltip stays on the screen.
void Tooltips::placeBesideFinger(const Ref<Node>& tips, Vec2 offset) const
{
    const ViewManager& views = client_.viewManager;
    // How far the centre may move from the middle of the screen. On 640 by 960, a tooltip of 200
    // by 100 has a reach of (220, 430), so a wanted x of 300 becomes 220. A tooltip larger than
    // the screen makes the reach negative; the nested min and max still give a defined result
    // then, which `std::clamp` would not.
    const Vec2 reach = (Vec2{views.realWidth, views.realHeight} - tips->size()) / 2;
    const Vec2 wanted = client_.host.scene.input.position() + offset;
    tips->setPosition(
        {std::min(std::max(wanted.x, -reach.x), reach.x), std::min(std::max(wanted.y, -reach.y), reach.y)});
}

} // namespace annals
