#pragma once

namespace annals {

/// The seconds that bare SDL takes, in software, for a 640x1136 background and 300 blended 64x64 sprites. Other
/// benchmarks report their time as a multiple of it, which holds from one machine to the next. Measured once a run.
double floorSeconds();

} // namespace annals
