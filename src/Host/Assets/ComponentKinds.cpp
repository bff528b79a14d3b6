/*
 * Maps the element names of a template to the components they bring along and to the functions
 * that create them. One constant table answers both questions: componentsOf gives the
 * blank-separated list for an element, and makeComponent creates the one component of a given
 * name. A caller splits the list and makes its entries one by one, so every word in a list has to
 * be the name of a row as well.
 */
#include "Host/Assets/ComponentKinds.h"

#include "Host/Animation/Clip.h"
#include "Host/Animation/Figure.h"
#include "Host/Animation/Particles.h"
#include "Host/Scene/Collider.h"
#include "Host/Scene/Panel.h"
#include "Host/Widgets/Button.h"
#include "Host/Widgets/DragScroll.h"
#include "Host/Widgets/Fill.h"
#include "Host/Widgets/Grid.h"
#include "Host/Widgets/Hug.h"
#include "Host/Widgets/ImageWord.h"
#include "Host/Widgets/Label.h"
#include "Host/Widgets/Pager.h"
#include "Host/Widgets/ProgressBar.h"
#include "Host/Widgets/RecyclingGrid.h"
#include "Host/Widgets/RecyclingList.h"
#include "Host/Widgets/ScrollBar.h"
#include "Host/Widgets/ScrollView.h"
#include "Host/Widgets/Sprite.h"
#include "Host/Widgets/TextInput.h"
#include "Host/Widgets/Toggle.h"

#include <algorithm>

namespace annals {
namespace {

struct Kind {
    std::string_view name;
    // Components are attached in this order, companions first and the row's namesake last:
    // "Button" gives Sprite, Collider, Button.
    std::string_view components;
    // Creates only the namesake; its companions come from their own rows.
    std::unique_ptr<Component> (*make)();
};

// Gives every component type a creator with the same signature, so that its address fits into
// Kind::make.
template <class T>
std::unique_ptr<Component> make()
{
    return std::make_unique<T>();
}

constexpr Kind kinds[] = {
    {"AidImages", "AidImages", make<AidImages>},
    {"Button", "Sprite Collider Button", make<Button>},
    {"Clip", "Clip", make<Clip>},
    {"Collider", "Collider", make<Collider>},
    {"DragScroll", "Collider DragScroll", make<DragScroll>},
    {"Figure", "Figure", make<Figure>},
    {"Fill", "Fill", make<Fill>},
    {"Grid", "Grid", make<Grid>},
    {"Hug", "Hug", make<Hug>},
    {"Label", "Label", make<Label>},
    {"MeshWord", "MeshWord", make<MeshWord>},
    {"Pager", "Grid Pager", make<Pager>},
    {"Panel", "Panel", make<Panel>},
    {"Particles", "Particles", make<Particles>},
    {"ProgressBar", "ProgressBar", make<ProgressBar>},
    {"RecyclingGrid", "RecyclingGrid", make<RecyclingGrid>},
    {"RecyclingList", "RecyclingList", make<RecyclingList>},
    {"ScrollBar", "ScrollBar", make<ScrollBar>},
    {"ScrollView", "Panel Collider ScrollView", make<ScrollView>},
    {"Sprite", "Sprite", make<Sprite>},
    {"TextInput", "Collider TextInput", make<TextInput>},
    {"Toggle", "Sprite Collider Toggle", make<Toggle>},
};

const Kind* kindNamed(std::string_view name)
{
    // The match is exact, including upper and lower case.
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
