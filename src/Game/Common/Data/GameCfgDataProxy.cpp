/*
 * Answers lookups in the table of named constants and in the drop table. The constants are read
 * through `constant`, which walks the table until a row has the wanted key and gives an empty row
 * when none does. Nothing is cached here, so each lookup repeats the walk.
 */
#include "Game/Common/Data/GameCfgDataProxy.h"

#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/HeroDataProxy.h"

#include <array>

namespace annals {
namespace {

/// By quality, from 1.
constexpr std::array<std::string_view, 6> pieceKeys{"Team_Hero_fire_White_Piece", "Team_Hero_fire_Green_Piece",
    "Team_Hero_fire_Blue_Piece", "Team_Hero_fire_Violet_Piece", "Team_Hero_fire_Golden_Piece",
    "Team_Hero_fire_GoldenFlash_Piece"};

} // namespace

GameCfgDataProxy::GameCfgDataProxy(Client& client)
    : client_(client)
{
}

std::string GameCfgDataProxy::getGameCfgDataByKey(std::string_view key) const
{
    return constant(key).text("value");
}

std::string GameCfgDataProxy::getGameCfgUnlockByKey(std::string_view key) const
{
    return constant(key).text("#unlock");
}

std::int64_t GameCfgDataProxy::integer(std::string_view key, std::int64_t fallback) const
{
    return constant(key).integer("value", fallback);
}

int GameCfgDataProxy::getMaxHeroNumPerTeam() const
{
    return clampToInt(integer("Max_Hero_Count", 1));
}

std::int64_t GameCfgDataProxy::getLuckyPickupCostByType(int kind) const
{
    // Any other kind costs 0, just as a missing constant does, so a price of 0 does not prove that
    // the kind exists.
    if (kind == 1)
        return integer("Team_Hero_Call_Gold", 0);
    return kind == 2 ? integer("Team_Hero_Call_Diamonds", 0) : 0;
}

int GameCfgDataProxy::getHeroCallRefreshTime() const
{
    return clampToInt(integer("Team_Hero_Call_Time", 0));
}

std::int64_t GameCfgDataProxy::getPieceNumByFireHero(std::int64_t heroId) const
{
    const int quality = client_.heroDataProxy.getHeroCfgById(heroId).getHeroQuality();
    // Checked before the index is formed: quality 3 reads `pieceKeys[2]`, the blue key, while 0 or
    // 7 gives 1.
    if (quality < 1 || quality > std::ssize(pieceKeys))
        return 1;
    return integer(pieceKeys[static_cast<std::size_t>(quality - 1)], 1);
}

std::vector<DropConfig> GameCfgDataProxy::getDropValueByName(std::string_view key) const
{
    const auto dropId = constant(key).number("value");
    if (!dropId)
        return {};

    std::vector<DropConfig> drops;
    // The constant holds only an id, and one id may match many rows. `dropId` is set by now, so a
    // row without a number in `drop_id` never matches.
    for (const Table::Entry& entry : client_.config.getGameDropData().entries())
        for (const Row& row : entry.rows)
            if (row.number("drop_id") == dropId)
                drops.emplace_back(row);
    return drops;
}

Row GameCfgDataProxy::constant(std::string_view key) const
{
    if (key.empty())
        return {};
    for (const Table::Entry& entry : client_.config.getGameCfgData().entries())
        if (entry.row().text("key") == key)
            return entry.row();
    return {};
}

} // namespace annals
