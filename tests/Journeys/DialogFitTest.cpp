#include "Game/Common/Client.h"
#include "Game/Common/UI/ViewUtil.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"
#include "support/Journey.h"

#include <fmt/format.h>

#include <functional>

namespace annals {
namespace {

using enum ModuleName;

/// A dialog, and how it is opened over the home screen or the screen that it belongs to: it gives the path of the
/// dialog's root.
struct Dialog {
    std::string name;
    std::function<std::string(Driver&)> open;
};

Dialog module(ModuleName module)
{
    return {std::string(nameOf(module)), [module](Driver& driver) {
                driver.client().viewUtil.openView(module, true);
                return fmt::format("{}Main(Clone)", nameOf(module));
            }};
}

/// A pane that a screen makes in itself, which fills the screen as the screen does.
Dialog pane(std::string name)
{
    return {name, [name](Driver& driver) {
                ViewUtil& views = driver.client().viewUtil;
                views.sortLayerOrder(views.popUp("UI/" + name), LayerName::Dialog);
                return name + "(Clone)";
            }};
}

/// The battle's awards come over the field, where there is no plaque to cover.
Dialog overTheField(std::string name)
{
    Dialog shown = pane(name);
    return {name, [open = shown.open](Driver& driver) {
                driver.client().viewUtil.closeAllViews(true);
                return open(driver);
            }};
}

/// Opens the screen that the dialog comes over first.
Dialog over(ModuleName screen, Dialog dialog)
{
    return {std::move(dialog.name), [screen, open = std::move(dialog.open)](Driver& driver) {
                driver.open(screen);
                return open(driver);
            }};
}

/// A dialog that the player opens on its screen, through these buttons.
Dialog tapped(std::string name, ModuleName screen, std::vector<std::string> buttons, std::string root)
{
    return {std::move(name), [screen, buttons = std::move(buttons), root = std::move(root)](Driver& driver) {
                driver.open(screen);
                driver.wait(0.2);
                for (const std::string& button : buttons)
                    driver.tap(button);
                return root;
            }};
}

Dialog made(std::string name, std::string root, std::function<void(ViewUtil&)> make)
{
    return {std::move(name), [root, make](Driver& driver) {
                make(driver.client().viewUtil);
                return root;
            }};
}

const std::vector<Dialog>& dialogs()
{
    static const std::vector<Dialog> all = {
        made("question", "CfmPanel(Clone)", [](ViewUtil& views) { views.comCfmPanel("确定要这样做吗？"); }),
        made("quantity", "CfmPanel(Clone)", [](ViewUtil& views) { views.comNumChgePanel("购买数量", {}); }),
        made("notice", "AnnouncePanel(Clone)", [](ViewUtil& views) { views.comAnnouncePanel("服务器将于今晚维护"); }),
        made("tips", "ComTips(Clone)",
            [](ViewUtil& views) {
                views.showCommonTips(views.getUIRoot()->find("MainMain(Clone)"), "每日零点刷新\n可领取三次");
            }),
        module(SETTING),
        module(MONTHCARD),
        over(MH, module(SC)),
        module(GM),
        module(PROP),
        over(LeagueManager, module(LeagueNotice)),
        {"hero road's rewards",
            [](Driver& driver) {
                const std::string road = "HeroStoryMain(Clone)/Mode/Top/Panel/";
                driver.open(HEROSTORY);
                driver.waitFor(road + "cardPanel/Scroll/List/Card1/Body");
                driver.tap(road + "cardPanel/Scroll/List/Card1/RwdBtn");
                return road + "rwdPanel";
            }},
        over(Friend, module(FriendNotice)),
        pane("BoardExit"),
        over(FB, pane("FBAwardPane")),
        overTheField("FightOverAwards"),
        overTheField("FightOverAwards2"),
        over(FB, pane("FightMsgBox")),
        tapped("FriendChoose", MAIL,
            {"MailMain(Clone)/Mode/Center/Panel/Tabs/Tab2", "MailMain(Clone)/Mode/Center/Panel/WritePane/BtnChoose"},
            "MailMain(Clone)/FriendChoose(Clone)"),
        {"FriendHeroInfo",
            [](Driver& driver) {
                driver.open(Friend);
                driver.wait(0.2);
                const Ref<Node> row =
                    driver.find("FriendMain(Clone)/Mode/Center/Panel/ScrollView/Panel/Grid")->childAt(0);
                driver.tap(fmt::format("FriendMain(Clone)/Mode/Center/Panel/ScrollView/Panel/Grid/{}/Head/{}",
                    row->name(), row->child("Head")->childAt(0)->name()));
                driver.wait(0.2);
                return std::string("FriendHeroInfo(Clone)");
            }},
        tapped("FriendSearch", Friend, {"FriendMain(Clone)/Mode/Bottom/Panel/BtnSearch"},
            "FriendMain(Clone)/FriendSearch(Clone)"),
        over(LeagueBadge, pane("LeagueBadgeChange")),
        tapped("LeagueCreate", LeagueApply, {"LeagueApplyMain(Clone)/Mode/Bottom/Panel/BtnCreate"},
            "LeagueApplyMain(Clone)/LeagueCreate(Clone)"),
        over(LeagueManager, pane("LeagueMail")),
        over(LeagueMember, pane("LeagueMemberInfo")),
        over(LeaguePVE, pane("LeaguePVEChest")),
        over(LeaguePVEMap, pane("LeaguePVERank")),
        over(LeaguePVEMap, pane("LeaguePVEReward")),
        over(LeaguePVE, pane("LeaguePVERule")),
        over(LeaguePVPFinal, pane("LeaguePVPRule")),
        over(LOGIN, pane("LoginDialog")),
        over(LOGIN, pane("RegisterMain")),
        over(ENTER, pane("SelectServer")),
        pane("PaneContainer"),
        tapped("HeroUpIntensifyPane", HU,
            {"HeroUpgradeMain(Clone)/Mode/Top/Intensify",
                "HeroUpgradeMain(Clone)/Mode/Center/ScrollView/Panel2/Grid/BarHeroIntensify(Clone)[0]/Btn"},
            "HeroUpgradeMain(Clone)/HeroUpIntensifyPane(Clone)"),
        tapped("ComShopPane", WB, {"WorldBattleMain(Clone)/Mode/Bottom/Panel/BtnExchange"},
            "WorldBattleMain(Clone)/ComShopPane(Clone)"),
        tapped("ComPlayerRankListPane", AR, {"ArenaMain(Clone)/Mode/Bottom/Panel/BtnRanking"},
            "ComPlayerRankListPane(Clone)"),
        pane("TipsProp"),
        pane("TipsSkill"),
        // Last, as it cuts the connection.
        made("lost connection", "BoardLost(Clone)",
            [](ViewUtil& views) { views.CreateLostBoard(LostKind::Disconnected); }),
    };
    return all;
}

/// Where a label's text lies, or a picture.
Rect drawnArea(const Driver::NodeInfo& info)
{
    if (const Ref<Label> label = info.ref->get<Label>())
        return info.ref->worldTransform().bounds(label->bounds());
    return info.area;
}

bool isFrame(const Driver::NodeInfo& info)
{
    return info.sprite == "frame_dialog" || info.sprite == "frame_panel" || info.sprite == "frame_tip";
}

/// What a dialog shows: labels with a text, buttons and pictures, but not its frames, what a scroll view holds (it
/// moves through the view), nor a shade or backdrop that covers a frame.
bool shows(const Driver::NodeInfo& info, const Rect& area, const std::vector<Rect>& frames)
{
    const Ref<Node>& node = info.ref;
    const bool seen = node->get<Button>() || (node->get<Label>() && !info.text.empty())
        || (node->get<Sprite>() && !info.sprite.empty());
    const bool covers = std::ranges::any_of(frames, [&area](const Rect& frame) {
        return area.left <= frame.left && area.right >= frame.right && area.bottom <= frame.bottom
            && area.top >= frame.top;
    });
    return seen && !isFrame(info) && !area.empty() && node->alpha() > 0 && !covers;
}

std::vector<Rect> framesIn(const std::vector<Driver::NodeInfo>& tree)
{
    std::vector<Rect> frames;
    for (const Driver::NodeInfo& info : tree)
        if (isFrame(info))
            frames.push_back(info.area);
    return frames;
}

/// Everything lies within a frame, but for a plaque or a close button on a frame's upper edge: the edge runs through
/// it, its middle lies over the frame, and whatever it holds goes with it.
std::vector<std::string> strays(const std::vector<Driver::NodeInfo>& tree, const std::vector<Rect>& frames)
{
    constexpr float slack = 1;
    std::vector<std::string> found;
    std::vector<std::string> passed; // the paths below which nothing is checked
    const auto below = [&passed](const std::string& path) {
        return std::ranges::any_of(passed, [&path](const std::string& top) { return path.starts_with(top + "/"); });
    };
    for (const Driver::NodeInfo& info : tree) {
        if (below(info.path))
            continue;
        if (info.ref->get<ScrollView>())
            passed.push_back(info.path);
        const Rect area = drawnArea(info);
        if (!shows(info, area, frames))
            continue;
        const auto within = [&area](const Rect& frame) {
            return area.left >= frame.left - slack && area.right <= frame.right + slack
                && area.bottom >= frame.bottom - slack && area.top <= frame.top + slack;
        };
        const auto onTheEdge = [&area](const Rect& frame) {
            return area.bottom < frame.top && area.top > frame.top && area.centre().x >= frame.left
                && area.centre().x <= frame.right && area.bottom >= frame.bottom;
        };
        if (std::ranges::any_of(frames, onTheEdge))
            passed.push_back(info.path);
        else if (std::ranges::none_of(frames, within))
            found.push_back(fmt::format("{} ({} {} {} {})", info.path, area.left, area.bottom, area.right, area.top));
    }
    return found;
}

/// A dialog's plaque either covers each plaque of the screen behind it that it comes over, or stays below it: the
/// plaque behind never peeks out above the dialog's.
std::vector<std::string> peeking(
    const std::vector<Driver::NodeInfo>& screen, const std::string& root, const std::vector<Driver::NodeInfo>& dialog)
{
    constexpr float slack = 4;
    const auto isPlaque = [](const Driver::NodeInfo& info) {
        return info.sprite == "plaque_title" || info.sprite == "ribbon";
    };
    std::vector<std::string> found;
    for (const Driver::NodeInfo& own : dialog) {
        if (own.sprite != "plaque_title")
            continue;
        for (const Driver::NodeInfo& behind : screen) {
            const Rect& under = behind.area;
            const Rect& over = own.area;
            const bool across = under.left < over.right && under.right > over.left;
            if (isPlaque(behind) && !behind.path.starts_with(root + "/") && across && under.top > over.top + slack
                && under.bottom < over.top - slack)
                found.push_back(fmt::format("{} peeks out above {}", behind.path, own.path));
        }
    }
    return found;
}

std::string listed(const std::vector<Rect>& frames)
{
    std::string text;
    for (const Rect& frame : frames)
        text += fmt::format("({} {} {} {}) ", frame.left, frame.bottom, frame.right, frame.top);
    return text;
}

/// The closable lists run down towards the broadcast line: frames whose lower edge, gilt corners and all, comes down to
/// it or closer than a clear gap above it.
std::vector<std::string> onTheBroadcast(const std::vector<Driver::NodeInfo>& dialog, const Rect& broadcast)
{
    constexpr float gap = 16;
    std::vector<std::string> found;
    for (const Driver::NodeInfo& info : dialog)
        if (isFrame(info) && info.area.bottom < broadcast.top + gap && info.area.top > broadcast.bottom)
            found.push_back(fmt::format("{} reaches down to {}", info.path, info.area.bottom));
    return found;
}

/// A list's edge fade shades only the rows that run on beneath it: no words outside a scroll view lie under it.
std::vector<std::string> underTheFade(const std::vector<Driver::NodeInfo>& dialog)
{
    std::vector<std::string> found;
    std::vector<std::string> lists;
    for (const Driver::NodeInfo& info : dialog)
        if (info.ref->get<ScrollView>())
            lists.push_back(info.path + "/");
    const auto listed = [&lists](const std::string& path) {
        return std::ranges::any_of(lists, [&path](const std::string& list) { return path.starts_with(list); });
    };
    for (const Driver::NodeInfo& fade : dialog) {
        if (!fade.sprite.starts_with("edge_fade"))
            continue;
        for (const Driver::NodeInfo& info : dialog)
            if (info.ref->get<Label>() && !info.text.empty() && !listed(info.path)
                && !drawnArea(info).intersected(fade.area).empty())
                found.push_back(fmt::format("{} lies under {}", info.path, fade.path));
    }
    return found;
}

class DialogsAt : public Journey, public testing::WithParamInterface<int> {};

TEST_P(DialogsAt, KeepWhatTheyShowWithinTheirFramesAndCoverThePlaquesBehind)
{
    options.size = PixelSize{640, GetParam()};
    play();
    for (const Dialog& dialog : dialogs()) {
        SCOPED_TRACE(dialog.name);
        client().viewUtil.closeAllViews(true);
        open(MAIN);
        const std::string root = dialog.open(*this);
        wait(0.5);
        beforeInput(); // as though the player were to tap it, so that an album keeps its picture
        const std::vector<NodeInfo> shown = tree(root);
        const std::vector<Rect> frames = framesIn(shown);
        ASSERT_THAT(frames, Not(IsEmpty())) << root;
        EXPECT_THAT(strays(shown, frames), IsEmpty()) << "frames: " << listed(frames);
        EXPECT_THAT(peeking(tree(), root, shown), IsEmpty());
        EXPECT_THAT(underTheFade(shown), IsEmpty());
        if (dialog.name == "ComShopPane" || dialog.name == "ComPlayerRankListPane") {
            EXPECT_THAT(onTheBroadcast(shown, node("ComMain(Clone)/Bottom/Panel1").area), IsEmpty());
        }
        if (exists(root))
            find(root)->destroy();
        client().viewUtil.removeTips();
        wait();
        EXPECT_THAT(errors(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Heights, DialogsAt, testing::Values(960, 1040, 1100, 1136, 1200, 1386), testing::PrintToStringParamName());

} // namespace
} // namespace annals
