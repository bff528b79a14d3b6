#include "Game/Features.h"

namespace annals {

void installFeatures([[maybe_unused]] Client& client) {}

} // namespace annals
