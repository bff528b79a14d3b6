/*
 * Runs a looping mock battle as a small state machine stepped by updateBoss and updateHero. Each
 * side walks until one figure crosses its stop line, which sets staying1 for bosses and staying2
 * for heroes; with both set, startClash raises skilling and schedules fling and endClash. endClash
 * sends the boss back and starts a tween whose end, heroFaded, lowers skilling for the next round.
 * Figures are pooled: clearing hides them, and placeFigure takes hidden ones up again.
 */
#include "Game/FB/View/IdleBattle.h"

#include "Define/Logging.h"
#include "Define/Text.h"
#include "Game/Common/Config.h"
#include "Game/Common/Const/AnimationName.h"
#include "Game/Common/Data/FBData.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Global.h"
#include "Game/Common/UI/ActorCache.h"
#include "Game/Common/UI/Script.h"
#include "Host/Animation/Clip.h"
#include "Host/Animation/Figure.h"
#include "Host/Host.h"
#include "Records/Hero.pb.h"

namespace annals {
namespace {

// Heroes walk right from -250 at 60 a second, bosses left from 250 at 100 a second. The first hero
// needs 270 / 60 = 4.5 seconds to the line at 20, the first boss 150 / 100 = 1.5 to the line at
// 100, so about 80 lies between them at the blow.
constexpr float groundY = -40;
constexpr float bossStartX = 250;
constexpr float bossSpacing = 60;
constexpr float heroStartX = -250;
constexpr float heroSpacing = 50;
constexpr float bossSpeed = 100;
constexpr float heroSpeed = 60;
constexpr float bossStopX = 100;
constexpr float heroStopX = 20;
constexpr float backdropStartX = -160;
constexpr Vec2 hitOffset{-30, 40};
constexpr Vec2 deathPlace{100, 20};
constexpr double deathLifetime = 1;
constexpr double flingDelay = 0.1;
constexpr float fadeSeconds = 0.2F;

/// What a figure of the idle fight carries: its place in its queue and its skin.
class IdleFigure final : public Script {
public:
    IdleFigure(Client& client, Ref<Node> figure, int number, std::string skin)
        : Script(client, std::move(figure))
        , id(number)
        , name(std::move(skin))
    {
    }

    int id;
    std::string name;
};

void playIdle(const Ref<Node>& figure)
{
    if (const Ref<Figure> skeleton = skeletonOf(figure))
        skeleton->play(AnimationName::IDLE, true);
}

} // namespace

// A figure without the script counts as number 1, which putInLine sets at the head of the line.
int figureNumber(const Ref<Node>& figure)
{
    const IdleFigure* bound = figure ? figure->sourceObj<IdleFigure>() : nullptr;
    return bound ? bound->id : 1;
}

IdleBattle::IdleBattle(Client& client, Ref<Node> screen)
    : client_(client)
    , screen_(std::move(screen))
    , actors_(screen_->child("Mode/Center/BGPanel/Heros"))
    , dropGoods_(screen_->child("Mode/Center/BGPanel/FBDH/diaoluowupin"))
{
    for (const char* name : {"runmap1", "runmap2", "runmap3"})
        runmaps_.push_back(screen_->child(std::string("Mode/Center/BGPanel/FBDH/") + name));
}

// The strings are hero ids, which initBosses resolves to skins. Difficulties count from 1, so
// difficulty 2 reads a gate's second row; a gate with fewer rows, or without a boss row, adds
// nothing.
std::vector<std::string> IdleBattle::bossSkins() const
{
    const FBData& campaign = client_.fbData;
    const int chapter = campaign.GetCurChapterId();
    const int hardLevel = campaign.GetCurHardLevel();
    std::vector<std::string> heroIds;
    for (int gate = 1; gate <= FBData::gatesPerChapter; ++gate) {
        const auto rows = client_.config.getGatesData().rows(FBData::GetGateId(chapter, gate));
        if (std::ssize(rows) < hardLevel)
            continue;
        const GateConfig row(rows[hardLevel - 1]);
        const Row boss = client_.config.getBossData().row(row.npcId());
        if (!boss)
            continue;
        for (const std::string& heroId : split(boss.text("heros"), ","))
            heroIds.push_back(heroId);
    }
    return heroIds;
}

std::vector<std::string> IdleBattle::heroSkins() const
{
    const TeamData& team = client_.teamData;
    std::vector<std::string> heroIds;
    for (const HeroData& hero : team.GetHerosByIndex(team.GetCurPageIndex()))
        heroIds.push_back(std::to_string(hero.heroid()));
    return heroIds;
}

void IdleBattle::initBosses(bool resetPos)
{
    if (resetPos) {
        for (const Ref<Node>& boss : bossList)
            putInLine(Side::Boss, boss, figureNumber(boss));
        return;
    }
    clearBosses();
    int number = 0;
    for (const std::string& heroId : bossSkins()) {
        // The number rises before the lookup, so an id without configuration leaves a gap: with
        // the second of three unknown, the others stand at 250 and 370.
        ++number;
        if (const HeroConfig config = client_.heroDataProxy.getHeroCfgById(toInteger(heroId)))
            placeFigure(Side::Boss, number, config.getHeroAtlasName());
    }
}

void IdleBattle::initHeros(bool resetPos)
{
    if (resetPos) {
        for (const Ref<Node>& hero : heroList)
            putInLine(Side::Hero, hero, figureNumber(hero));
        return;
    }
    clearHeros();
    int number = 0;
    for (const std::string& heroId : heroSkins()) {
        ++number;
        if (const HeroConfig config = client_.heroDataProxy.getHeroCfgById(toInteger(heroId)))
            placeFigure(Side::Hero, number, config.getHeroAtlasName());
    }
}

// Tries a hidden figure of the same base name, then an object from the cache, then a clone of a
// newly created prefab, at last in the fallback skin. If that fails too, the place in the line
// stays empty.
void IdleBattle::placeFigure(Side side, int number, const std::string& skin)
{
    ActorCache& cache = client_.get<ActorCache>();
    std::vector<Ref<Node>>& list = side == Side::Boss ? bossList : heroList;
    const auto holder = cache.GetActorPrefab(skin);
    Ref<Node> figure = holder ? reuse(side, holder->baseName) : Ref<Node>();
    if (figure) {
        // The dereference relies on the script having been bound below before the figure joined
        // its list.
        IdleFigure& bound = *figure->sourceObj<IdleFigure>();
        bound.id = number;
        bound.name = skin;
        cache.RefreshActor(figure, skin);
        figure->setActive(true);
    } else {
        figure = cache.GetActorObject(skin);
        std::string baseName = holder ? holder->baseName : "";
        if (!figure) {
            auto prefab = cache.CreateActorPrefab(skin);
            if (!prefab) {
                warn(client_.host, "Not Found PrefabName = %s", skin);
                prefab = cache.CreateActorPrefab(client_.global.fallbackSkinName);
            }
            if (!prefab)
                return;
            figure = prefab->prefab->clone();
            baseName = prefab->baseName;
        }
        // reuse compares this name, so it must be the base name and not the skin.
        figure->setName(baseName);
        figure->hangUnder(actors_);
        BindScript<IdleFigure>(client_, figure, number, skin);
        list.push_back(figure);
    }
    playIdle(figure);
    // A reused boss may still hang under the carrier if it was hidden in mid-flight, so it is
    // brought back here.
    figure->hangUnder(actors_);
    putInLine(side, figure, number);
    client_.viewUtil.sortLayerOrder(figure, LayerName::UI, true);
}

// Figures on show are passed over, so two heroes with the same base name get separate figures.
Ref<Node> IdleBattle::reuse(Side side, const std::string& baseName)
{
    for (const Ref<Node>& figure : side == Side::Boss ? bossList : heroList)
        if (figure && !figure->activeSelf() && figure->name() == baseName)
            return figure;
    return {};
}

// Number 1 stands in front and higher ones farther out: boss 3 at 250 + 60 * 2 = 370, hero 3 at
// -250 - 50 * 2 = -350.
void IdleBattle::putInLine(Side side, const Ref<Node>& figure, int number) const
{
    const float step = static_cast<float>(number - 1);
    if (side == Side::Boss) {
        figure->setPosition({bossStartX + bossSpacing * step, groundY});
        figure->setTurned(true);
    } else {
        figure->setPosition({heroStartX - heroSpacing * step, groundY});
        figure->setTurned(false);
    }
}

std::vector<Ref<Node>> IdleBattle::active(Side side) const
{
    std::vector<Ref<Node>> shown;
    for (const Ref<Node>& figure : side == Side::Boss ? bossList : heroList)
        if (figure && figure->activeSelf())
            shown.push_back(figure);
    return shown;
}

// Counts figures on show, not the formation, so a hero that could not be placed also makes the
// team a small one.
bool IdleBattle::isLessHero() const
{
    return std::ssize(active(Side::Hero)) < fullTeam;
}

// Bosses wait until a hero has arrived, and halt together once one crosses its line. The break
// leaves those later in the list unmoved for that step.
void IdleBattle::updateBoss(double delta)
{
    if (staying1 || !heroObj)
        return;
    for (const Ref<Node>& boss : active(Side::Boss)) {
        boss->setPosition({boss->position().x - bossSpeed * static_cast<float>(delta), groundY});
        if (boss->position().x < bossStopX) {
            staying1 = true;
            bossObj = boss;
            bossSkeleton = skeletonOf(boss);
            break;
        }
    }
}

void IdleBattle::updateHero(double delta)
{
    if (!staying2) {
        for (const Ref<Node>& hero : active(Side::Hero)) {
            // A full team keeps walking between rounds. A smaller one stands still after the first
            // arrival, because endClash leaves its heroObj set.
            if (!isLessHero() || !heroObj)
                hero->setPosition({hero->position().x + heroSpeed * static_cast<float>(delta), groundY});
            if (hero->position().x > backdropStartX)
                runBackdrop(1);
            // A hero who has just struck is still past the line while fading; runedHero keeps him
            // from being picked again before heroFaded runs.
            if (hero->position().x > heroStopX && std::ranges::find(runedHero, figureNumber(hero)) == runedHero.end()) {
                dropGoods_->setActive(true);
                staying2 = true;
                heroObj = hero;
                heroSkeleton = skeletonOf(hero);
                break;
            }
        }
    }
    if (!skilling && staying1 && staying2 && bossObj && heroObj)
        startClash();
}

// The raised skilling keeps later steps from starting a second clash. fling comes 0.1 seconds
// after the blow and endClash one carrier clip length after it, so the clip must last longer than
// 0.1 seconds for the two to run in order.
void IdleBattle::startClash()
{
    skilling = true;
    if (!hitEffect) {
        hitEffect = annals::instantiate(client_, "Effects/FBDH/fuben_hit", heroObj);
        hitEffect->setPosition(hitOffset);
        client_.viewUtil.sortLayerOrder(hitEffect, LayerName::UI, true);
    }
    hitEffect->setActive(true);
    if (!actorFly) {
        actorFly = annals::instantiate(client_, "Effects/FBDH/ActorFly", actors_);
        place = actorFly->child("ActorFly/yueqi");
        cycle = actorFly->child("ActorFly")->require<Clip>()->length();
    }
    delay2 = client_.host.calls.invokeCall(flingDelay, screen_.owned([this] { fling(); }));
    delay1 = client_.host.calls.invokeCall(cycle, screen_.owned([this] { endClash(); }));
}

void IdleBattle::fling()
{
    const Ref<Node> death = annals::instantiate(client_, "Effects/FBDH/DeathEff", actors_);
    death->setPosition(deathPlace);
    client_.viewUtil.sortLayerOrder(death, LayerName::UI, true);
    client_.host.calls.invokeCall(deathLifetime, death.owned([death] { death->destroy(); }));

    // As a child of the carrier the boss moves with its clip, which is rewound because one carrier
    // serves successive clashes.
    bossObj->hangUnder(place);
    bossObj->setTurned(true);
    actorFly->hangUnder(actors_);
    const Ref<Clip> clip = actorFly->child("ActorFly")->require<Clip>();
    clip->rewind();
    clip->play();
    client_.viewUtil.sortLayerOrder(actorFly, LayerName::UI, true);
}

void IdleBattle::endClash()
{
    hitEffect->setActive(false);

    float last = 0;
    // The struck boss is left out, since it has been off the line. With the others at 160 and 220
    // it rejoins at 280.
    for (const Ref<Node>& boss : active(Side::Boss))
        if (boss != bossObj)
            last = std::max(last, boss->position().x);
    bossObj->hangUnder(actors_);
    playIdle(bossObj);
    bossObj->setPosition({last + bossSpacing, groundY});
    bossObj->setRotation(0);
    bossObj->setTurned(true);

    // The callbacks take a copy, as heroObj may be cleared below before the tween ends.
    const Ref<Node> hero = heroObj;
    playIdle(hero);
    runedHero.push_back(figureNumber(hero));
    const bool full = !isLessHero();
    const Ref<Figure> skeleton = skeletonOf(hero);
    // For a smaller team the value runs from 1 to 1: nothing fades, but the 0.2 second pause and
    // the closing call to heroFaded remain.
    client_.host.tweens.value(1, full ? 0 : 1, {.seconds = fadeSeconds}, hero.owned([skeleton](double alpha) {
        if (skeleton)
            skeleton->setAlpha(static_cast<float>(alpha));
    }),
        screen_.owned([this, hero] { heroFaded(hero); }));

    staying1 = false;
    bossObj->setRotation(0);
    bossObj = {};
    bossSkeleton = {};
    staying2 = false;
    // Without heroObj the bosses hold back until the next hero arrives; a smaller team keeps it,
    // so the next boss sets off at once.
    if (full) {
        heroObj = {};
        heroSkeleton = {};
    }
    dropGoods_->setActive(false);
}

void IdleBattle::heroFaded(const Ref<Node>& hero)
{
    const std::vector<Ref<Node>> heroes = active(Side::Hero);
    if (!isLessHero()) {
        // The column has walked on during the fade, so its rear is measured now: with the last
        // hero at -168, this one goes to -218.
        float first = hero->position().x;
        for (const Ref<Node>& each : heroes)
            first = std::min(first, each->position().x);
        hero->setPosition({first - heroSpacing, groundY});

        // The blow shows at the hero who comes next, the first again after the last.
        const int number = figureNumber(hero);
        // With numbers 1 to 5, hero 2 is followed by 3, while hero 5 finds no higher number and
        // falls back on 1.
        Ref<Node> next;
        Ref<Node> lowest;
        for (const Ref<Node>& each : heroes) {
            const int id = figureNumber(each);
            if (!lowest || id < figureNumber(lowest))
                lowest = each;
            if (id > number && (!next || id < figureNumber(next)))
                next = each;
        }
        if (!next)
            next = lowest;
        if (next && hitEffect) {
            hitEffect->hangUnder(next);
            hitEffect->setPosition(hitOffset);
            client_.viewUtil.sortLayerOrder(hitEffect, LayerName::UI, true);
        }
    }
    if (const Ref<Figure> skeleton = skeletonOf(hero))
        skeleton->setAlpha(1);
    // Only from here can another clash start, even if both sides arrived earlier.
    skilling = false;
    std::erase(runedHero, figureNumber(hero));
}

void IdleBattle::runBackdrop(float speed)
{
    for (const Ref<Node>& runmap : runmaps_)
        runmap->require<Clip>()->setSpeed(speed);
}

// The pending calls are cancelled first, because fling and endClash use the hero and the blow
// dropped here. The next startClash makes a new blow; the carrier is kept.
void IdleBattle::stopScene()
{
    delay1.cancel();
    delay2.cancel();
    staying2 = false;
    heroObj = {};
    heroSkeleton = {};
    runBackdrop(0);
    skilling = false;
    hideDropGoods();
    if (hitEffect)
        hitEffect->destroy();
    hitEffect = {};
}

void IdleBattle::resetFBDH()
{
    // stopScene must precede the check below, or a pending fling could hang the boss on the
    // carrier again. bossObj is cleared only after that check has used it.
    staying1 = false;
    stopScene();
    // A boss caught in mid-flight goes back to its queue, or it would stay on the carrier.
    if (bossObj && place && bossObj->isWithin(place)) {
        bossObj->hangUnder(actors_);
        bossObj->setRotation(0);
        playIdle(bossObj);
    }
    bossObj = {};
    bossSkeleton = {};
    initBosses(true);
    initHeros(true);
    if (onReset)
        onReset();
}

void IdleBattle::clearBosses()
{
    // Hidden figures stay in the list for placeFigure to take up again.
    for (const Ref<Node>& boss : bossList)
        if (boss)
            boss->setActive(false);
    staying1 = false;
    bossObj = {};
    bossSkeleton = {};
}

void IdleBattle::clearHeros()
{
    // Stops any clash before its hero is hidden, then forgets who has struck, since the numbers
    // are given out afresh.
    stopScene();
    for (const Ref<Node>& hero : heroList)
        if (hero)
            hero->setActive(false);
    runedHero.clear();
}

void IdleBattle::hideDropGoods()
{
    dropGoods_->setActive(false);
}

} // namespace annals
