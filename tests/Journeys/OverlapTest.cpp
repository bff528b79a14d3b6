/*
 * Brings game screens into many states and fails where a text or control is drawn over another
 * that it does not belong to. Each Screen tells how to reach a state and which subtree of the
 * display to look at; a Layout then takes one snapshot of that subtree and compares its texts and
 * controls in pairs, by area and order of drawing. One test returns to the home screen before each
 * state, while the war's test walks through phases that follow from each other. Within a test the
 * states share one game and one server, so what a state changes on the server is still there for
 * the next.
 */
#include "Game/Common/Client.h"
#include "Game/Common/Data/PlayerData.h"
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
#include "Records/Archaeological.pb.h"
#include "Records/Default.pb.h"
#include "Records/LeagueHunt.pb.h"
#include "StandIn/Guild/Guild.h"
#include "StandIn/Guild/GuildState.pb.h"
#include "StandIn/Server.h"
#include "support/Journey.h"
#include "support/Replies.h"

#include <fmt/format.h>

#include <functional>
#include <unordered_map>

namespace annals {
namespace {

using enum ModuleName;

/// A screen in one of its states. `ground` names the fields that the display floats over (a map, a battlefield):
/// what lies on them is left out, as the display covers it by design.
struct Screen {
    // Shown in the trace of a failure, so it should tell this state from its neighbours.
    std::string name;
    // Starts from the home screen for the states of screens(), but from wherever the previous
    // phase ended for those of war().
    std::function<void(Driver&)> show;
    // Only nodes below this path are compared with each other, so a dialog with a root of its own
    // is not measured against the screen behind it.
    std::string root;
    // Paths relative to `root`; when empty, nothing is left out.
    std::vector<std::string> ground;
};

/// A text or a control on show.
struct Shown {
    Ref<Node> node;
    std::string path;
    // In world coordinates, already cut to what the clipping panels let through.
    Rect area;
    std::size_t drawn = 0; ///< its place in the order of drawing
    bool text = false;
};

// The part of the world in which the node can be seen. It starts with everything and is narrowed
// by each enabled clipping panel from the node itself up to the top, so nested scroll areas add up
// and a node under no such panel is not cut at all.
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
    // Asked first, because a scroll view whose collider has a click handler would otherwise pass
    // the last check and meet everything that it carries.
    if (node->get<ScrollView>() || node->get<DragScroll>())
        return false;
    // Without an enabled collider even a button does not count, so a button switched off that way
    // may be overlapped unless it bears text.
    const Ref<Collider> collider = node->get<Collider>();
    if (!collider || !collider->enabled())
        return false;
    return node->get<Button>() || node->get<Toggle>() || node->get<TextInput>()
        || collider->handles(EventConst::onClick);
}

// A snapshot of one screen: the constructor collects what is on show and overlaps() compares it.
// Areas and places in the drawing order are not updated afterwards, so build a new one after
// anything on the screen moves, opens or closes.
class Layout {
public:
    // Takes the drawing order of the whole UI, not just of the screen's root, so that a picture
    // from elsewhere can also count as hiding something.
    Layout(Driver& driver, const Screen& screen)
        : visuals_(DrawOrder::visuals(*driver.client().viewUtil.getUIRoot().get()))
    {
        // Has to be filled before the first take(), which looks nodes up in it. Should a node have
        // several entries, emplace keeps the first, its earliest place in the drawing.
        for (std::size_t i = 0; i < visuals_.size(); ++i)
            order_.emplace(visuals_[i].node, i);
        // Matches whole path parts: with the root "ExploreMain(Clone)" and the ground
        // "MapContainer", the map and all below it are left out, while a sibling named
        // "MapContainer2" would stay in because of the closing slash.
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
        // Areas that share no more than this in width or in height only touch, and are not
        // reported.
        constexpr float slack = 2;
        constexpr float gap = 4; // two texts closer than this read as one
        std::vector<std::string> found;
        for (const Shown& back : shown_)
            for (const Shown& front : shown_) {
                // Looking only from the earlier drawn to the later one takes each pair once and
                // never a node with itself. Equal places arise when a control has no picture of
                // its own and borrows that of a node below it. A button and its own label are
                // parent and child, and so belong together.
                if (back.drawn >= front.drawn || front.node->isWithin(back.node) || back.node->isWithin(front.node))
                    continue;
                // The slack is added here because the next check takes it off again. Two texts 3
                // apart meet in 6 - 3 = 3, which is more than 2, and are reported; at 4 apart they
                // meet in just 2 and pass. Other pairs get no margin and must really overlap.
                const float margin = back.text && front.text ? gap + slack : 0;
                const Rect both = back.area.grown(margin).intersected(front.area);
                if (both.width() <= slack || both.height() <= slack || hidden(back, front, both) || liesOn(front, back))
                    continue;
                // For two texts the size includes the margin, so a small one may stand for a
                // narrow gap and not for an overlap.
                found.push_back(fmt::format("{} \"{}\" meets {} \"{}\" over {}x{}", front.path, textOf(front),
                    back.path, textOf(back), both.width(), both.height()));
            }
        return found;
    }

private:
    // Keeps the node if it is a text or control that can be seen. A node that is both, such as a
    // clickable label, goes in once, as a text.
    void take(const Driver::NodeInfo& info)
    {
        const Ref<Node>& node = info.ref;
        const Ref<Label> label = node->get<Label>();
        const bool text = label && !label->text().empty();
        if (!text && !isControl(node))
            return;
        // A control is often a bare node with its picture on a child, hence the search below it.
        // Without anything drawn, or with a fully transparent first picture, there is nothing to
        // overlap.
        const std::optional<std::size_t> drawn = firstDrawn(node);
        if (!drawn || visuals_[*drawn].alpha <= 0)
            return;
        const Rect own = text ? label->bounds() : node->rect();
        // A row scrolled out of its list ends up with an empty area and is dropped; a row half out
        // counts with the visible half.
        const Rect area = node->worldTransform().bounds(own).intersected(clipOf(node));
        if (!area.empty())
            shown_.push_back({node, info.path, area, *drawn, text});
    }

    /// Its own picture or text, or else the first drawn below it.
    std::optional<std::size_t> firstDrawn(const Ref<Node>& node) const
    {
        // The node's own entry wins without a look at its children, even if one of them were drawn
        // earlier.
        if (const auto at = order_.find(node.get()); at != order_.end())
            return at->second;
        // The least place among the active children, searched to any depth; inactive branches are
        // skipped, and the result stays empty if none of them draws.
        std::optional<std::size_t> first;
        for (const Ref<Node>& child : node->children())
            if (const std::optional<std::size_t> below = child->activeSelf() ? firstDrawn(child) : std::nullopt)
                first = first ? std::min(*first, *below) : *below;
        return first;
    }

    /// A picture drawn between the two covers where they meet, as a pane covers the screen that it comes over.
    bool hidden(const Shown& back, const Shown& front, const Rect& both) const
    {
        // Both ends are left out: the front's own first picture can't excuse the front for lying
        // over something. A label on a button is drawn after the button's picture, so that picture
        // may hide what is behind the label, but the button itself is then compared with it too.
        for (std::size_t i = back.drawn + 1; i < front.drawn; ++i) {
            const DrawOrder::Entry& entry = visuals_[i];
            if (!entry.node->get<Sprite>() && !entry.node->get<Fill>())
                continue;
            // A picture less than half opaque lets the text behind show through, and the back's
            // own pictures are part of what is being covered.
            if (entry.alpha < 0.5f || isWithin(entry.node, back.node))
                continue;
            // One picture must cover the whole meeting area alone; two that cover half each do not
            // count. For two texts that area includes the margin, so the pane has to reach a
            // little beyond the text behind.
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
        // In area, not in width or height. A row of 200 x 100 = 20000 may carry a button of 50 x
        // 50, as 4 * 2500 = 10000 fits in it, but not one of 100 x 60, which would need 24000.
        constexpr float larger = 4;
        const Rect& under = back.area;
        const Rect& over = front.area;
        const auto size = [](const Rect& area) { return area.width() * area.height(); };
        // A text is never a surface, however large: whatever lies on it makes it harder to read.
        return !back.text && under.left <= over.left && under.right >= over.right && under.bottom <= over.bottom
            && under.top >= over.top && size(under) >= larger * size(over);
    }

    // Walks up from the plain pointer that a drawing entry holds. A node counts as within itself,
    // so the back's own picture is recognised as well as those below it.
    static bool isWithin(const Node* node, const Ref<Node>& ancestor)
    {
        for (const Node* up = node; up; up = up->parent().get())
            if (up == ancestor.get())
                return true;
        return false;
    }

    // Empty for a control without text, which a report shows as "". The label is there whenever
    // `text` is set, since take() sets it only after finding one.
    static std::string textOf(const Shown& shown)
    {
        return shown.text ? shown.node->get<Label>()->text() : std::string();
    }

    // In order of drawing; `drawn` and the values of order_ are indices into it, so it must not be
    // sorted or shortened.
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

// A map with all but `unexplored` squares of its first row entered. The count must lie between 0
// and 30, as it is shifted into an int of which 31 bits are used.
ArcMapMainData explorationMap(Driver& driver, int unexplored)
{
    constexpr int wholeRow = 0x7fffffff;
    ArcMapMainData map;
    map.set_mapid(1);
    map.set_maplevel(2);
    // A row is a mask with one bit for each square. With 5 unexplored, (1 << 5) - 1 = 31 clears
    // the five lowest bits, and row 0 becomes 0x7fffffe0; the other 39 rows stay whole.
    for (int y = 0; y < 40; ++y)
        map.add_activationmap(y > 0 ? wholeRow : wholeRow & ~((1 << unexplored) - 1));
    ArcTeamData& team = *map.mutable_team();
    team.set_supply(5);
    team.set_maxsupply(5);
    team.set_maxnpclevel(10);
    ArcTeamMapData& own = *map.add_teams();
    // The client's own id, so that this entry is the player's team.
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

// Expects the exploration screen to be open already, so callers run explore() or nearlyExplored()
// first.
void rising(Driver& driver)
{
    driver.push(ServerID::ExplorePushNPCLvl, withCode(2));
    driver.wait(0.6);
    // The hint comes once per role.
    while (driver.exists("EasyGuideGO"))
        driver.tap("EasyGuideGO");
}

const std::string explorer = "ExploreMain(Clone)";

/// A guild screen, opened over the guild's hall.
Screen guild(ModuleName module)
{
    // The closures take the module by value, because the Screen outlives this call. The hall is
    // opened first for each of them, and is not opened a second time when it is itself the one
    // asked for.
    return {std::string(nameOf(module)),
        [module](Driver& driver) {
            driver.open(LeagueJoined);
            driver.wait(0.2);
            if (module != LeagueJoined) {
                driver.open(module);
                driver.wait(0.3);
            }
        },
        fmt::format("{}Main(Clone)", nameOf(module))};
}

/// A dialog that the player opens on a guild screen through these buttons; it lies below the screen's root.
Screen tapped(std::string name, ModuleName module, std::vector<std::string> buttons)
{
    // For "LeagueMail" on LeagueManager, the button is tapped below "LeagueManagerMain(Clone)/"
    // and the layout is read from "LeagueManagerMain(Clone)/LeagueMail(Clone)", so only the
    // dialog's own contents are compared.
    const std::string screen = fmt::format("{}Main(Clone)", nameOf(module));
    return {fmt::format("{} over {}", name, nameOf(module)),
        [module, screen, buttons = std::move(buttons)](Driver& driver) {
            guild(module).show(driver);
            for (const std::string& button : buttons) {
                driver.tap(screen + "/" + button);
                driver.wait(0.3);
            }
        },
        fmt::format("{}/{}(Clone)", screen, name)};
}

/// Every boss of the veteran's hunt fallen, with every member's damage on the board.
void huntOver(Driver& driver)
{
    // Changes the hunt in the server's state, which outlasts the screen, and adds damage rows to
    // those already there. The guild needs at least one member, as the last one is named as the
    // killer.
    guild(LeaguePVE).show(driver);
    driver.server().run([&driver](standin::World& world) {
        const standin::Guild guild = *standin::Guild::of(world.player(driver.client().playerData.GetRoleTeamId()));
        auto& hunt = guild.state<standin::GuildHuntState>();
        for (auto& boss : *hunt.mutable_bosses()) {
            boss.set_life(0);
            boss.set_killer(guild.members().back().name());
        }
        // Too large for 32 bits. It is halved before each use, so the first member gets 4938271605
        // and the next 2469135802, and the rows differ in length.
        std::int64_t hurt = 9'876'543'210;
        for (const standin::Player& member : guild.members()) {
            auto& damage = *hunt.add_damage();
            damage.set_teamid(member.id());
            damage.set_hurt(hurt /= 2);
        }
    });
    // Back to the home screen, so that the hunt is opened anew with the changed state.
    driver.client().viewUtil.closeAllViews(true);
    driver.open(MAIN);
}

const std::vector<Screen>& screens()
{
    // Built once, on the first call. The order matters where a state changes the server: the
    // applications are shown before they are cleared, and the states after the badge's top level
    // run with that level and those funds.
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
                // Fewer supplies than the most there can be, so the entrance shows a team that is
                // not fully stocked.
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
                // Cleared before the screen opens, so it comes up without applications from the
                // start.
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
                // Twelve characters, the same long name that the other players bear in the runs
                // with long names.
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
                // The player joins first by the tap above, then these 29 others are pushed. One
                // message is used again and only the name changes, from number 0 to number 28.
                for (int i = 0; i < 29; ++i) {
                    team.set_teamname(fmt::format("八百里加急{}", i));
                    driver.push(ServerID::LeaguePVEAdd, team);
                }
            },
            "LeaguePVEMapMain(Clone)"},
        tapped("LeagueBadgeChange", LeagueBadge, {"Mode/Center/Panel/BtnChange"}),
        {"a donation's question over LeagueBadge",
            [](Driver& driver) {
                // The question has a root of its own and stays open after the check; the test then
                // presses its cancel button.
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
                // The second row, as children count from 0. Its name is looked up when the state
                // is shown, because the path needs it.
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
                    // Ten characters with the punctuation, twelve times: 120 characters.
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

/// The war's phases, one after another, as the preset brings them.
const std::vector<Screen>& war()
{
    // For phases that come by themselves: it waits for the screen up to the limit, then a moment
    // longer for it to settle.
    const auto waitFor = [](ModuleName module, double limit) {
        return [module, limit](Driver& driver) {
            driver.waitFor(module, limit);
            driver.wait(0.2);
        };
    };
    const auto lobby = [](std::string step) { return "LeaguePVPMain(Clone)/Mode/Center/Panel/" + step; };
    const std::string pre = "LeaguePVPPreMain(Clone)/Mode/Center/Panel/";
    // Each phase begins where the one before it ended, so none can be left out, moved or run
    // alone. The closures hold copies of the paths, because this list outlives the local
    // variables.
    static const std::vector<Screen> all = {
        {"the sign-up",
            [](Driver& driver) {
                driver.tap("MainMain(Clone)/Mode/Top/Panel/League");
                driver.waitFor(LeagueJoined);
                // No tap leads here: after the hall has opened, the war's screen is expected to
                // follow by itself.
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
                // Capturing by reference is fine here, as the condition is used only while this
                // call waits.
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

/// The height of the screen, and whether every other guild and player bears a name as long as the server takes.
struct Setting {
    // In pixels, with a width of 640 in each run.
    int height = 960;
    bool longNames = false;
};

// Also gives the tests their names, such as "1386WithLongNames", so two settings in the list must
// not be equal and the text may hold only letters and digits.
std::string PrintToString(const Setting& setting)
{
    return fmt::format("{}{}", setting.height, setting.longNames ? "WithLongNames" : "");
}

// Runs each test once for each setting, and is itself the Driver that the screens are shown with.
class ScreensAt : public Journey, public testing::WithParamInterface<Setting> {
protected:
    void start(Preset preset)
    {
        // Set before play(), which starts the game with these options.
        options.size = PixelSize{640, GetParam().height};
        play(preset);
        if (!GetParam().longNames)
            return;
        // Ten characters are as many as a guild's name may have in three bytes each; the other players get twelve,
        // as many as the field that looks a player up by name takes.
        server().run([](standin::World& world) {
            // Nine common characters and one of these make ten. The endings keep the first ten
            // guilds apart; an eleventh would get the first ending again.
            const std::vector<std::string> lasts = {"昌", "盛", "泰", "安", "宁", "康", "和", "顺", "兴", "隆"};
            std::size_t count = 0;
            for (standin::Guild guild : standin::Guild::all(world))
                guild.state<standin::GuildState>().set_name("长乐未央千秋万岁永" + lasts[count++ % lasts.size()]);
            for (const standin::Player& bot : world.bots())
                bot.team().set_teamname("天下归心四海升平万象更新");
        });
    }

    // Both checks are expectations, not assertions, so one bad screen does not keep the following
    // ones from being checked.
    void check(const Screen& screen)
    {
        beforeInput(); // as though the player were to tap it, so that an album keeps its picture
        EXPECT_THAT(Layout(*this, screen).overlaps(), IsEmpty());
        EXPECT_THAT(errors(), IsEmpty());
    }
};

// Closing the views and opening the home screen gives each state the same start on the client; the
// server's state is carried over.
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

// Nothing is closed or reopened between the phases, as that would break the chain in which each
// one follows from the last.
TEST_P(ScreensAt, ShowTheWarsPhasesWithNothingOverAnother)
{
    start(Preset::War);
    for (const Screen& screen : war()) {
        SCOPED_TRACE(screen.name);
        screen.show(*this);
        check(screen);
    }
}

// Five settings for two tests make ten runs; the long names are tried at the lowest and the
// greatest height.
INSTANTIATE_TEST_SUITE_P(Heights, ScreensAt,
    testing::Values(Setting{960}, Setting{1136}, Setting{1386}, Setting{960, true}, Setting{1386, true}),
    [](const testing::TestParamInfo<Setting>& info) { return PrintToString(info.param); });

} // namespace
} // namespace annals
