#include "Host/Assets/ComponentKinds.h"

#include "Host/Scene/Collider.h"
#include "Host/Scene/Panel.h"

#include <algorithm>

namespace annals {
namespace {

struct Kind {
    std::string_view name;
    std::string_view components;
    std::unique_ptr<Component> (*make)();
};

template <class T>
std::unique_ptr<Component> make()
{
    return std::make_unique<T>();
}

constexpr Kind kinds[] = {
    {"Collider", "Collider", make<Collider>},
    {"Panel", "Panel", make<Panel>},
};

const Kind* kindNamed(std::string_view name)
{
    const auto* found = std::ranges::find(kinds, name, &Kind::name);
    return found == std::end(kinds) ? nullptr : found;
}

} // namespace

std::string_view componentsOf(std::string_view element)
{
    const Kind* kind = kindNamed(element);
    return kind ? kind->components : std::string_view();
}

std::unique_ptr<Component> makeComponent(std::string_view name)
{
    const Kind* kind = kindNamed(name);
    return kind ? kind->make() : nullptr;
}

} // namespace annals
