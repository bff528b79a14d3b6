#pragma once

// All that a feature of the stand-in needs. See docs/STANDIN.md.

#include "StandIn/Core/Battle.h"
#include "StandIn/Core/Campaign.h"
#include "StandIn/Core/Player.h"
#include "StandIn/Core/Power.h"
#include "StandIn/Core/Registry.h"
#include "StandIn/Core/World.h"
