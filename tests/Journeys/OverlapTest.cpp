#include "Game/Activity/Logic/ActKinds.h"
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Const/ConstantNames.h"
#include "Game/Common/Data/PlayerData.h"
#include "Game/Common/Data/TeamData.h"
#include "Game/Common/Network/Network.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Scene/Collider.h"
#include "Host/Scene/DrawOrder.h"
#include "Host/Scene/Panel.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/DragScroll.h"
#include "Host/Widgets/Fill.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"
#include "Host/Widgets/TextInput.h"
#include "Host/Widgets/Toggle.h"
#include "Records/Active.pb.h"
#include "Records/Archaeological.pb.h"
#include "Records/Arena.pb.h"
#include "Records/Battle.pb.h"
#include "Records/Default.pb.h"
#include "Records/Friend.pb.h"
#include "Records/HeroCall.pb.h"
#include "Records/LeagueHunt.pb.h"
#include "Records/Mail.pb.h"
#include "Records/Team.pb.h"
#include "StandIn/Core/Goods.h"
#include "StandIn/Core/World.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"
#include "StandIn/Server.h"
#include "support/Journey.h"
#include "support/Replies.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <unordered_map>

namespace annals {
namespace {

using enum ModuleName;
using namespace ConstantNames;

/// A screen in one of its states. `ground` names the fields that the display floats over (a map, a battlefield), and
/// what flies over the display from them (the figures of a battle's blows): what lies on them is left out, as the
/// two cover each other by design.
struct Screen {
    std::string name;
    std::function<void(Driver&)> show;
    std::string root;
    std::vector<std::string> ground;
};

/// A text or a control on show.
struct Shown {
    Ref<Node> node;
    std::string path;
    Rect area;
    std::size_t drawn = 0; ///< its place in the order of drawing
    bool text = false;
};

Rect clipOf(const Ref<Node>& node)
{
    Rect clip = Rect::everything();
    for (Ref<Node> at = node; at; at = at->parent())
        if (const Ref<Panel> panel = at->get<Panel>(); panel && panel->enabled() && panel->clips)
            clip = clip.intersected(at->worldTransform().bounds(panel->clipRegion()));
    return clip;
}

/// Whether a tap on the node does something: a button, a toggle, a field, or anything given a click handler. A scroll
/// view only carries what lies on it, and a collider without a handler only keeps touches from what lies below.
bool isControl(const Ref<Node>& node)
{
    if (node->get<ScrollView>() || node->get<DragScroll>())
        return false;
    const Ref<Collider> collider = node->get<Collider>();
    if (!collider || !collider->enabled())
        return false;
    return node->get<Button>() || node->get<Toggle>() || node->get<TextInput>()
        || collider->handles(EventConst::onClick);
}

class Layout {
public:
    Layout(Driver& driver, const Screen& screen)
        : visuals_(DrawOrder::visuals(*driver.client().viewUtil.getUIRoot().get()))
    {
        for (std::size_t i = 0; i < visuals_.size(); ++i)
            order_.emplace(visuals_[i].node, i);
        const auto onTheGround = [&screen](const std::string& path) {
            return std::ranges::any_of(screen.ground, [&path, &screen](const std::string& ground) {
                return path == screen.root + "/" + ground || path.starts_with(screen.root + "/" + ground + "/");
            });
        };
        for (const Driver::NodeInfo& info : driver.tree(screen.root))
            if (!onTheGround(info.path))
                take(info);
    }

    /// Every text or control that covers another one that it does not belong to, or a text closer to another than a
    /// gap, where nothing drawn between them hides the one behind.
    std::vector<std::string> overlaps() const
    {
        constexpr float slack = 2;
        constexpr float gap = 4; // two texts closer than this read as one
        std::vector<std::string> found;
        for (const Shown& back : shown_)
            for (const Shown& front : shown_) {
                if (back.drawn >= front.drawn || front.node->isWithin(back.node) || back.node->isWithin(front.node))
                    continue;
                const float margin = back.text && front.text ? gap + slack : 0;
                const Rect both = back.area.grown(margin).intersected(front.area);
                if (both.width() <= slack || both.height() <= slack || hidden(back, front, both) || liesOn(front, back)
                    || partOf(front, back) || unitOf(front, back) || unitOf(back, front))
                    continue;
                found.push_back(fmt::format("{} \"{}\" meets {} \"{}\" over {}x{}", front.path, textOf(front),
                    back.path, textOf(back), both.width(), both.height()));
            }
        return found;
    }

private:
    void take(const Driver::NodeInfo& info)
    {
        const Ref<Node>& node = info.ref;
        const Ref<Label> label = node->get<Label>();
        const bool text = label && !label->text().empty();
        if (!text && !isControl(node))
            return;
        const std::optional<std::size_t> drawn = firstDrawn(node);
        if (!drawn || visuals_[*drawn].alpha <= 0)
            return;
        const Rect own = text ? label->bounds() : node->rect();
        const Rect area = node->worldTransform().bounds(own).intersected(clipOf(node));
        if (!area.empty())
            shown_.push_back({node, info.path, area, *drawn, text});
    }

    /// Its own picture or text, or else the first drawn below it.
    std::optional<std::size_t> firstDrawn(const Ref<Node>& node) const
    {
        if (const auto at = order_.find(node.get()); at != order_.end())
            return at->second;
        std::optional<std::size_t> first;
        for (const Ref<Node>& child : node->children())
            if (const std::optional<std::size_t> below = child->activeSelf() ? firstDrawn(child) : std::nullopt)
                first = first ? std::min(*first, *below) : *below;
        return first;
    }

    /// A picture drawn between the two covers where they meet, as a pane covers the screen that it comes over.
    bool hidden(const Shown& back, const Shown& front, const Rect& both) const
    {
        for (std::size_t i = back.drawn + 1; i < front.drawn; ++i) {
            const DrawOrder::Entry& entry = visuals_[i];
            if (!entry.node->get<Sprite>() && !entry.node->get<Fill>())
                continue;
            if (entry.alpha < 0.5f || isWithin(entry.node, back.node))
                continue;
            const Rect cover = entry.transform.bounds(entry.node->rect()).intersected(entry.clip);
            if (cover.left <= both.left && cover.right >= both.right && cover.bottom <= both.bottom
                && cover.top >= both.top)
                return true;
        }
        return false;
    }

    /// A control many times larger that holds the other whole is a surface that it lies on, such as a shade that
    /// closes its dialog or a row that opens its card.
    static bool liesOn(const Shown& front, const Shown& back)
    {
        constexpr float larger = 4;
        const Rect& under = back.area;
        const Rect& over = front.area;
        const auto size = [](const Rect& area) { return area.width() * area.height(); };
        return !back.text && under.left <= over.left && under.right >= over.right && under.bottom <= over.bottom
            && under.top >= over.top && size(under) >= larger * size(over);
    }

    /// A picture control whose middle lies on a sibling one is a piece of the same control, as a switch's knob that
    /// slides along its track: a tap on either does the same.
    static bool partOf(const Shown& front, const Shown& back)
    {
        if (front.text || back.text || front.node->parent() != back.node->parent())
            return false;
        const Vec2 middle = front.area.centre();
        return middle.x >= back.area.left && middle.x <= back.area.right && middle.y >= back.area.bottom
            && middle.y <= back.area.top;
    }

    /// A unit that follows a number on its line, as "/秒" after "170", is read with it by design.
    static bool unitOf(const Shown& unit, const Shown& number)
    {
        constexpr float slack = 2;
        return unit.text && number.text && textOf(unit).starts_with('/')
            && std::abs(unit.area.centre().y - number.area.centre().y) <= slack
            && unit.area.left >= number.area.right - slack;
    }

    static bool isWithin(const Node* node, const Ref<Node>& ancestor)
    {
        for (const Node* up = node; up; up = up->parent().get())
            if (up == ancestor.get())
                return true;
        return false;
    }

    static std::string textOf(const Shown& shown)
    {
        return shown.text ? shown.node->get<Label>()->text() : std::string();
    }

    std::vector<DrawOrder::Entry> visuals_;
    std::unordered_map<const Node*, std::size_t> order_;
    std::vector<Shown> shown_;
};

// The exploration map, as the server sends it: a few squares left to enter puts up the portal.

ArcMapPoinData place(int x, int y)
{
    ArcMapPoinData made;
    made.set_x(x);
    made.set_y(y);
    made.set_status(1);
    return made;
}

ArcMapMainData explorationMap(Driver& driver, int unexplored)
{
    constexpr int wholeRow = 0x7fffffff;
    ArcMapMainData map;
    map.set_mapid(1);
    map.set_maplevel(2);
    for (int y = 0; y < 40; ++y)
        map.add_activationmap(y > 0 ? wholeRow : wholeRow & ~((1 << unexplored) - 1));
    ArcTeamData& team = *map.mutable_team();
    team.set_supply(5);
    team.set_maxsupply(5);
    team.set_maxnpclevel(10);
    ArcTeamMapData& own = *map.add_teams();
    own.set_teamid(driver.client().playerData.GetRoleTeamId());
    *own.mutable_position() = place(10, 10);
    return map;
}

void explore(Driver& driver)
{
    driver.open(EXPLORE);
    driver.wait(0.5);
}

void nearlyExplored(Driver& driver)
{
    explore(driver);
    driver.push(ServerID::ExploreMapPanel, explorationMap(driver, 5));
    driver.wait(0.5);
}

void rising(Driver& driver)
{
    driver.push(ServerID::ExplorePushNPCLvl, withCode(2));
    driver.wait(0.6);
    // The hint comes once per role.
    while (driver.exists("EasyGuideGO"))
        driver.tap("EasyGuideGO");
}

const std::string explorer = "ExploreMain(Clone)";

/// A screen opened from home, over the screens that lead to it: the guild's screens come over its hall.
Screen opened(ModuleName module, std::vector<ModuleName> through = {})
{
    return {std::string(nameOf(module)),
        [module, through](Driver& driver) {
            for (const ModuleName step : through) {
                driver.open(step);
                driver.wait(0.2);
            }
            driver.open(module);
            driver.wait(0.3);
        },
        fmt::format("{}Main(Clone)", nameOf(module))};
}

/// A guild screen, opened over the guild's hall.
Screen guild(ModuleName module)
{
    return module == LeagueJoined ? opened(module) : opened(module, {LeagueJoined});
}

/// A dialog or pane that the player taps open on a screen; `root` is its path.
Screen on(std::string name, Screen screen, std::vector<std::string> buttons, std::string root)
{
    return {fmt::format("{} over {}", name, screen.name),
        [show = screen.show, buttons = std::move(buttons)](Driver& driver) {
            show(driver);
            for (const std::string& button : buttons) {
                driver.tap(button);
                driver.wait(0.3);
            }
        },
        std::move(root)};
}

/// A dialog that the player opens on a guild screen through these buttons; it lies below the screen's root.
Screen tapped(std::string name, ModuleName module, const std::vector<std::string>& buttons)
{
    const std::string screen = fmt::format("{}Main(Clone)", nameOf(module));
    std::vector<std::string> paths;
    for (const std::string& button : buttons)
        paths.push_back(screen + "/" + button);
    return on(name, guild(module), std::move(paths), fmt::format("{}/{}(Clone)", screen, name));
}

/// Every boss of the veteran's hunt fallen, with every member's damage on the board.
void huntOver(Driver& driver)
{
    guild(LeaguePVE).show(driver);
    driver.server().run([&driver](standin::World& world) {
        const standin::Guild guild = *standin::Guild::of(world.player(driver.client().playerData.GetRoleTeamId()));
        auto& hunt = guild.state<standin::GuildHuntState>();
        for (auto& boss : *hunt.mutable_bosses()) {
            boss.set_life(0);
            boss.set_killer(guild.members().back().name());
        }
        std::int64_t hurt = 9'876'543'210;
        for (const standin::Player& member : guild.members()) {
            auto& damage = *hunt.add_damage();
            damage.set_teamid(member.id());
            damage.set_hurt(hurt /= 2);
        }
    });
    driver.client().viewUtil.closeAllViews(true);
    driver.open(MAIN);
}

const std::vector<Screen>& screens()
{
    static const std::vector<Screen> all = {
        {"exploration", explore, explorer, {"MapContainer"}},
        {"exploration, uprising",
            [](Driver& driver) {
                explore(driver);
                rising(driver);
            },
            explorer, {"MapContainer"}},
        {"exploration, portal", nearlyExplored, explorer, {"MapContainer"}},
        {"exploration, uprising and portal",
            [](Driver& driver) {
                nearlyExplored(driver);
                rising(driver);
            },
            explorer, {"MapContainer"}},
        {"exploration, map levels",
            [](Driver& driver) {
                nearlyExplored(driver);
                rising(driver);
                driver.tap(explorer + "/mineDetailPanel/nextMapBtn");
            },
            explorer, {"MapContainer"}},
        {"exploration, relic choice",
            [](Driver& driver) {
                explore(driver);
                rising(driver);
                driver.tap(explorer + "/Compass/sltPropBtn");
            },
            explorer, {"MapContainer"}},
        {"exploration, entrance",
            [](Driver& driver) {
                explore(driver);
                ArcTeamData entrance;
                entrance.set_supply(3);
                entrance.set_maxsupply(5);
                driver.push(ServerID::ExploreEtrPanel, entrance);
                driver.wait(0.2);
            },
            explorer, {"MapContainer"}},
        guild(LeagueJoined),
        guild(LeagueMember),
        guild(LeagueNotice),
        {"LeagueNotice, empty",
            [](Driver& driver) {
                driver.server().run([&driver](standin::World& world) {
                    standin::Guild::of(world.player(driver.client().playerData.GetRoleTeamId()))
                        ->state<standin::GuildState>()
                        .clear_applications();
                });
                guild(LeagueNotice).show(driver);
            },
            "LeagueNoticeMain(Clone)"},
        guild(LeagueManager),
        guild(LeagueBadge),
        guild(LeagueLeaderTransfer),
        guild(LeagueWeal),
        guild(LeagueApply),
        guild(LeaguePVE),
        guild(LeaguePVEMap),
        {"LeaguePVEMap, joined",
            [](Driver& driver) {
                guild(LeaguePVEMap).show(driver);
                driver.tap("LeaguePVEMapMain(Clone)/Mode/Center/Panel/Boss_1");
                driver.wait(1);
            },
            "LeaguePVEMapMain(Clone)"},
        {"LeaguePVEMap, the bosses fallen",
            [](Driver& driver) {
                guild(LeaguePVEMap).show(driver);
                PushLeagueHuntBossBloodData life;
                life.set_blood(0);
                life.set_killname("天下归心四海升平万象更新");
                for (int boss = 1; boss <= 3; ++boss) {
                    life.set_index(boss);
                    driver.push(ServerID::LeaguePVEBossLife, life);
                }
            },
            "LeaguePVEMapMain(Clone)"},
        {"LeaguePVEMap, a full ring",
            [](Driver& driver) {
                guild(LeaguePVEMap).show(driver);
                driver.tap("LeaguePVEMapMain(Clone)/Mode/Center/Panel/Boss_1");
                driver.wait(1);
                LeagueHuntNPCTeamData team;
                team.set_npcid(1);
                team.set_heroid(11001);
                for (int i = 0; i < 29; ++i) {
                    team.set_teamname(fmt::format("八百里加急{}", i));
                    driver.push(ServerID::LeaguePVEAdd, team);
                }
            },
            "LeaguePVEMapMain(Clone)"},
        tapped("LeagueBadgeChange", LeagueBadge, {"Mode/Center/Panel/BtnChange"}),
        {"a donation's question over LeagueBadge",
            [](Driver& driver) {
                guild(LeagueBadge).show(driver);
                driver.tap("LeagueBadgeMain(Clone)/Mode/Center/Panel/DonateGold");
            },
            "CfmPanel(Clone)"},
        {"LeagueBadge, at the top level with the richest funds",
            [](Driver& driver) {
                driver.server().run([&driver](standin::World& world) {
                    auto& guild = standin::Guild::of(world.player(driver.client().playerData.GetRoleTeamId()))
                                      ->state<standin::GuildState>();
                    guild.set_badgelevel(10);
                    guild.set_funds(987'654'321'098);
                });
                guild(LeagueBadge).show(driver);
            },
            "LeagueBadgeMain(Clone)"},
        tapped("LeagueCreate", LeagueApply, {"Mode/Bottom/Panel/BtnCreate"}),
        tapped("LeagueMail", LeagueManager, {"Mode/Center/Panel/Button2"}),
        {"LeagueMemberInfo over LeagueMember",
            [](Driver& driver) {
                guild(LeagueMember).show(driver);
                const std::string rows = "LeagueMemberMain(Clone)/Mode/Center/Panel/ScrollViewBG/ScrollView/Panel/Grid";
                driver.tap(fmt::format("{}/{}/Hero", rows, driver.find(rows)->childAt(1)->name()));
                driver.wait(0.3);
            },
            "LeagueMemberMain(Clone)/LeagueMemberInfo(Clone)"},
        tapped("LeaguePVEChest", LeaguePVE, {"Mode/Center/Panel/BtnChest"}),
        tapped("LeaguePVERule", LeaguePVE, {"Mode/Center/Panel/BtnRule"}),
        tapped("LeaguePVERank", LeaguePVE, {"Mode/Center/Panel/BtnRank"}),
        tapped("LeaguePVEReward", LeaguePVE, {"Mode/Center/Panel/BtnReward"}),
        tapped("LeaguePVERank", LeaguePVEMap, {"Mode/Center/Panel/BtnRank"}),
        tapped("LeaguePVEReward", LeaguePVEMap, {"Mode/Center/Panel/BtnReward"}),
        guild(LeaguePVP),
        tapped("LeaguePVPRule", LeaguePVP, {"Mode/Center/Panel/BtnRule"}),
        guild(LeaguePVPPre),
        guild(LeaguePVPFinal),
        guild(LeaguePVPReadyFight),
        guild(LeaguePVPFighting),
        guild(LeaguePVPFightOver),
        {"LeagueJoined, editing the notice",
            [](Driver& driver) {
                guild(LeagueJoined).show(driver);
                driver.tap("LeagueJoinedMain(Clone)/Mode/Center/Panel/Notice/BtnEdit");
            },
            "LeagueJoinedMain(Clone)"},
        {"LeagueJoined, the longest notice",
            [](Driver& driver) {
                driver.server().run([&driver](standin::World& world) {
                    std::string notice;
                    for (int i = 0; i < 12; ++i)
                        notice += "同心戮力，名垂青史！";
                    standin::Guild::of(world.player(driver.client().playerData.GetRoleTeamId()))
                        ->state<standin::GuildState>()
                        .set_notice(notice);
                });
                guild(LeagueJoined).show(driver);
            },
            "LeagueJoinedMain(Clone)"},
        // Last, as the hunt stays over.
        {"LeaguePVE, over",
            [](Driver& driver) {
                huntOver(driver);
                guild(LeaguePVE).show(driver);
            },
            "LeaguePVEMain(Clone)"},
        tapped("LeaguePVERank", LeaguePVE, {"Mode/Center/Panel/BtnRank"}),
    };
    return all;
}

/// The card of one of the heroes in the guide's first rows, which differ in their quality and their name's length.
Screen heroCard(int row, int column)
{
    return on(fmt::format("hero {}.{}'s card", row, column), opened(TJ),
        {fmt::format(
            "HeroGuideMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/WrapContent/HerosRow_{}/Hero_{}", row, column)},
        "HeroPropMain(Clone)");
}

/// One of the common dialogs, made over the home screen.
Screen common(std::string name, std::function<void(ViewUtil&)> make, std::string root)
{
    return {
        std::move(name), [make = std::move(make)](Driver& driver) { make(driver.client().viewUtil); }, std::move(root)};
}

/// A battle of five heroes a side with every figure at its largest, played from the home screen.
void battle(Driver& driver, bool won)
{
    BattleData battle;
    for (auto [team, id, name] : {std::tuple{battle.mutable_hometeam(), 501, "天下归心四海升平万象更新"},
             std::tuple{battle.mutable_awayteam(), 502, "长乐未央千秋万岁永昌盛泰"}}) {
        team->set_teamid(id);
        team->set_teamname(name);
        TeamAbilityData& ability = *team->mutable_teamability();
        ability.set_power(9'876'543'210);
        for (auto set :
            {&TeamAbilityData::set_xg, &TeamAbilityData::set_fy, &TeamAbilityData::set_sb, &TeamAbilityData::set_wz})
            (ability.*set)(999);
        for (int hero = 1; hero <= 5; ++hero) {
            BattleHeroData& added = *team->add_heros();
            added.set_id(id * 100 + hero);
            added.set_heroid(11001);
        }
    }
    for (int round = 1; round <= 4; ++round)
        for (const std::int64_t teamId : {501, 502}) {
            BattleReportData& report = *battle.add_reports();
            report.set_round(round);
            report.set_teamid(teamId);
            report.set_skillid(100001);
            report.set_heroreqid(std::to_string(teamId * 100 + 1));
            report.set_damage(987'654);
        }
    battle.mutable_endreport()->set_iswin(won);
    driver.push(ServerID::PKFight, battle);
    driver.waitFor(FIGHT);
    driver.wait(2.5); // past the opening
}

void battleOver(Driver& driver, bool won)
{
    battle(driver, won);
    driver.tap("FightMain(Clone)/Bottom/Panel/BtnBack");
    driver.waitFor(won ? WIN : FAIL, 20);
    driver.wait(0.5);
}

const std::string lucky = "LuckyMain(Clone)/Mode/Top/Panel/";
const std::string navigation = "ComMain(Clone)/Bottom/Panel2/Grid/";

/// The recruiting screen, its reply saying how many gold draws the player has made today.
Screen recruiting(std::string name, int dayCount)
{
    return {std::move(name),
        [dayCount](Driver& driver) {
            AltarExchangeMainData reply;
            reply.set_daycount(dayCount);
            driver.answer(ServerID::Lucky_PropConvertEty, reply);
            driver.tap(navigation + "btn05");
            driver.waitFor(lucky + "goldPanel/oneBtn");
        },
        "LuckyMain(Clone)"};
}

/// The same screen, the reply to its request replaced.
Screen answered(Screen screen, ServerID service, const google::protobuf::Message& reply, std::string state)
{
    std::shared_ptr<google::protobuf::Message> kept(reply.New());
    kept->CopyFrom(reply);
    return {fmt::format("{}, {}", screen.name, state),
        [show = screen.show, service, kept](Driver& driver) {
            driver.answer(service, *kept);
            show(driver);
        },
        screen.root};
}

const std::string events = "ActivityMain(Clone)/Mode/";
const std::string mail = "MailMain(Clone)/Mode/Center/Panel/";

/// An event's pane, its tab brought into view as a player would: by the strip's arrows, or else by a drag.
Screen event(int actId)
{
    return {fmt::format("the event {}", actId),
        [actId](Driver& driver) {
            driver.open(ACT);
            driver.wait(0.3);
            const std::string strip = events + "Top/Panel/ActivityTag/ScrollViewBG";
            const std::string tab = fmt::format("{}/Scroll View/Panel/Grid/Act_{}", strip, actId);
            for (const char* arrow : {"BtnShiftLeft", "BtnShiftRight"})
                while (!driver.tappable(tab) && driver.tappable(events + "Bottom/Panel/" + arrow)) {
                    driver.tap(events + "Bottom/Panel/" + arrow);
                    driver.wait(0.5);
                }
            if (!driver.tappable(tab)) {
                driver.drag(strip, {driver.find(strip)->worldPosition().x - driver.find(tab)->worldPosition().x, 0});
                driver.wait(1);
            }
            driver.tap(tab);
            driver.wait(0.3);
        },
        "ActivityMain(Clone)"};
}

/// The same screen, once every currency and the power of the player have grown to twelve figures.
Screen rich(Screen screen)
{
    return {screen.name + ", the richest",
        [show = screen.show](Driver& driver) {
            if (driver.client().teamData.GetGold() < 100'000'000'000) {
                driver.server().run([&driver](standin::World& world) {
                    const standin::Player player = world.player(driver.client().playerData.GetRoleTeamId());
                    for (const int currency : {standin::item::exp, standin::item::gold, standin::item::diamonds,
                             standin::item::power, standin::item::friendship})
                        player.grant(currency, 987'654'321'098);
                });
                driver.restart();
                driver.enter();
                driver.wait(0.5);
            }
            show(driver);
        },
        screen.root};
}

/// The screens outside the guild and exploration, in the states that their replies and pushes bring.
const std::vector<Screen>& others()
{
    const Screen growth = opened(HU);
    const std::string growthRow =
        "HeroUpgradeMain(Clone)/Mode/Center/ScrollView/Panel2/Grid/BarHeroIntensify(Clone)[0]";
    static const std::vector<Screen> all = {
        // Home, its overlay, and what comes over them.
        opened(MAIN),
        {"the overlay", [](Driver&) {}, "ComMain(Clone)"},
        {"home, every dot lit",
            [](Driver& driver) {
                driver.client().playerData.status().set_sign(true);
                TeamStatusData news;
                news.set_friend_(true);
                news.set_honor(true);
                driver.push(ServerID::NewAchievement, news);
                driver.push(ServerID::NewMail, "");
            },
            "MainMain(Clone)"},
        opened(SETTING),
        opened(GM),
        opened(ROLE),
        opened(EQUIP),
        opened(TR),
        common(
            "a question", [](ViewUtil& views) { views.comCfmPanel("确定要这样做吗？"); }, "CfmPanel(Clone)"),
        common(
            "a quantity", [](ViewUtil& views) { views.comNumChgePanel("购买数量", {}); }, "CfmPanel(Clone)"),
        common(
            "a notice", [](ViewUtil& views) { views.comAnnouncePanel("服务器将于今晚维护"); }, "AnnouncePanel(Clone)"),
        common(
            "tips",
            [](ViewUtil& views) {
                views.showCommonTips(views.getUIRoot()->find("MainMain(Clone)"), "每日零点刷新\n可领取三次");
            },
            "ComTips(Clone)"),
        // The dungeon and its battles.
        opened(FB),
        opened(SPACE),
        {"the dungeon's chest",
            [](Driver& driver) {
                const std::string chest = "FBMain(Clone)/Mode/Top/Panel/FBInfo/Chest/";
                driver.open(FB);
                driver.waitUntil([&] { return driver.text(chest + "ChestNum") != "0/3"; }, "a chest", 130);
                driver.tap(chest + "Box");
                driver.wait(0.3);
            },
            "FBMain(Clone)/FBAwardPane(Clone)"},
        {"the gate's fight",
            [](Driver& driver) {
                const std::string fight = "FBMain(Clone)/Mode/Center/Panel/FightBtn";
                driver.open(FB);
                driver.waitUntil([&] { return driver.visible(fight + "/FightNow"); }, "the lock to run out", 130);
                driver.tap(fight);
                driver.wait(0.3);
            },
            "FBMain(Clone)/FightMsgBox"},
        {"the battle", [](Driver& driver) { battle(driver, true); }, "FightMain(Clone)", {"Field", "WordObj"}},
        {"victory", [](Driver& driver) { battleOver(driver, true); }, "FightVictoryMain(Clone)"},
        {"victory's awards",
            [](Driver& driver) {
                // A gate's fight, once its lock has run out, so that the server has awards to give.
                driver.wait(static_cast<double>(
                    driver.client().config.getGatesData().rows(11201).front().integer("gate_lock_time")));
                driver.client().network.ReqFightFB();
                driver.waitFor(FIGHT);
                driver.wait(2.5);
                driver.tap("FightMain(Clone)/Bottom/Panel/BtnBack");
                driver.waitFor(WIN, 20);
                driver.tap("FightVictoryMain(Clone)/ShadeView/Panel/Collider");
                driver.wait(1);
            },
            "FightVictoryMain(Clone)/FightOverAwards(Clone)"},
        {"defeat", [](Driver& driver) { battleOver(driver, false); }, "FightFailureMain(Clone)"},
        opened(WIN),
        opened(FAIL),
        // Heroes.
        opened(HERO),
        opened(MH),
        opened(TJ),
        opened(HP),
        opened(HC),
        opened(SC),
        on("SortCond", opened(MH), {"MyHeroMain(Clone)/Mode/Bottom/Panel/BtnSort"}, "SortCondMain(Clone)"),
        opened(FC),
        growth,
        on("HeroUpIntensifyPane", growth, {"HeroUpgradeMain(Clone)/Mode/Top/Intensify", growthRow + "/Btn"},
            "HeroUpgradeMain(Clone)/HeroUpIntensifyPane(Clone)"),
        opened(HI),
        {"HeroInherit, both heroes chosen",
            [](Driver& driver) {
                const std::string cell = "HeroChangeMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/Grid/Row0/Hero1";
                driver.open(HI);
                driver.wait(0.2);
                for (const int slot : {1, 2}) {
                    driver.tap(fmt::format("HeroInheritMain(Clone)/Mode/Center/Slot{}/Btn", slot));
                    driver.waitFor(HC);
                    driver.wait(0.2);
                    driver.tap(cell);
                    driver.waitFor(HI);
                    driver.wait(0.2);
                }
            },
            "HeroInheritMain(Clone)"},
        heroCard(0, 0),
        heroCard(0, 1),
        heroCard(0, 2),
        heroCard(0, 3),
        heroCard(1, 0),
        heroCard(1, 1),
        heroCard(1, 2),
        heroCard(1, 3),
        opened(BF),
        opened(HEROSTORY),
        {"hero road's rewards",
            [](Driver& driver) {
                const std::string road = "HeroStoryMain(Clone)/Mode/Top/Panel/";
                driver.open(HEROSTORY);
                driver.waitFor(road + "cardPanel/Scroll/List/Card1/Body");
                driver.tap(road + "cardPanel/Scroll/List/Card1/RwdBtn");
                driver.wait(0.3);
            },
            "HeroStoryMain(Clone)"},
        // Recruiting.
        recruiting("recruiting, the first draw of the day", 0),
        recruiting("recruiting, many draws made", 12),
        on("the diamond draw", recruiting("recruiting", 0), {lucky + "sltTab/diamondTab"}, "LuckyMain(Clone)"),
        on("the altar", recruiting("recruiting", 0), {lucky + "sltTab/cvtTab"}, "LuckyMain(Clone)"),
        on("the gold draw's question", recruiting("recruiting", 0), {lucky + "goldPanel/oneBtn"}, "CfmPanel(Clone)"),
        {"the drawn hero",
            [](Driver& driver) {
                recruiting("recruiting", 0).show(driver);
                driver.tap(lucky + "goldPanel/oneBtn");
                driver.tap("CfmPanel(Clone)/MainPanel/OkBtn");
                driver.wait(2.2);
            },
            "LuckyHeroes"},
        // Events: every pane, and a ladder with nothing on it.
        event(giftCodeTab),
        event(Act_LoginRwd),
        event(Act_ArenaRwd),
        event(Act_DiamondRwd),
        event(Act_RedPacketRwd),
        event(Act_ExploreRwd),
        event(Act_ExchangeRwd),
        event(Act_HangUpRwd),
        event(Act_CollectRwd),
        event(Act_FriendGiftRwd),
        event(Act_ExploreFightBoss),
        answered(event(Act_LoginRwd), ServerID::Act_LoginRwd_Ety, LoginActiveMain(), "empty"),
        opened(HONOR),
        opened(SIGN),
        on("signed", opened(SIGN), {"SignInMain(Clone)/Mode/Bottom/Panel/SignBG/BtnSignIn"}, "SignInMain(Clone)"),
        // Paying.
        answered(opened(MONTHCARD), ServerID::MonthCard_Ety, withCode(0, "0,0"), "none held"),
        answered(opened(MONTHCARD), ServerID::MonthCard_Ety, withCode(0, "30,1"), "held"),
        opened(PAY),
        opened(SHOP),
        on("the purchase", opened(SHOP), {"ShopMain(Clone)/Mode/Top/Panel/ScrollView/Grid/SellRow(Clone)[0]/buyBtn"},
            "CfmPanel(Clone)"),
        opened(PROP),
        on("heroes", opened(PROP), {"PropMain(Clone)/Top/HeroTab"}, "PropMain(Clone)"),
        on("stones", opened(PROP), {"PropMain(Clone)/Top/StenTab"}, "PropMain(Clone)"),
        // Mail and friends.
        opened(MAIL),
        answered(opened(MAIL), ServerID::MailRecvList, MailMainData(), "empty"),
        on("a letter", opened(MAIL), {mail + "ListPane/ScrollView/Panel/Grid/Mail2"}, "MailMain(Clone)"),
        on("a gift", opened(MAIL), {mail + "ListPane/ScrollView/Panel/Grid/Mail3"}, "MailMain(Clone)"),
        on("writing", opened(MAIL), {mail + "Tabs/Tab2"}, "MailMain(Clone)"),
        on("FriendChoose", opened(MAIL), {mail + "Tabs/Tab2", mail + "WritePane/BtnChoose"},
            "MailMain(Clone)/FriendChoose(Clone)"),
        opened(Friend),
        answered(
            opened(Friend), ServerID::FriendMain,
            [] {
                FriendMainData none;
                none.set_dayamount(30);
                return none;
            }(),
            "empty"),
        {"FriendHeroInfo over Friend",
            [](Driver& driver) {
                const std::string rows = "FriendMain(Clone)/Mode/Center/Panel/ScrollView/Panel/Grid";
                driver.open(Friend);
                driver.wait(0.2);
                const Ref<Node> row = driver.find(rows)->childAt(0);
                driver.tap(fmt::format("{}/{}/Head/{}", rows, row->name(), row->child("Head")->childAt(0)->name()));
                driver.wait(0.3);
            },
            "FriendHeroInfo(Clone)"},
        on("FriendSearch", opened(Friend), {"FriendMain(Clone)/Mode/Bottom/Panel/BtnSearch"},
            "FriendMain(Clone)/FriendSearch(Clone)"),
        opened(FriendNotice),
        answered(opened(FriendNotice), ServerID::FriendNotice, FriendNotifyMainData(), "empty"),
        // Duels.
        opened(PVP),
        opened(AR),
        answered(opened(AR), ServerID::Arena, ArenaMainData(), "without rivals"),
        on("the ranking", opened(AR), {"ArenaMain(Clone)/Mode/Bottom/Panel/BtnRanking"},
            "ComPlayerRankListPane(Clone)"),
        on("the exchange", opened(AR), {"ArenaMain(Clone)/Mode/Bottom/Panel/BtnExchange"},
            "ArenaMain(Clone)/ComShopPane(Clone)"),
        opened(WB),
        on("the exchange", opened(WB), {"WorldBattleMain(Clone)/Mode/Bottom/Panel/BtnExchange"},
            "WorldBattleMain(Clone)/ComShopPane(Clone)"),
        on("the friendship shop", opened(Friend), {"FriendMain(Clone)/Mode/Top/Panel/BtnShop"}, "ShopMain(Clone)"),
        {"the question on leaving",
            [](Driver& driver) {
                driver.back();
                driver.wait(0.3);
            },
            "BoardExit(Clone)"},
        // Last, as the player stays rich: every currency and the power at twelve figures.
        rich(opened(MAIN)),
        rich({"the overlay", [](Driver&) {}, "ComMain(Clone)"}),
        rich(opened(ROLE)),
        rich(opened(SHOP)),
        rich(opened(TR)),
        rich(opened(Friend)),
        rich(opened(HERO)),
        rich(recruiting("recruiting", 0)),
        // Last, as it cuts the connection.
        common(
            "the lost connection", [](ViewUtil& views) { views.CreateLostBoard(LostKind::Disconnected); },
            "BoardLost(Clone)"),
    };
    return all;
}

/// The war's phases, one after another, as the preset brings them.
const std::vector<Screen>& war()
{
    const auto waitFor = [](ModuleName module, double limit) {
        return [module, limit](Driver& driver) {
            driver.waitFor(module, limit);
            driver.wait(0.2);
        };
    };
    const auto lobby = [](std::string step) { return "LeaguePVPMain(Clone)/Mode/Center/Panel/" + step; };
    const std::string pre = "LeaguePVPPreMain(Clone)/Mode/Center/Panel/";
    static const std::vector<Screen> all = {
        {"the sign-up",
            [](Driver& driver) {
                driver.tap("MainMain(Clone)/Mode/Top/Panel/League");
                driver.waitFor(LeagueJoined);
                driver.waitFor(LeaguePVP, 12);
                driver.wait(0.2);
            },
            "LeaguePVPMain(Clone)"},
        {"signed up",
            [lobby](Driver& driver) {
                driver.tap(lobby("BtnApply"));
                driver.wait(0.2);
            },
            "LeaguePVPMain(Clone)"},
        {"the draw", waitFor(LeaguePVPPre, 20), "LeaguePVPPreMain(Clone)"},
        {"the opponent",
            [pre](Driver& driver) {
                driver.waitUntil([&] { return driver.visible(pre + "Matched"); }, "an opponent", 6);
                driver.wait(0.2);
            },
            "LeaguePVPPreMain(Clone)"},
        {"the deployment",
            [pre](Driver& driver) {
                driver.tap(pre + "BtnJoin");
                driver.waitFor(LeaguePVPReadyFight);
                driver.wait(0.2);
            },
            "LeaguePVPReadyFightMain(Clone)"},
        {"the battlefield", waitFor(LeaguePVPFighting, 20), "LeaguePVPFightingMain(Clone)",
            {"Mode/Center/Panel/MapContainer"}},
        {"the fields decided", waitFor(LeaguePVPReadyFight, 100), "LeaguePVPReadyFightMain(Clone)"},
        {"the rounds without the player", waitFor(LeaguePVPPre, 6), "LeaguePVPPreMain(Clone)"},
        {"the final", waitFor(LeaguePVPFinal, 20), "LeaguePVPFinalMain(Clone)"},
        {"the final's break", [](Driver& driver) { driver.wait(10); }, "LeaguePVPFinalMain(Clone)"},
    };
    return all;
}

const std::string tutorial = "GuideMain(Clone)/Container";

/// The way into the game, one step after another, from the title to the tutorial's first steps over home.
const std::vector<Screen>& wayIn()
{
    const auto tapping = [](std::string button, double wait) {
        return [button, wait](Driver& driver) {
            driver.tap(button);
            driver.wait(wait);
        };
    };
    const std::string enter = "EnterMain(Clone)/Mode/Bottom/Panel/";
    const std::string role = "SelectRoleMain(Clone)/Mode/Bottom/Panel/";
    static const std::vector<Screen> all = {
        {"the title", [](Driver&) {}, "LoginMain(Clone)"},
        {"the notice", tapping("LoginMain(Clone)/Mode/Bottom/Panel/Login", 0.5), "AnnouncePanel(Clone)"},
        {"the server", tapping("AnnouncePanel(Clone)/MainPanel/OkBtn", 0.3), "EnterMain(Clone)"},
        {"the servers", tapping(enter + "Server/BtnSelect", 0.5), "EnterMain(Clone)/SelectServer(Clone)"},
        {"the chosen server", tapping("EnterMain(Clone)/SelectServer(Clone)/Mode/Bottom/Panel/BtnClose", 0.3),
            "EnterMain(Clone)"},
        {"the wait for the server",
            [enter](Driver& driver) {
                driver.delay(3);
                driver.tap(enter + "BtnEnter");
                driver.waitFor(LOAD);
                driver.wait(0.3);
            },
            "LoadingMain(Clone)"},
        {"the role's making",
            [](Driver& driver) {
                driver.delay(0);
                driver.waitFor(SR);
                driver.wait(0.3);
            },
            "SelectRoleMain(Clone)"},
        {"the role's making, the longest name",
            [role](Driver& driver) { driver.type(role + "SelectArea/RoleName", "欧阳长风欧阳长风欧阳长风"); },
            "SelectRoleMain(Clone)"},
        {"the tutorial's first words",
            [role](Driver& driver) {
                driver.tap(role + "StartConquer");
                driver.waitFor(tutorial);
                driver.wait(0.5);
            },
            "GuideMain(Clone)"},
    };
    return all;
}

/// One of the tutorial's steps: the control that it lifts when there is one, else the words on the overlay.
void tutorialStep(Driver& driver)
{
    for (const Ref<Node>& control : driver.find(tutorial + "/goContainer")->children()) {
        const std::string path = tutorial + "/goContainer/" + control->name();
        if (control->activeSelf() && driver.tappable(path)) {
            driver.tap(path);
            return;
        }
    }
    if (driver.tappable(tutorial))
        driver.tap(tutorial);
}

/// The height of the screen, and whether every other guild and player bears a name as long as the server takes.
struct Setting {
    int height = 960;
    bool longNames = false;
};

std::string PrintToString(const Setting& setting)
{
    return fmt::format("{}{}", setting.height, setting.longNames ? "WithLongNames" : "");
}

class ScreensAt : public Journey, public testing::WithParamInterface<Setting> {
protected:
    void start(Preset preset)
    {
        options.size = PixelSize{640, GetParam().height};
        play(preset);
        if (!GetParam().longNames)
            return;
        // Ten characters are as many as a guild's name may have in three bytes each; the other players get twelve,
        // as many as the field that looks a player up by name takes.
        server().run([](standin::World& world) {
            const std::vector<std::string> lasts = {"昌", "盛", "泰", "安", "宁", "康", "和", "顺", "兴", "隆"};
            std::size_t count = 0;
            for (standin::Guild guild : standin::Guild::all(world))
                guild.state<standin::GuildState>().set_name("长乐未央千秋万岁永" + lasts[count++ % lasts.size()]);
            for (const standin::Player& bot : world.bots())
                bot.team().set_teamname("天下归心四海升平万象更新");
        });
    }

    void check(const Screen& screen)
    {
        beforeInput(); // as though the player were to tap it, so that an album keeps its picture
        EXPECT_THAT(Layout(*this, screen).overlaps(), IsEmpty());
        EXPECT_THAT(errors(), IsEmpty());
    }
};

TEST_P(ScreensAt, ShowNoTextOrControlOverAnotherThatItDoesNotBelongTo)
{
    start(Preset::Veteran);
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        client().viewUtil.closeAllViews(true);
        open(MAIN);
        screen.show(*this);
        wait(0.5);
        check(screen);
        // A question stays until it is answered.
        if (exists("CfmPanel(Clone)"))
            tap("CfmPanel(Clone)/MainPanel/CancelBtn");
    }
}

TEST_P(ScreensAt, ShowEveryOtherScreenWithNothingOverAnother)
{
    start(Preset::Veteran);
    for (const Screen& screen : others()) {
        SCOPED_TRACE(screen.name);
        client().viewUtil.closeAllViews(true);
        open(MAIN);
        screen.show(*this);
        wait(0.5);
        ASSERT_TRUE(exists(screen.root)) << fmt::format("{}", fmt::join(modules(), " "));
        check(screen);
        // The dialogs that lie over every screen stay until they are answered.
        for (const std::string closer : {"CfmPanel(Clone)/MainPanel/CancelBtn", "AnnouncePanel(Clone)/MainPanel/OkBtn",
                 "BoardExit(Clone)/Panel/Cancel", "ComPlayerRankListPane(Clone)/closeBtn",
                 "FriendHeroInfo(Clone)/BtnClose"})
            if (exists(closer))
                tap(closer);
        client().viewUtil.removeTips();
    }
}

/// No other player's name shows on the way in, so it goes through at the heights alone.
class WayInAt : public ScreensAt {};

TEST_P(WayInAt, ShowTheWayInAndTheTutorialWithNothingOverAnother)
{
    options.size = PixelSize{640, GetParam().height};
    Journey::start(Preset::New);
    for (const Screen& screen : wayIn()) {
        SCOPED_TRACE(screen.name);
        screen.show(*this);
        ASSERT_TRUE(exists(screen.root));
        check(screen);
    }
    // Each of the tutorial's first steps, as far as the taps on the overlay and what it lifts lead.
    for (int step = 1; step <= 30 && visible(tutorial); ++step) {
        SCOPED_TRACE(fmt::format("the tutorial's step {}", step));
        tutorialStep(*this);
        wait(1);
        if (visible(tutorial))
            check({"the tutorial", {}, "GuideMain(Clone)"});
    }
}

TEST_P(WayInAt, ShowTheAccountFormsWithNothingOverAnother)
{
    options.size = PixelSize{640, GetParam().height};
    options.set("isSDKLogin=false");
    Journey::start(Preset::Veteran);
    const std::string title = "LoginMain(Clone)/Mode/Bottom/Panel/";
    for (const Screen& screen : std::initializer_list<Screen>{
             {"the title", [](Driver&) {}, "LoginMain(Clone)"},
             {"the registration",
                 [title](Driver& driver) {
                     driver.tap(title + "Register");
                     driver.waitFor(REG);
                     driver.wait(0.3);
                 },
                 "RegisterMain(Clone)"},
             {"the login",
                 [title](Driver& driver) {
                     driver.restart();
                     driver.tap(title + "Login");
                     driver.wait(0.3);
                 },
                 "LoginMain(Clone)/LoginDialog(Clone)"},
         }) {
        SCOPED_TRACE(screen.name);
        screen.show(*this);
        ASSERT_TRUE(exists(screen.root));
        check(screen);
    }
}

TEST_P(ScreensAt, ShowTheWarsPhasesWithNothingOverAnother)
{
    start(Preset::War);
    for (const Screen& screen : war()) {
        SCOPED_TRACE(screen.name);
        screen.show(*this);
        check(screen);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, ScreensAt,
    testing::Values(Setting{960}, Setting{1136}, Setting{1386}, Setting{960, true}, Setting{1386, true}),
    [](const testing::TestParamInfo<Setting>& info) { return PrintToString(info.param); });
INSTANTIATE_TEST_SUITE_P(Heights, WayInAt, testing::Values(Setting{960}, Setting{1136}, Setting{1386}),
    [](const testing::TestParamInfo<Setting>& info) { return PrintToString(info.param); });

} // namespace
} // namespace annals
