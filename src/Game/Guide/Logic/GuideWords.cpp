/*
 * Maps the script's keys to its texts: what the guide and the player say, and where the controls
 * to be lifted stand below the UI root. Both kinds share one constant table, whose rows are
 * written with two macros that set the kind. The builders in GuideStep.cpp look the keys up while
 * the script is built and copy the texts into the records, so play afterwards reads the records
 * and not this table. The kind plays no part in a lookup and serves the counts alone.
 */
#include "Game/Guide/Logic/GuideStep.h"

#include <algorithm>
#include <array>

namespace annals::GuideConst {
namespace {

// Holds views of string literals, so the table can be constexpr, and a text handed out stays valid
// as long as the program runs.
struct Entry {
    // Matched whole: const_30 is not a key, though const_30_0 and const_30_1 are. One key may
    // serve several records, as const_39 does in big steps 90 to 93, so a change to its text
    // reaches all of them.
    std::string_view key;
    // For a path, node names parted by slashes, which the view's findPath follows one by one.
    // Several keys may hold the same path: const_20, const_42 and const_43_1 all lead to the same
    // FightBtn, so if that control moves, each of them must change. "{1}" and "{2}" have to be
    // filled in before the search; the view's filled replaces just the first occurrence of each,
    // so a path should hold either one once.
    std::string_view text;
    // Set by the macro and not worked out from the key, whose ending does not tell the kind:
    // const_30_0 is a line, while const_160_0 is a path. A row written with the wrong macro is
    // still found by its key, but shifts both results of keyCounts.
    bool isPath = false;
};

// Names the type in each row because std::array takes its element type and its size from the rows;
// bare braces would leave it nothing to deduce them from. A new row therefore needs no count to be
// changed.
#define LINE(key, text)                                                                                                \
    Entry                                                                                                              \
    {                                                                                                                  \
        key, text, false                                                                                               \
    }
// Adjacent literals without a comma between them form one argument and one string. const_72 breaks
// its long path that way after "Page{1}/", so the slash at the break must stay in one of the
// halves, or two node names would run together.
#define PATH(key, text)                                                                                                \
    Entry                                                                                                              \
    {                                                                                                                  \
        key, text, true                                                                                                \
    }

// Lines, in the voice of the guide or, where the script gives them to the player, of the newcomer; and the controls
// below the UI root that the pointer steps lift.
constexpr std::array entries{
    // The opening exchange.
    LINE("const_0", "主公醒了？此乃乱世，群雄并起，天下苦战久矣。"),
    LINE("const_1", "妾身西施，奉命在此等候主公多时了。"),
    LINE("const_2", "我这是在何处？只记得一路征尘……"),
    LINE("const_3", "此地是主公的大营。营中兵马不多，却个个忠心。"),
    LINE("const_4", "兵马太少，如何争得天下？"),
    LINE("const_5", "古来成大事者，无不始于微末。高祖起于沛县，亦不过数十人。"),
    LINE("const_6", "主公只要攻城拔寨，自有英雄慕名来投。"),
    LINE("const_7", "英雄既至，便可排兵布阵，五人一队，各司其职。"),
    LINE("const_8", "兵马驻守关卡，日夜都能为主公带来金币与经验。"),
    LINE("const_9", "原来如此，那便从何处着手？"),
    LINE("const_10", "先出城征战，拿下第一座关卡，立起主公的威名。"),
    LINE("const_11", "好！我这就点兵出征！"),
    LINE("const_12", "主公莫急，妾身会一路相随，为主公指点。"),
    LINE("const_13", "请随妾身来，先看看城外的关卡。"),
    LINE("const_15", "这里便是征战之地，一关一关打过去，天下便在眼前。"),
    LINE("const_16", "关卡一座连着一座，我定要全部拿下！"),
    LINE("const_18_0", "关卡上方写着名号与进度，倒计时一毕便可攻打。"),
    LINE("const_25", "首战告捷！主公用兵如神，果然不凡。"),
    LINE("const_26", "此战虽胜，敌军却愈往后愈强。"),
    LINE("const_27", "所以更要操练英雄，兵强马壮方能长胜。"),
    LINE("const_30_0", "这一排记着主公的战力、金币、经验与钻石。"),
    LINE("const_32", "战力越高，攻城越易；金币与经验，可用来栽培英雄。"),
    LINE("const_33_0", "这里是驻守关卡时每秒所得的金币。"),
    LINE("const_35", "兵马驻守一关，即便主公歇息，收获也不会停。"),
    LINE("const_36", "关卡越往后，每秒所得越多。"),
    LINE("const_37", "有了金币，便可为英雄提升等级。"),
    LINE("const_40", "英雄连升数级，气势大不相同了！"),
    LINE("const_49", "连战连捷，敌军闻风丧胆！"),
    LINE("const_50", "可惜麾下英雄太少，难以独当一面。"),
    LINE("const_55", "主公可去招贤馆一试，天下英雄正待明主。"),
    LINE("const_58_0", "招募英雄要花金币，这里记着主公的金币。"),
    LINE("const_62", "恭喜主公得一员猛将！"),
    LINE("const_63_0", "金币招募的花费写在此处，每日每招一次，花费便翻一番。"),
    LINE("const_68", "新来的英雄还未上阵，得把他们编入队伍。"),
    LINE("const_77", "阵容齐整，此去必能克敌。"),
    LINE("const_78", "请主公回到征战之地，再下一城。"),
    LINE("const_81", "攻下关卡，还有宝箱等着主公。"),
    LINE("const_82", "宝箱的倒计时一毕，便可开启。"),
    LINE("const_83", "箱中常有英雄所需之物，切莫忘了领取。"),
    LINE("const_86", "战利品都收进了背包，去看看吧。"),
    LINE("const_89", "背包里的物品，有的可以直接使用。"),
    LINE("const_90_0", "点开物品，便可看到它的用处。"),
    LINE("const_96", "主公已能独自征战，妾身再说几句关卡的门道。"),
    LINE("const_97_0", "每座关卡所掉的物品，都列在这里。"),
    LINE("const_100", "攻完一章，便可翻开下一章的地图。"),
    LINE("const_103", "第一章已经平定，天下开始传颂主公之名。"),
    LINE("const_106", "主公的每一份功绩，都会记在成就之中。"),
    LINE("const_108", "成就的奖赏已经到手，多多益善。"),
    LINE("const_112_0", "这里是主公的名号、等级与战力。"),
    LINE("const_113_0", "这里是主公的兵器，兵器越好，全军越强。"),
    LINE("const_114", "主公名声日盛，该去更远的地方看看了。"),
    LINE("const_115", "再攻下两座关卡，妾身带主公去寻宝。"),
    LINE("const_116", "据说城外荒野埋着先人留下的宝物。"),
    LINE("const_119", "这顶帐篷，便是主公的寻宝队伍。"),
    LINE("const_123", "带上合用的宝物，挖掘更快，所得更多。"),
    LINE("const_125", "罗盘指向何方，宝藏便在何方。"),
    LINE("const_129", "走上有宝物的地块，队伍便会动手挖掘，挖掘需要一些时辰。"),
    LINE("const_130", "若有他人来抢，也可出兵相争。"),
    LINE("const_131", "宝物到手，别忘了回来领取。"),
    LINE("const_140", "这里写着强化的成功率，材料越多，把握越大。"),
    LINE("const_143", "英雄已经强化，再攻两关，妾身带主公去竞技场。"),
    LINE("const_146", "竞技场中，天下豪杰一较高下。"),
    LINE("const_147", "名次越高，每日的赏赐越丰厚。"),
    LINE("const_148_0", "每日可挑战的次数，记在这里。"),
    LINE("const_151", "胜了！主公的名次往前进了。"),
    LINE("const_153", "规则都写在此处，主公闲时可以细看。"),
    LINE("const_156_0", "竞技得胜所获的时空碎片记在这里，可用来换取英雄。"),
    LINE("const_158_0", "勋章也记在这里，时空碎片与勋章一同换取英雄。"),
    LINE("const_163", "乱斗之中，不论名次，只看胜负。"),
    LINE("const_164", "一轮之内胜得越多，额外的赏赐越丰厚。"),
    LINE("const_165_0", "倒计时一毕，对手便会刷新，换一批新的。"),
    LINE("const_167", "先看看规则，再挑一位对手。"),
    LINE("const_170", "主公已通晓征战之道，妾身能教的，都已教完了。"),
    LINE("const_171", "愿主公一统天下，青史留名！"),

    // The home screen and the resident bars.
    PATH("const_14", "MainMain(Clone)/Mode/Bottom/Panel/Risk"),
    PATH("const_105", "MainMain(Clone)/Mode/Top/Panel/Archievement"),
    PATH("const_111", "MainMain(Clone)/Mode/Bottom/Panel/Role"),
    PATH("const_30_1", "ComMain(Clone)/Top/Panel/Grid"),
    PATH("const_58_1", "ComMain(Clone)/Top/Panel/Grid/goldNum"),
    PATH("const_104", "ComMain(Clone)/Bottom/Panel2/Grid/btn01"),
    PATH("const_79", "ComMain(Clone)/Bottom/Panel2/Grid/btn02"),
    PATH("const_117", "ComMain(Clone)/Bottom/Panel2/Grid/btn03"),
    PATH("const_144", "ComMain(Clone)/Bottom/Panel2/Grid/btn04"),
    PATH("const_161", "ComMain(Clone)/Bottom/Panel2/Grid/btn04"),
    PATH("const_56", "ComMain(Clone)/Bottom/Panel2/Grid/btn05"),
    PATH("const_69", "ComMain(Clone)/Bottom/Panel2/Grid/btn06"),
    PATH("const_135", "ComMain(Clone)/Bottom/Panel2/Grid/btn06"),

    // The dungeon screen and its chapter list.
    PATH("const_17", "FBMain(Clone)/Mode/Center/Panel/fightBG/house1"),
    PATH("const_18_1", "FBMain(Clone)/Mode/Top/Panel/FBInfo/nameBG"),
    PATH("const_20", "FBMain(Clone)/Mode/Center/Panel/FightBtn"),
    PATH("const_22", "FBMain(Clone)/FightMsgBox/Panel/BtnFight"),
    PATH("const_33_1", "FBMain(Clone)/Mode/Top/Panel/FBInfo/GoldNum"),
    PATH("const_38", "FBMain(Clone)/Mode/Bottom/Panel/ListBG/Intensify"),
    PATH("const_42", "FBMain(Clone)/Mode/Center/Panel/FightBtn"),
    PATH("const_43_1", "FBMain(Clone)/Mode/Center/Panel/FightBtn"),
    PATH("const_46", "FBMain(Clone)/FightMsgBox/Panel/BtnFight"),
    PATH("const_84", "FBMain(Clone)/Mode/Top/Panel/FBInfo/Chest/Box"),
    PATH("const_85", "FBMain(Clone)/FBAwardPane(Clone)/Mode/Center/Panel/BtnGain"),
    PATH("const_87", "FBMain(Clone)/Mode/Bottom/Panel/ListBG/Package"),
    PATH("const_97_1", "FBMain(Clone)/Mode/Top/Panel/FBInfo/CallBG/DropPanel"),
    PATH("const_99", "FBMain(Clone)/Mode/Bottom/Panel/ListBG/Space"),
    PATH("const_101", "SpaceMain(Clone)/Mode/Bottom/Panel/BtnBack"),

    // Hero growth.
    PATH("const_39", "HeroUpgradeMain(Clone)/Mode/Center/ScrollView/Panel1/Grid/BarHeroUpgrade(Clone)/Btn"),
    PATH("const_41", "HeroUpgradeMain(Clone)/Mode/Bottom/BtnBack"),
    PATH("const_137", "HeroUpgradeMain(Clone)/Mode/Top/Intensify"),
    PATH("const_138", "HeroUpgradeMain(Clone)/Mode/Center/ScrollView/Panel2/Grid/BarHeroIntensify(Clone)/Btn"),
    PATH("const_139_1", "HeroUpgradeMain(Clone)/HeroUpIntensifyPane(Clone)/strongPane/successPercent/percentPane"),
    PATH("const_141", "HeroUpgradeMain(Clone)/HeroUpIntensifyPane(Clone)/strongPane/strongBtn"),
    PATH("const_142", "HeroUpgradeMain(Clone)/HeroUpIntensifyPane(Clone)/CloseBtn"),

    // Recruiting.
    PATH("const_59", "LuckyMain(Clone)/Mode/Top/Panel/goldPanel/oneBtn"),
    PATH("const_60", "CfmPanel(Clone)/MainPanel/OkBtn"),
    PATH("const_61", "LuckyHeroes/Grid/*"),
    PATH("const_63_1", "LuckyMain(Clone)/Mode/Top/Panel/goldPanel/oneCost"),
    PATH("const_64", "LuckyMain(Clone)/Mode/Top/Panel/sltTab/diamondTab"),
    PATH("const_65", "LuckyMain(Clone)/Mode/Top/Panel/diamondPanel/oneBtn"),
    PATH("const_66", "CfmPanel(Clone)/MainPanel/OkBtn"),
    PATH("const_67", "LuckyHeroes/Grid/*"),

    // The heroes hub, the formation and the hero picker.
    PATH("const_70", "HeroMain(Clone)/Mode/Center/Panel/ScrollBG/ScrollView/Panel/Grid/heroBtn01"),
    PATH("const_136", "HeroMain(Clone)/Mode/Center/Panel/ScrollBG/ScrollView/Panel/Grid/heroBtn07"),
    PATH("const_71", "FightCampMain(Clone)/Mode/Bottom/Panel/BtnAdjustContainer/BtnAdjust"),
    PATH("const_72",
        "FightCampMain(Clone)/Mode/Center/Panel/PageViews(Clone)/ScrollPanel/GridTable/Page{1}/"
        "ScrollViewBG/ScrollView/Panel/Grid/Place2/NoName"),
    PATH("const_73", "HeroChangeMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/Grid/Row0/*"),
    PATH("const_74",
        "FightCampMain(Clone)/Mode/Center/Panel/PageViews(Clone)/ScrollPanel/GridTable/Page{1}/"
        "ScrollViewBG/ScrollView/Panel/Grid/Place3/NoName"),
    PATH("const_75", "HeroChangeMain(Clone)/Mode/Top/Panel/HeroListBG/ScrollView/Grid/Row0/*"),
    PATH("const_76", "FightCampMain(Clone)/Mode/Bottom/Panel/BtnConfirmContainer/BtnConfirm"),

    // The bag, the achievements and the role.
    PATH("const_88", "PropMain(Clone)/Center/AllProps/ScrollView/Panel/Grid/*:Sprite"),
    PATH("const_90_1", "PropMain(Clone)/Center/PropDetail"),
    PATH("const_95", "PropMain(Clone)/Top/CloseBtn"),
    PATH("const_107", "AchievementMain(Clone)/Mode/Center/Panel/AchivsPanel/ScrollView/Panel/Grid/AchivRow_22/RowBtn"),
    PATH("const_110", "AchievementMain(Clone)/Mode/Bottom/Panel/backBtn"),
    PATH("const_112_1", "RoleMain(Clone)/Mode/Top/Panel/RolePanel"),
    PATH("const_113_1", "RoleMain(Clone)/Mode/Top/Panel/PropPanel"),

    // The exploration map.
    PATH("const_118", "ExploreMain(Clone)/MapContainer/Grid/{1}/{2}"),
    PATH("const_121", "ExploreMain(Clone)/Compass/sltPropBtn"),
    PATH("const_122", "ExploreMain(Clone)/Compass/SltPanel/ScrollView/condContainer/*"),
    PATH("const_124", "ExploreMain(Clone)/Compass"),

    // The PvP hub, the arena and the brawl.
    PATH("const_145", "PVPMain(Clone)/Mode/Top/Panel/ScrollBG/ScrollView/Grid/BarPVP1(Clone)/BarBtn"),
    PATH("const_162", "PVPMain(Clone)/Mode/Top/Panel/ScrollBG/ScrollView/Grid/BarPVP2(Clone)/BarBtn"),
    PATH("const_148_1", "ArenaMain(Clone)/Mode/Top/Panel/InfoBG/ChallengeTimes"),
    PATH("const_150", "ArenaMain(Clone)/Mode/Top/Panel/ScrollBG/ScrollView/Panel/Grid/Rival0/Btn"),
    PATH("const_152", "ArenaMain(Clone)/Mode/Top/Panel/InfoBG/BtnInfo"),
    PATH("const_155", "ArenaMain(Clone)/Mode/Bottom/Panel/BtnExchange"),
    PATH("const_156_1", "ArenaMain(Clone)/ComShopPane(Clone)/mny/own_suipian"),
    PATH("const_158_1", "ArenaMain(Clone)/ComShopPane(Clone)/mny/own_xunzhang"),
    PATH("const_160", "ArenaMain(Clone)/ComShopPane(Clone)/closeBtn"),
    PATH("const_160_0", "ArenaMain(Clone)/Mode/Bottom/Panel/BtnBack"),
    PATH("const_165_1", "WorldBattleMain(Clone)/Mode/Top/Panel/InfoBG/ChallengeCD"),
    PATH("const_166", "WorldBattleMain(Clone)/Mode/Top/Panel/InfoBG/BtnInfo"),
    PATH("const_169", "WorldBattleMain(Clone)/Mode/Top/Panel/ScrollBG/ScrollView/Panel/Grid/Opponent0/Btn"),
};

#undef LINE
#undef PATH

} // namespace

// An unknown key and a row with an empty text look the same to the caller. The kind is not checked
// either: the key of a line, passed where a path is wanted, returns the sentence, and the view
// would then search for a node of that name.
std::string_view GuideWordInfo(std::string_view key)
{
    // Compares the keys row by row, in no need of any sorting, and stops at the first that is
    // equal, so a second row with the same key would never be reached. Each lookup may scan the
    // whole table, and a timed step makes two, but stepList keeps the built script, so its scans
    // are paid once.
    const auto found = std::ranges::find(entries, key, &Entry::key);
    // The end of the table means that no row matched and must not be dereferenced, so it is tested
    // before the text is read.
    return found == entries.end() ? std::string_view{} : found->text;
}

// Returns the lines first and the paths second. Both are int, so a caller that unpacks them the
// wrong way round would still compile.
std::pair<int, int> keyCounts()
{
    // Counts rows, not distinct keys: a key entered twice counts twice, though a lookup reaches
    // only its first row.
    const auto paths = static_cast<int>(std::ranges::count(entries, true, &Entry::isPath));
    // What is not a path is a line: of 5 rows with 2 paths, 3 are lines, and the result is {3, 2}.
    // The unsigned size is cast before the subtraction, so that the sum is done in int.
    return {static_cast<int>(entries.size()) - paths, paths};
}

} // namespace annals::GuideConst
