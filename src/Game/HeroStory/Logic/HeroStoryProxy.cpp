/*
 * Reads the hero roads from the static table and answers questions about their order, price and
 * open days. initHeroStoryCfgKeys has to run before the count and the lookup by place mean
 * anything, while the row lookups go straight to the table.
 */
#include "Game/HeroStory/Logic/HeroStoryProxy.h"

#include "Define/Numbers.h"
#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/PlayerData.h"

#include <algorithm>
#include <array>

namespace annals {
namespace {

constexpr std::string_view defaultOpenDays = "每周一、六、日";
/// By weekday, from Sunday.
constexpr std::array<std::string_view, 7> dayWords{"日", "一", "二", "三", "四", "五", "六"};

} // namespace

HeroStoryProxy::HeroStoryProxy(Client& client)
    : client_(client)
{
}

void HeroStoryProxy::initHeroStoryCfgKeys()
{
    // Without this guard a second call would append every key again.
    if (isInitKeys_)
        return;
    isInitKeys_ = true;
    for (const Table::Entry& entry : client_.config.getHeroStoryData().entries()) {
        // Entries whose key is not a number are left out of the list and its count.
        if (parseNumber(entry.key))
            keys_.push_back(entry.key);
    }
    std::ranges::sort(keys_);
}

int HeroStoryProxy::getHeroStroyIdByIdx(int index) const
{
    // Places count from 1, so place 1 is keys_[0]. Before the keys are loaded, any place gives
    // road 1.
    if (index < 1 || index > getHeroStoryCnt())
        return 1;
    return static_cast<int>(toInteger(keys_[index - 1], 1));
}

Row HeroStoryProxy::getHeroStoryCfgById(int id) const
{
    return client_.config.getHeroStoryData().row(id);
}

std::string HeroStoryProxy::getOpenTimeWord(const Row& row)
{
    const std::string& days = row.text("day_limit");
    return days.empty() ? std::string(defaultOpenDays) : days;
}

std::int64_t HeroStoryProxy::getResetCostMny(int id) const
{
    return getHeroStoryCfgById(id).integer("diamond_cost");
}

bool HeroStoryProxy::isOpenToday(const Row& row) const
{
    const PlayerData& player = client_.playerData;
    const int weekday = player.getCurTimeStr(player.getCurSysTime()).weekday;
    // A road with no days of its own uses the default, which contains 一, 六 and 日: on Monday,
    // weekday 1, the search for 一 succeeds, and on Tuesday the one for 二 fails. A weekday outside
    // 0 to 6 makes at throw.
    return getOpenTimeWord(row).find(dayWords.at(weekday)) != std::string::npos;
}

} // namespace annals
