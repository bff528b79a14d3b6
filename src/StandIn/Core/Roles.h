#pragma once

#include "StandIn/Core/Registry.h"

namespace annals::standin {

class Realm;

// The life of a person's role, each step with its hook. All run inside a transaction.

/// Refuses a name that is unfit or taken, and a second role.
Player createRole(Realm& realm, std::int64_t teamId, const std::string& name, bool male);
void createVeteran(Realm& realm, std::int64_t teamId);
void welcome(Realm& realm, Player player);
TeamLoadData loginRecord(Realm& realm, Player player);
void seeOff(Realm& realm, Player player);
/// Reports Deed::DailyLogin, once a day.
void noteAttendance(Player player);

} // namespace annals::standin
