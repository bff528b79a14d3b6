#pragma once

#include "Host/Base/Callback.h"
#include "Host/Services/Notice.h"

#include <map>
#include <string>
#include <vector>

namespace annals {

/// Carries notifications to their listeners at once, in the order in which they began to listen. A listener may send
/// and listen in turn; one added during a notification hears only later ones.
class Facade {
public:
    template <class Body>
    void sendNotification(Notice<Body> notice, const std::type_identity_t<Body>& body = {})
    {
        deliver(notice.name, &typeTag<Body>, &body);
    }

    /// Listens for as long as the callback's owner lives.
    template <class Body>
    void listen(Notice<Body> notice, std::type_identity_t<Callback<void(const Body&)>> listener)
    {
        const auto untyped = [listener](const void* body) { listener(*static_cast<const Body*>(body)); };
        add(notice.name, {&typeTag<Body>, Owned<decltype(untyped)>{listener.owner(), untyped}});
    }

private:
    struct Listener {
        const void* bodyType;
        Callback<void(const void*)> hear;
    };

    /// Its address tells body types apart, so two notices that share a name never get each other's bodies.
    template <class Body>
    static constexpr char typeTag = 0;

    void add(std::string_view name, Listener listener);
    void deliver(std::string_view name, const void* bodyType, const void* body);

    std::map<std::string, std::vector<Listener>, std::less<>> listeners_;
};

} // namespace annals
