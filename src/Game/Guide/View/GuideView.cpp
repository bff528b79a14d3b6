#include "Game/Guide/View/GuideView.h"

#include "Game/Common/Const/Constants.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Hooks.h"
#include "Game/Common/UI/ViewManager.h"
#include "Game/Guide/Logic/GuideControler.h"
#include "Host/Scene/Panel.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace annals {
namespace {

constexpr double waitingStartDelay = 0.15;
constexpr double moduleOpenDelay = 0.25;
constexpr double closeDelay = 0.5;
constexpr double lookupInterval = 0.25;
constexpr int lookupCount = 19;
constexpr double shortestShow = 0.1;
constexpr double bottomBarDelay = 0.1;
constexpr float handAbove = 100;
/// The opening of the ring (UI/Shared/Ring) at the low of its pulse, and how far it may grow to hold a taller control,
/// such as a card with its caption at the foot, rather than lie across the caption.
constexpr float ringOpening = 94;
constexpr float ringGrowth = 1.8f;
/// A wide control may stretch the ring further across, for its caption lies in the middle, away from the ring's sides.
constexpr float ringWidening = 3.f;
/// And a low one may flatten it, so that it keeps off the lines above and below and inside the screen's edge.
constexpr float ringFlattening = 0.7f;
/// How far the ring reaches from its middle at the peak of its pulse, sparkles and all, in its own units; and the
/// part of its opening at the low of the pulse in which words are seen whole.
constexpr float ringReach = 84;
constexpr float ringClear = 0.85f * ringOpening / 2;
/// Flattened against the screen's edge, it still keeps this much of its height.
constexpr float ringThinnest = 0.3f;
/// Over a whole panel, the ring may stand on any of these parts of it, across and up, where it hides no words.
constexpr float panelParts[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f};
constexpr float panelScales[] = {ringGrowth, 1.4f, 1.f};

/// The big steps that wait for the dungeon screen: its current gate must be the first of the pair, cleared, or the
/// second, not yet cleared.
struct GateHold {
    int bStep;
    int cleared;
    int next;
};

constexpr GateHold gateHolds[] = {
    {230, 10103, 10104}, {330, 10105, 10201}, {390, 10202, 10203}, {450, 10205, 10301}, {500, 10305, 10401}};

void setLayerBelow(const Ref<Node>& node, CameraLayer layer)
{
    node->setLayer(layer);
    for (const Ref<Node>& below : node->children())
        setLayerBelow(below, layer);
}

/// The node at a path below a root. A "*" stands for the first active child, for a row or card whose name depends
/// on what it shows; "*:Name" for the first active child whose own child of that name is active, such as a bag cell
/// that holds an item.
Ref<Node> findPath(Ref<Node> node, std::string_view path)
{
    while (node && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (!name.starts_with('*')) {
            node = node->find(name);
            continue;
        }
        const std::string_view needed = name.size() > 2 && name[1] == ':' ? name.substr(2) : std::string_view{};
        const std::vector<Ref<Node>> children = node->children();
        const auto fits = [needed](const Ref<Node>& child) {
            if (!child->activeSelf())
                return false;
            if (needed.empty())
                return true;
            const Ref<Node> mark = child->find(needed);
            return mark && mark->activeSelf();
        };
        const auto found = std::ranges::find_if(children, fits);
        node = found == children.end() ? Ref<Node>{} : *found;
    }
    return node;
}

std::string filled(std::string path, std::string_view placeholder, const std::optional<std::string>& value)
{
    if (value)
        if (const auto at = path.find(placeholder); at != std::string::npos)
            path.replace(at, placeholder.size(), *value);
    return path;
}

} // namespace

GuideView::GuideView(Client& client, Ref<Node> gameObject)
    : BaseView(client, std::move(gameObject))
{
    showShade = false;
    shadeOpacity = false;
}

void GuideView::Awake(GuideControler& ctl)
{
    ctl_ = &ctl;
    showShade = false;
    shadeOpacity = false;
    if (const std::string logo = client.teamData.GetRoleLogo(); !logo.empty())
        sprite("Container/PlayerPanel/PlayerIcon")->setSprite(logo);
    guideWord_->setText("");
    // The lifted control is drawn with the guide's own layer, above every screen; the hand and the ring go there too,
    // so that they are drawn over the control that they point at.
    setLayerBelow(handPanel_, CameraLayer::UIGuide);
    setLayerBelow(shield_, CameraLayer::UIGuide);
    talkLow_ = talkPanel_->position();
    npcLow_ = npcPanel_->position();
    playerLow_ = playerPanel_->position();
    onClick(container_, [this] { tapped(); });
    onClick(shield_, [this] { tapped(); });
    initListener(true);
}

void GuideView::initListener(bool isNext)
{
    tapsAdvance_ = isNext;
}

void GuideView::tapped()
{
    if (!tapsAdvance_ || coroutine_.active() || client.viewManager.isExistView(ModuleName::LOAD))
        return;
    client.host.facade.sendNotification(MVCConst::GUIDE_NEXT);
}

// Progression.

void GuideView::startGuide(int saved)
{
    const std::optional<GuideTab> next = GuideStep::getNextTab(saved, -1);
    if (!next)
        return;
    if (checkGoNext(next->second->bStep, next->second->sStep)) {
        curTab_ = next;
        shownPath_ = next->second->path;
        goNext(*next, false);
        return;
    }
    waitingRecord_ = GuideRecord{.bStep = saved, .sStep = -1};
    curTab_ = GuideTab{0, &waitingRecord_};
    after(waitingStartDelay, [this] {
        curState_ = GuideState::Waiting;
        client.host.facade.sendNotification(MVCConst::GUIDE_NEXT);
    });
}

bool GuideView::checkGoNext(int bStep, int /*sStep*/) const
{
    const auto hold = std::ranges::find(gateHolds, bStep, &GateHold::bStep);
    if (hold == std::end(gateHolds))
        return true;
    const FBData& campaign = client.fbData;
    const int gate = campaign.GetCurGateId();
    return (gate == hold->cleared && campaign.IsPassedGate(gate, 1))
        || (gate == hold->next && !campaign.IsPassedGate(gate, 1));
}

void GuideView::onNext(const GuideNext& body)
{
    if (!curTab_)
        return;
    if (body.state)
        curState_ = *body.state;

    if (curState_ == GuideState::Ending) {
        goResume(false);
        after(closeDelay, [this] { client.viewUtil.closeView(ModuleName::GUIDE); });
        return;
    }
    if (curState_ == GuideState::Waiting) {
        goResume(false);
        ctl_->showCurModule(false);
        return;
    }

    // Past the last record there is nothing to play: the advance is dropped.
    const std::optional<GuideTab> next = GuideStep::getNextTab(curTab_->second->bStep, curTab_->second->sStep);
    if (!next)
        return;
    if (!checkGoNext(next->second->bStep, next->second->sStep)) {
        curState_ = GuideState::Waiting;
        client.host.facade.sendNotification(MVCConst::GUIDE_NEXT);
        return;
    }
    curState_ = GuideState::Running;
    ctl_->showCurModule(true);
    // A record that a running delay keeps from showing still ends the search for the control of the one before:
    // found under the next record's path, an empty one for a talk, that search would lift the whole screen.
    ++lookupGeneration_;
    curTab_ = next;
    shownPath_ = filled(filled(next->second->path, "{1}", body.first), "{2}", body.second);
    initListener(true);
    goNext(*next, body.fromPK);
}

void GuideView::onSaveGuide()
{
    if (!curTab_ || curTab_->second->sStep < 0 || curTab_->second->saveType != 2)
        return;
    client.playerData.setMyGuideStep(curTab_->second->bStep);
}

void GuideView::goNext(const GuideTab& tab, bool fromPK)
{
    if (coroutine_.active())
        return;
    const GuideRecord& record = *tab.second;
    curState_ = static_cast<GuideState>(record.endType);
    goResume(fromPK);

    if (!record.mName.empty())
        curSenceChge(record);

    const int save = record.saveType == 1 ? record.bStep : record.bStep - 1;
    if (client.playerData.getMyGuideStep() < save)
        client.playerData.setMyGuideStep(save);

    typeDrawShow(record.tp);
    placeTalk({});
    container_->setActive(true);
    switch (record.tp) {
    case GuideType::NPC:
    case GuideType::Player: goTalk(record); break;
    case GuideType::MouseGuide: goMouseGuide(record); break;
    case GuideType::TimeShow: goTimeShow(record); break;
    }
}

// Display.

void GuideView::typeDrawShow(std::optional<GuideType> kind)
{
    const bool npc = kind == GuideType::NPC || kind == GuideType::TimeShow;
    const bool player = kind == GuideType::Player;
    npcPanel_->setActive(npc);
    playerPanel_->setActive(player);
    talkPanel_->setActive(npc || player);
    handPanel_->setActive(kind == GuideType::MouseGuide || kind == GuideType::TimeShow);
    shield_->setActive(kind == GuideType::TimeShow);
}

void GuideView::placeTalk(const Ref<Node>& control)
{
    const Rect screen = container_->worldRect();
    const Rect target = control ? control->worldRect() : Rect{};
    const bool low = control && (target.bottom + target.top) / 2 < (screen.bottom + screen.top) / 2;
    const auto at = [&](const Ref<Node>& mark, Vec2 own) {
        return low ? Vec2{own.x, container_->toLocal(mark->worldPosition()).y} : own;
    };
    talkPanel_->setPosition(at(talkHigh_, talkLow_));
    npcPanel_->setPosition(at(faceHigh_, npcLow_));
    playerPanel_->setPosition(at(faceHigh_, playerLow_));
}

void GuideView::sortDepth() const
{
    client.viewManager.GuideSortDepth(container_);
    // A lifted control keeps the panels it brought; the guide's own parts go above them.
    for (const Ref<Node>& part : {shield_, npcPanel_, playerPanel_, talkPanel_, handPanel_})
        client.viewManager.SortDepthOnly(part, container_);
}

void GuideView::goTalk(const GuideRecord& record)
{
    guideWord_->setText("");
    guideWord_->setText(record.word);
    sortDepth();
}

void GuideView::goMouseGuide(const GuideRecord& record)
{
    cnt_ = 0;
    initListener(false);
    laterShowList_.clear();
    for (const Ref<Node>& panel : {npcPanel_, playerPanel_, talkPanel_, handPanel_})
        if (panel->activeSelf()) {
            panel->setActive(false);
            laterShowList_.push_back(panel);
        }
    shownPath_ = ctl_->setPathParams(record, shownPath_);
    lookUp(lookupGeneration_);
}

void GuideView::goTimeShow(const GuideRecord& record)
{
    goMouseGuide(record);
    if (record.word.empty())
        std::erase_if(laterShowList_, [this](const Ref<Node>& panel) { return panel != handPanel_; });
    else
        goTalk(record);
    coroutine_ = after(record.time > 0 ? record.time : shortestShow, [this] {
        coroutine_ = {};
        initListener(true);
    });
}

void GuideView::lookUp(int generation)
{
    if (generation != lookupGeneration_)
        return;
    ++cnt_;
    // A control still on its way, such as a card flying in, is pointed at once it has come to rest.
    const Ref<Node> target = findPath(client.viewUtil.getUIRoot(), shownPath_);
    if (target && target->activeInHierarchy() && (!client.host.tweens.moving(target) || cnt_ >= lookupCount))
        return doPathGO(target);
    if (cnt_ < lookupCount) {
        after(lookupInterval, [this, generation] { lookUp(generation); });
        return;
    }
    // Only a restart in an unusual place gets here; a tap lets the player out rather than locking the screen.
    client.host.log.warn("The tutorial found nothing at {}", shownPath_);
    initListener(true);
}

void GuideView::doPathGO(const Ref<Node>& control)
{
    for (const Ref<Node>& panel : laterShowList_)
        panel->setActive(true);
    laterShowList_.clear();

    preTrans_ = control->parent();
    preIndex_ = 0;
    const std::vector<Ref<Node>> siblings = preTrans_->children();
    if (const auto at = std::ranges::find(siblings, control); at != siblings.end())
        preIndex_ = static_cast<int>(at - siblings.begin());
    control->setActive(false);
    keptDepths_.clear();
    keepDepths(control);
    control->moveUnder(goContainer_);
    preLayer_ = control->layer();
    setLayerBelow(control, CameraLayer::UIGuide);
    control->setActive(true);
    curGO_ = control;

    // The middle of what shows, which is the control's position unless its pivot lies elsewhere.
    const Rect shown = control->worldRect();
    const Vec2 at = goContainer_->toLocal({(shown.left + shown.right) / 2, (shown.bottom + shown.top) / 2});
    const Vec2 low = goContainer_->toLocal({shown.left, shown.bottom});
    const Vec2 high = goContainer_->toLocal({shown.right, shown.top});
    const Vec2 box{std::abs(high.x - low.x), std::abs(high.y - low.y)};
    // The captions of every screen, the lifted control's too, whose words the ring should leave to be read.
    std::vector<Rect> words;
    for (const Ref<Label>& label : client.viewUtil.getUIRoot()->getInChildren<Label>())
        if (const Ref<Node> node = label->node(); node && !label->text().empty()
            && (!node->isWithin(gameObject) || node->isWithin(goContainer_)) && node->activeInHierarchy())
            words.push_back(node->worldTransform().bounds(label->bounds()));
    const Ring ring = placeRing(at, box, words);
    circles_->setPosition(ring.at);
    circles_->setScale(ring.scale);
    if (ring.at == at) {
        // The finger rests on the control's edge, so that it leaves the control, a label too, to be read.
        const Rect area = control->rect();
        placeHand(shown, at, std::min((area.top - area.bottom) / 2, handAbove));
    } else {
        // On a part of a panel, it rests on the ring's opening.
        const Vec2 opening = ring.scale * (ringOpening / 2);
        const Rect marked = goContainer_->worldTransform().bounds(Rect::around(ring.at, opening * 2));
        placeHand(marked, ring.at, opening.y);
    }
    placeTalk(control);
    sortDepth();
}

GuideView::Ring GuideView::placeRing(Vec2 at, Vec2 box, const std::vector<Rect>& words) const
{
    // The ring is drawn round the control's box: a wide button gets a wide ring rather than one across its caption and
    // what lies above and below it.
    std::vector<Ring> rings;
    const bool panel = box.y > ringOpening * ringGrowth;
    if (!panel) {
        rings.push_back({at,
            {std::clamp(box.x / ringOpening, 1.f, ringWidening),
                std::clamp(box.y / ringOpening, box.x > box.y * 1.5f ? ringFlattening : 1.f, ringGrowth)}});
    } else {
        // A whole panel is more than any ring can hold: a round one over its middle, or over a part of it, such as
        // its picture, where it covers fewer words.
        const float largest = std::clamp(std::min(box.x, box.y) / ringOpening, 1.f, ringGrowth);
        for (const float scale : panelScales)
            for (const float across : panelParts)
                for (const float up : {0.5f, 0.35f, 0.65f}) {
                    const float size = std::min(scale, largest);
                    const Vec2 room = box / 2 - Vec2{size, size} * (ringOpening / 2);
                    if (room.x < 0 || room.y < 0)
                        continue;
                    const Vec2 place{at.x + (across - 0.5f) * box.x, at.y + (up - 0.5f) * box.y};
                    rings.push_back({{std::clamp(place.x, at.x - room.x, at.x + room.x),
                                         std::clamp(place.y, at.y - room.y, at.y + room.y)},
                        {size, size}});
                }
    }
    // Near the screen's edge a round ring shrinks and a stretched one flattens, so that its pulse is never cut.
    const Rect screen = goContainer_->worldTransform().inverse().bounds(container_->worldRect());
    for (Ring& ring : rings) {
        const Vec2 edge{std::min(ring.at.x - screen.left, screen.right - ring.at.x),
            std::min(ring.at.y - screen.bottom, screen.top - ring.at.y)};
        const Vec2 wanted = ring.scale;
        ring.scale.y = std::clamp(edge.y / ringReach, ringThinnest * wanted.y, wanted.y);
        ring.scale.x = std::clamp(edge.x / ringReach, ringThinnest * wanted.x, wanted.x);
        // A round one still holds its control, which may itself reach the edge, or on a panel its part of it.
        const float least = panel ? ringThinnest * wanted.x : std::min(std::max(box.x, box.y) / ringOpening, wanted.x);
        if (wanted.x == wanted.y)
            ring.scale = Vec2{1, 1} * std::clamp(std::min(ring.scale.x, ring.scale.y), least, wanted.x);
    }
    // The first is kept on a tie.
    const Affine toWorld = goContainer_->worldTransform();
    const auto cost = [&](const Ring& ring) {
        const Rect reach = toWorld.bounds(Rect::around(ring.at, ring.scale * (2 * ringReach)));
        const Rect clear = toWorld.bounds(Rect::around(ring.at, ring.scale * (2 * ringClear)));
        const auto area = [](const Rect& rect) { return rect.empty() ? 0.f : rect.width() * rect.height(); };
        float hidden = 0;
        for (const Rect& caption : words)
            hidden += area(caption.intersected(reach)) - area(caption.intersected(clear));
        return hidden;
    };
    return *std::ranges::min_element(rings, {}, cost);
}

void GuideView::placeHand(const Rect& shown, Vec2 at, float half)
{
    const Rect screen = container_->worldRect();
    const Rect between{
        screen.left, screen.bottom + Constants::PaddingBottom, screen.right, screen.top - Constants::PaddingTop};
    const Rect room = between.contains(shown.centre()) ? between : screen;
    // It may also stand aside, by most of its own width or a quarter of a wider control's, beside a title.
    const float aside = 0.75f * hands_->rect().width();
    std::vector<float> columns{at.x + 10, at.x + 10 - aside, at.x + 10 + aside};
    if (const float halfWidth = goContainer_->toLocal({shown.right, 0}).x - at.x; halfWidth > aside) {
        columns.push_back(at.x - halfWidth / 2);
        columns.push_back(at.x + halfWidth / 2);
    }
    // The captions of the screens below, whose words the hand should leave to be read.
    std::vector<Rect> captions;
    for (const Ref<Label>& label : client.viewUtil.getUIRoot()->getInChildren<Label>())
        if (const Ref<Node> node = label->node(); node && !node->isWithin(gameObject) && !label->text().empty())
            captions.push_back(node->worldTransform().bounds(label->bounds()));
    // Above, or below with the hand turned round, or last beside the control's end, pointing across.
    std::vector<std::pair<Vec2, float>> places;
    for (const float x : columns)
        for (const bool fromBelow : {false, true})
            places.emplace_back(Vec2{x, fromBelow ? at.y - half : at.y + half}, fromBelow ? 180.f : 0.f);
    const float halfWidth = std::abs(goContainer_->toLocal({shown.right, 0}).x - at.x);
    places.emplace_back(Vec2{at.x + halfWidth, at.y}, -90.f);
    places.emplace_back(Vec2{at.x - halfWidth, at.y}, 90.f);
    // The first place, from above over the middle, is kept on a tie.
    const auto best = std::ranges::min_element(places, {},
        [&](const std::pair<Vec2, float>& place) { return handCost(place.first, place.second, room, captions); });
    hands_->setRotation(best->second);
    hands_->setPosition(best->first);
}

float GuideView::handCost(Vec2 place, float degrees, const Rect& room, const std::vector<Rect>& captions) const
{
    // The fingertip is the sprite's foot; turned, the hand lies round it.
    const Rect local = Affine::place({}, degrees).bounds(hands_->rect());
    const Rect hand = goContainer_->worldTransform().bounds(local.moved(place));
    const Rect inside = hand.intersected(room);
    // Leaving the room is worst; then every caption of the screens below that the hand would hide.
    float cost =
        inside.empty() ? hand.width() * hand.height() : hand.width() * hand.height() - inside.width() * inside.height();
    cost *= 4;
    for (const Rect& caption : captions)
        if (const Rect words = caption.intersected(hand); !words.empty())
            cost += words.width() * words.height();
    return cost;
}

void GuideView::goResume(bool fromPK)
{
    ++lookupGeneration_;
    if (const Ref<Node> control = curGO_) {
        curGO_ = {};
        control->setActive(false);
        if (fromPK) {
            control->destroy();
        } else if (preTrans_) {
            setLayerBelow(control, preLayer_);
            control->moveUnder(preTrans_);
            control->setSiblingIndex(preIndex_);
            client.viewUtil.sortLayerOrder(control);
            control->setActive(true);
            // Back among its siblings at the depths it had, so that it covers none that were drawn over it.
            restoreDepths();
            // The overlay goes back on top of the screen.
            client.viewUtil.sortLayerOrder(gameObject, LayerName::Top);
            if (const Ref<Node> board = client.viewUtil.boardLost; board && board->activeInHierarchy())
                client.viewManager.SortDepthOnly(board, {}, 100);
        }
    }
    after(bottomBarDelay, [this] { client.hooks.sortBottomBtnDepth(); });
}

void GuideView::keepDepths(const Ref<Node>& node)
{
    const Ref<Panel> panel = node->get<Panel>();
    keptDepths_.push_back({node, node->depth(), panel ? panel->depth : std::nullopt});
    for (const Ref<Node>& child : node->children())
        keepDepths(child);
}

void GuideView::restoreDepths()
{
    for (const KeptDepth& kept : keptDepths_) {
        if (!kept.node)
            continue;
        kept.node->setDepth(kept.depth);
        if (const Ref<Panel> panel = kept.node->get<Panel>())
            panel->depth = kept.panelDepth;
    }
    keptDepths_.clear();
}

void GuideView::curSenceChge(const GuideRecord& record)
{
    const std::optional<ModuleName> module = moduleNamed(record.mName);
    if (!module || client.viewManager.isExistView(*module))
        return;
    after(moduleOpenDelay, [this, module] {
        if (!client.viewManager.isExistView(*module))
            client.viewUtil.openView(*module, false);
    });
}

} // namespace annals
