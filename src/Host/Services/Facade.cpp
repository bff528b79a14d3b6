/*
 * Keeps listeners by notice name and calls those whose body type matches.
 */
#include "Host/Services/Facade.h"

namespace annals {

void Facade::add(std::string_view name, Listener listener)
{
    auto& listeners = listeners_[std::string(name)];
    // Sweeps out callbacks that have turned empty, so the list does not grow with them.
    std::erase_if(listeners, [](const Listener& old) { return !old.hear; });
    listeners.push_back(std::move(listener));
}

void Facade::deliver(std::string_view name, const void* bodyType, const void* body)
{
    const auto found = listeners_.find(name);
    if (found == listeners_.end())
        return;
    // Runs over a copy, since a listener may add to this list.
    for (const Listener& listener : std::vector(found->second)) {
        if (listener.bodyType == bodyType)
            listener.hear(body);
    }
}

} // namespace annals
