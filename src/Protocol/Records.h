#pragma once

// Makes the records visible without their package. Each user includes the "Records/<Name>.pb.h" that it needs.
namespace com::pvrk::proto {
}

namespace annals {
using namespace com::pvrk::proto;
} // namespace annals
