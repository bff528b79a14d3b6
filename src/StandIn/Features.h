/*
 * Offers one call that installs the features, needing Registry only by reference.
 */
#pragma once

namespace annals::standin {

class Registry;

void installFeatures(Registry& registry);

} // namespace annals::standin
