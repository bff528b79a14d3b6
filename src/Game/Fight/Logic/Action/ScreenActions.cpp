/*
 * Shows what appears around the figures: skill effects and name banners, rising numbers, the dark
 * overlay and the signal that opens a battle. Each onBegin ends in doAction, which makes nodes
 * from templates or text and hangs them under a side's ground, a figure, the fight object or the
 * view's parent. Effects and the opening signal are destroyed in onEnd, while numbers and the
 * overlay are destroyed by their own tweens. Where a length depends on the particles, it is
 * measured from the node and written back to the end condition.
 */
#include "Define/Logging.h"
#include "Define/Numbers.h"
#include "Game/Common/Client.h"
#include "Game/Common/Tools/CreateWord.h"
#include "Game/Fight/Logic/Action/BlackScreenAction.h"
#include "Game/Fight/Logic/Action/EffectAction.h"
#include "Game/Fight/Logic/Action/ReadyAction.h"
#include "Game/Fight/Logic/Action/ShowNumberAction.h"
#include "Game/Fight/Logic/ActionManager.h"
#include "Game/Fight/Logic/Actor.h"
#include "Game/Fight/Logic/FightControler.h"
#include "Host/Animation/Effects.h"
#include "Host/Host.h"
#include "Host/Widgets/ImageWord.h"
#include "Host/Widgets/Label.h"

#include <fmt/format.h>

// The actions that show something around the figures.

namespace annals {
namespace {

constexpr std::string_view effectFolder = "Effects/Skills/";
constexpr std::string_view bannerMark = "mz";
/// An effect longer than this is taken to loop, and does not set its action's length.
constexpr double longestParticles = 15;
constexpr Vec2 singleBanner{-141, 216};
constexpr float numberX = 200;
constexpr float numberY = 200;
constexpr float numberRise = 80;
constexpr Color damageColour{1, 0, 0, 1};
constexpr Color healingColour{60.0f / 255, 1, 0, 1};

Vec2 flat(const Point3& point)
{
    return {point.x, point.y};
}

// The sign is dropped here, so -12 and 12 both give "12"; createFightWord puts the visible sign in
// front.
std::string whole(double value)
{
    return fmt::format("{}", GetIntPart(std::abs(value)));
}

} // namespace

void EffectAction::onBegin()
{
    BaseAction::onBegin();
    doAction();
}

// Turns custom places into points, which has to happen before doAction reads startPositionList. If
// y names a slot of the layout, only that slot is used, otherwise all of them: with three slots, y
// = 2 gives one effect and y = 0 gives three.
void EffectAction::initPosition()
{
    if (startPositionType == static_cast<int>(PositionType::Custom)) {
        const auto slots = GeneratePositions(
            client(), static_cast<int>(standTypeOf(startPosition)), teamSide, static_cast<int>(skillOnlyIds.size()));
        const int slot = static_cast<int>(startPosition.y);
        if (slot >= 1 && slot <= static_cast<int>(slots.size()) && slots.contains(slot))
            startPositionList.push_back(slots.at(slot));
        else
            for (const auto& [number, point] : slots)
                startPositionList.push_back(point);
    }
    // The slot's point overwrites the layout values in aimPosition, so that moveEffect can read it
    // as an ordinary point. Without a slot the values stay as they were.
    if (aimPositionType == static_cast<int>(PositionType::Custom))
        if (const auto slot = customSlot(aimPosition)) {
            aimPosition.x = slot->x;
            aimPosition.y = slot->y;
        }
}

void EffectAction::doAction()
{
    BaseAction::doAction();
    const Ref<Node> ground = fight_.getCampObject(teamSide);
    // Custom places take precedence: actorList_ is not looked at, and each point gets an effect on
    // the side's ground.
    if (startPositionType == static_cast<int>(PositionType::Custom)) {
        for (const Vec2 point : std::vector(startPositionList))
            createEffect(ground, point);
        return;
    }
    // One effect on the ground stands in for an empty list only. If there are figures but all of
    // them are dead, no effect is made.
    if (actorList_.empty())
        return createEffect(ground, flat(startPosition));
    // Inside the figure, so that the effect follows it.
    for (const auto& actor : std::vector(actorList_))
        if (!actor->dead)
            createEffect(actor->getActorObject(), flat(startPosition));
}

void EffectAction::createEffect(const Ref<Node>& parent, Vec2 point)
{
    if (!parent)
        return;
    // The mark asks for a banner with the skill's name. actionExtra is overwritten with the
    // template's name, which no longer ends in the mark, so for further places this block is
    // skipped and the flags and title found the first time still apply.
    if (actionExtra.ends_with(bannerMark)) {
        isSkillName = true;
        const Row skill = fight_.getActionManager() ? fight_.getActionManager()->skillsData().row(skillId) : Row();
        skillTitle = skill.has("#title") ? skill.text("#title") : "无名";
        // A hero_id of "7:12" splits in two and selects the group banner, while "7" selects the
        // single one.
        isSkillGroup = split(skill.text("hero_id"), ":").size() > 1;
        actionExtra = isSkillGroup ? "skills_group" : "skills_single";
    }
    const std::string name = std::string(effectFolder).append(actionExtra);
    // The template is looked up first, so a wrong name in the table costs only this effect and a
    // warning.
    if (!client().host.templates.has(name))
        return warn(client().host, "Not found effect file = %s", actionExtra);

    const Ref<Node> effect = client().host.templates.instantiate(name);
    effect->hangUnder(parent);
    effect->setPosition(point);
    if (isSkillName)
        if (const Ref<Node> banner = effect->find("Name")) {
            // The right side's object is turned; the banner is turned back so that it reads.
            banner->setTurned(teamSide == TeamSide::Right);
            // The group banner has two captions, and both get the same title. A caption that the
            // template lacks is passed over.
            const std::vector<std::string> labels =
                isSkillGroup ? std::vector<std::string>{"Label", "Label2"} : std::vector<std::string>{"Label"};
            if (!isSkillGroup)
                banner->setPosition(singleBanner);
            for (const std::string& label : labels)
                if (const Ref<Node> caption = banner->child(label))
                    if (const Ref<Label> text = caption->require<Label>())
                        text->setText(skillTitle);
        }
    scaleParticleSize(effect);
    // The effect is registered with the action because onEnd destroys what is in the action's
    // object list.
    addActionObject(effect);
    moveEffect(effect);
}

void EffectAction::moveEffect(const Ref<Node>& effect)
{
    if (lastTime <= 0) {
        const double length = GetParticleTime(effect);
        if (length <= 0 || length > longestParticles)
            return;
        lastTime = length;
        setEndCondition(getEndCondition().first, length);
    }
    if (!isPositionType(aimPositionType))
        return;
    Vec2 target = flat(aimPosition);
    // The effect's position is relative to its parent, so inside a figure the target is counted
    // from that figure too.
    if (aimPositionType == static_cast<int>(PositionType::Relative))
        target += effect->position();
    client().host.tweens.moveTo(effect, target, {static_cast<float>(lastTime)});
}

void EffectAction::onEnd()
{
    BaseAction::onEnd();
    // The newest effects go first. The list is then emptied so that nothing can reach the
    // destroyed nodes through it.
    for (auto effect = actionObjectList_.rbegin(); effect != actionObjectList_.rend(); ++effect)
        if (*effect)
            (*effect)->destroy();
    actionObjectList_.clear();
}

void ShowNumberAction::onBegin()
{
    // The fixed length replaces whatever time the row gave, before the base class begins. The
    // first part of the end condition is kept, so a row that this one ends with is still
    // respected.
    setEndCondition(getEndCondition().first, length);
    lastTime = length;
    BaseAction::onBegin();
    doAction();
}

void ShowNumberAction::doAction()
{
    BaseAction::doAction();
    // Each side's numbers rise at one place over that side.
    const Vec2 point{teamSide == TeamSide::Left ? -numberX : numberX, numberY};
    // A dodge passes "m", which is not a number and so gets neither sign nor colour. An
    // actionExtra that matches no case shows "+0".
    switch (static_cast<FightNumExtra>(toInteger(actionExtra))) {
    case FightNumExtra::Hert: createFightWord(true, whole(damage), point); break;
    case FightNumExtra::Retrieve: createFightWord(false, whole(restoration), point); break;
    case FightNumExtra::Miss: createFightWord(false, "m", point); break;
    default: createFightWord(false, "0", point);
    }
}

// Makes one word and sets it rising. "25" becomes a red "-25" as damage and a green "+25" as
// healing, while text that is not a number is shown as it stands. Returns an empty reference if
// there is no value or the word could not be made.
Ref<Node> ShowNumberAction::createFightWord(bool isDamage, const std::string& value, Vec2 point)
{
    if (value.empty())
        return {};
    const bool isText = !parseNumber(value);
    const std::string text = isText ? value : (isDamage ? "-" : "+") + value;
    const Word word = CreateWord(client(), text, "Fonts/FightText", fight_.getFightObject(), LayerName::UI);
    if (!word.object)
        return {};
    word.object->setPosition(point);
    if (!isText) {
        const Color colour = isDamage ? damageColour : healingColour;
        word.meshWord->setColors(colour, colour);
    }
    Ref<Node> object = word.object;
    // From a height of 200 the word rises to 280 and is then destroyed by the callback, which
    // holds its own reference. It is not registered with the action, so its end does not depend on
    // onEnd.
    client().host.tweens.moveTo(object, point + Vec2{0, numberRise}, {static_cast<float>(length), Ease::OutCubic},
        object.owned([object] { object->destroy(); }));
    return object;
}

void BlackScreenAction::onBegin()
{
    BaseAction::onBegin();
    doAction();
}

void BlackScreenAction::doAction()
{
    BaseAction::doAction();
    const Ref<Node> parent = fight_.getViewParent();
    if (!parent)
        return;
    blackPrefab_ = client().host.templates.instantiate("Effects/BlackScreen");
    if (!blackPrefab_)
        return;
    blackPrefab_->hangUnder(parent);
    // The overlay goes when its own time is up, however the action ends.
    const Ref<Node> overlay = blackPrefab_;
    // The tween serves only as a clock: its value does not change the overlay's look, and the node
    // is destroyed when it reaches 0. A negative length is treated as 0.
    client().host.tweens.value(
        1, 0, {static_cast<float>(std::max(lastTime, 0.0))}, overlay.owned([overlay](double value) {
            if (value <= 0)
                overlay->destroy();
        }));
}

void ReadyAction::onBegin()
{
    BaseAction::onBegin();
    go_ = client().host.templates.instantiate("Effects/ReadyGo");
    // The signal is made before it is shown because its particles give the action its end time.
    // Without the template the end time is 0, so the battle is not held up.
    setEndCondition(getEndCondition().first, go_ ? GetParticleTime(go_) : 0);
    doAction();
}

void ReadyAction::doAction()
{
    BaseAction::doAction();
    if (go_)
        go_->hangUnder(fight_.getFightObject());
}

void ReadyAction::onEnd()
{
    BaseAction::onEnd();
    if (go_)
        go_->destroy();
}

} // namespace annals
