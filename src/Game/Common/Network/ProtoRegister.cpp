/*
 * Loads the compiled schemas that the message codec needs, one file for each listed name: "Hero"
 * is read from "Proto/Hero.pb". A new schema file must be added to the list to be loaded.
 */
#include "Game/Common/Network/ProtoRegister.h"

#include "Define/Logging.h"
#include "Host/Host.h"
#include "Protocol/Schemas.h"

namespace annals::ProtoRegister {
namespace {

constexpr std::string_view schemaNames[] = {"Mo", "Default", "Demo", "Hero", "Equi", "Team", "Dungeons", "Prop",
    "GameLoad", "Battle", "Arena", "Funzion", "HeroCall", "Mail", "League", "LeagueFight", "LeagueHunt", "HeroRoad",
    "Archaeological", "Friend", "Shop", "Honor", "Active"};

} // namespace

void registerAll(Host& host, Schemas& schemas)
{
    warn(host, "---------->>>> 注册游戏内proto <<<<------------");
    for (const std::string_view name : schemaNames)
        doRegister(host, schemas, fmt::format("Proto/{}.pb", name));
}

void doRegister(Host& host, Schemas& schemas, std::string_view path)
{
    auto bytes = host.files.ReadContentFromFile(path);
    // Tried only when the first place has no such file, so a file found there hides this one.
    if (!bytes)
        bytes = readWholeFile(host.files.programDir() / path);
    if (!bytes)
        return;
    // A rejected file is logged by path and the loop in registerAll goes on with the next name.
    if (const auto problem = schemas.add(*bytes))
        host.log.error("{}: {}", path, *problem);
}

} // namespace annals::ProtoRegister
