/*
 * Builds the steps that game tests share on top of the driver: launching a client, reaching the
 * home screen, granting heroes and checking the log at the end. The two play methods run start,
 * enter and then requests, whose result is dropped so that a test sees only its own traffic.
 */
#include "support/Journey.h"

#include "Game/Common/Client.h"
#include "Game/Common/Config.h"
#include "Game/Common/Data/HeroDataProxy.h"
#include "Game/Common/Hooks.h"
#include "Records/Hero.pb.h"
#include "support/Album.h"

#include <algorithm>
#include <cstdlib>

namespace annals {

namespace {

constexpr std::string_view startUpWarning = "注册游戏内proto";

bool holds(std::string_view line, std::string_view fragment)
{
    return line.find(fragment) != std::string_view::npos;
}

} // namespace

void Journey::start(Preset preset, Flags flags)
{
    options.preset = preset;
    for (const std::string_view assignment : flags)
        options.set(assignment);
    // The environment decides the size only when the test has set none.
    if (const char* size = std::getenv("ANNALS_ALBUM_SIZE"); size && !options.size) {
        PixelSize& pixels = options.size.emplace();
        std::sscanf(size, "%dx%d", &pixels.width, &pixels.height);
    }
    launch(options);
    if (const char* folder = std::getenv("ANNALS_ALBUM"))
        beforeInput = [this, folder] { addToAlbum(*this, folder); };
}

void Journey::play(Preset preset, Flags flags)
{
    start(preset, flags);
    enter();
    requests();
}

void Journey::playNewcomerWithoutTutorial()
{
    start(Preset::New);
    // The hook belongs to the client, so it can be cleared only after start, and must be before
    // enter.
    client().hooks.getFinalGuideStep = {};
    enter();
    requests();
}

std::vector<std::int64_t> Journey::heroesNeverOwned(std::size_t count)
{
    constexpr std::int64_t firstHero = 10000;
    std::vector<std::int64_t> heroIds;
    // Both bounds are exclusive, so id 10000 itself is skipped; a short table gives fewer than
    // count.
    for (const Table::Entry& entry : client().config.getHerosData().entries())
        if (heroIds.size() < count && entry.id > firstHero && entry.id < HeroDataProxy::const_MaxHeroId
            && !client().heroDataProxy.isEverGet(entry.id))
            heroIds.push_back(entry.id);
    return heroIds;
}

void Journey::gainHeroes(const std::vector<std::int64_t>& heroIds)
{
    constexpr std::int64_t firstUniqueId = 900000;
    PushHeroData gained;
    gained.set_status("ADD");
    for (const std::int64_t heroId : heroIds) {
        HeroData& hero = *gained.add_herolist();
        // Derived from the hero's id, so hero 10001 becomes 910001 and different heroes never
        // clash.
        hero.set_id(firstUniqueId + heroId);
        hero.set_heroid(static_cast<int>(heroId));
        hero.set_level(1);
    }
    push(ServerID::NewHero, gained);
}

std::vector<std::string> Journey::errors()
{
    // This hides the driver's method without overriding it: a call through a Driver reference
    // still returns the start-up warning.
    std::vector<std::string> lines = Driver::errors();
    std::erase_if(lines, [](const std::string& line) { return holds(line, startUpWarning); });
    return lines;
}

void Journey::TearDown()
{
    // One last call, so that the final screen reaches the album too.
    beforeInput();
    // Reading the log empties it, so both checks share this one copy. A fragment may excuse
    // several lines.
    const std::vector<std::string> lines = errors();
    for (const std::string& fragment : expected_)
        EXPECT_THAT(lines, Contains(HasSubstr(fragment))) << "A declared line is not in the log";
    for (const std::string& line : lines)
        if (std::ranges::none_of(expected_, [&](const std::string& fragment) { return holds(line, fragment); }))
            ADD_FAILURE() << "In the log: " << line;
}

} // namespace annals
