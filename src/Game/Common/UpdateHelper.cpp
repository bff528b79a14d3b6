/*
 * Keeps per-frame functions keyed by the address of their object, and runs them from a copy so
 * that they may change the list meanwhile.
 */
#include "Game/Common/UpdateHelper.h"

#include <algorithm>

namespace annals {

void UpdateHelper::addUpdate(const Object& object, Action update)
{
    std::erase_if(updateFunctionList_, [](const Entry& entry) { return !entry.update; });
    if (std::ranges::find(updateFunctionList_, &object, &Entry::object) == updateFunctionList_.end())
        updateFunctionList_.push_back({&object, std::move(update), Pending::begin()});
}

void UpdateHelper::removeUpdate(const Object& object)
{
    const auto found = std::ranges::find(updateFunctionList_, &object, &Entry::object);
    if (found == updateFunctionList_.end())
        return;
    // The copy that run() walks shares this handle; erasing the entry alone would not stop it
    // there.
    found->listed.cancel();
    updateFunctionList_.erase(found);
}

void UpdateHelper::run()
{
    for (const Entry& entry : std::vector(updateFunctionList_))
        if (entry.listed.active())
            entry.update();
}

} // namespace annals
