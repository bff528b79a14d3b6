#pragma once

#include "Host/Base/Callback.h"
#include "Host/Base/Pending.h"

#include <vector>

namespace annals {

/// The functions that run every frame, in the order in which they were added. Each object has at most one.
class UpdateHelper {
public:
    /// Does nothing when the object's function is listed already.
    void addUpdate(const Object& object, Action update);
    void removeUpdate(const Object& object);

    /// A function added on the way first runs in the next frame; one removed on the way does not run any more.
    void run();

private:
    struct Entry {
        const Object* object;
        Action update;
        Pending listed;
    };

    std::vector<Entry> updateFunctionList_;
};

} // namespace annals
