#include "Game/Common/Config.h"

#include "Define/Numbers.h"
#include "Game/Common/Client.h"
#include "Game/Common/Global.h"
#include "Host/Host.h"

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

Table Config::load(std::string_view name) const
{
    return Table::load(client_.host.files.assetDir() / "Configs" / fmt::format("{}.json", name));
}

} // namespace annals
