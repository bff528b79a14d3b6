#pragma once

#include <memory>
#include <string_view>

namespace annals {

class Component;

/// The components that an element of a template stands for, separated by blanks; "Button" brings a sprite and a
/// collider along. Empty for a name that is no component.
std::string_view componentsOf(std::string_view element);
std::unique_ptr<Component> makeComponent(std::string_view kind);

} // namespace annals
