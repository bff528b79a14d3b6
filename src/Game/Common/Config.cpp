#include "Game/Common/Config.h"

#include "Define/Numbers.h"
#include "Game/Common/Client.h"
#include "Game/Common/Global.h"
#include "Host/Base/Workers.h"
#include "Host/Host.h"

#include <array>
#include <mutex>

namespace annals {

HeroLevelTable::HeroLevelTable(const Table& table, int type)
{
    for (const Table::Entry& entry : table.entries())
        for (const Row& row : entry.rows)
            if (row.integer("type") == type && parseNumber(entry.key))
                rows_[entry.id] = row;
}

Row HeroLevelTable::row(std::int64_t level) const
{
    const auto found = rows_.find(level);
    return found == rows_.end() ? Row() : found->second;
}

Config::Config(Client& client)
    : client_(client)
{
}

std::string Config::GetWord(const ValueText& code) const
{
    const Row row = languages_.row(code.text());
    const std::string_view column = nameOf(client_.global.localLang);
    return row.has(column) ? row.text(column) : " ";
}

std::map<std::string, Table, std::less<>> Config::loadAll() const
{
    // The largest first, so that they do not end last.
    constexpr std::array names{"actions", "gates", "skills", "positions", "fb", "heros", "hero_level",
        "open_conditions", "props", "heroStory", "languages", "random_names", "gameConfig", "gameDrop", "Achievement",
        "npc_boss", "explore_produce", "explore_prop", "explore_map", "equips", "payment"};
    std::map<std::string, Table, std::less<>> read;
    std::mutex guard;
    Workers workers;
    workers.run(names.size(), [&](std::size_t index) {
        Table table = Table::load(client_.host.files.assetDir() / "Configs" / fmt::format("{}.json", names[index]));
        const std::lock_guard lock(guard);
        read.emplace(names[index], std::move(table));
    });
    return read;
}

Table Config::load(std::string_view name)
{
    if (const auto found = read_.find(name); found != read_.end())
        return std::move(read_.extract(found).mapped());
    return Table::load(client_.host.files.assetDir() / "Configs" / fmt::format("{}.json", name));
}

} // namespace annals
