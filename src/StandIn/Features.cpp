#include "StandIn/Features.h"

// Declares and calls a feature's one entry point, so that a feature needs no header.
#define INSTALL(feature)                                                                                               \
    void install##feature(Registry&);                                                                                  \
    install##feature(registry)

namespace annals::standin {

// Hooks run in this order.
void installFeatures(Registry& registry)
{
    INSTALL(Basics);
    INSTALL(Dungeon);
    INSTALL(Friends);
    INSTALL(Mail);
    INSTALL(Arena);
    INSTALL(Brawl);
    INSTALL(Lucky);
    INSTALL(HeroStory);
    INSTALL(GuildMembers);
    INSTALL(GuildHall);
    INSTALL(GuildBots);
    INSTALL(Events);
    INSTALL(Achievements);
    INSTALL(SignIn);
    INSTALL(Fight);
    INSTALL(Roster);
    INSTALL(Explore);
    INSTALL(GuildHunt);
    INSTALL(GuildWar);
    INSTALL(Shop);
    INSTALL(Growth);
}

} // namespace annals::standin
