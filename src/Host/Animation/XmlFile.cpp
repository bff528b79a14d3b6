/*
 * Loads an XML file and hands out its elements as Attributes, sending each problem to the log. A
 * failed load or a wrong root tag leaves the root empty, and the object remains usable.
 */
#include "Host/Animation/XmlFile.h"

#include "Host/Services/Log.h"

namespace annals {

XmlFile::XmlFile(Log& log, std::filesystem::path file, const char* rootTag)
    : log_(log)
    , file_(std::move(file))
{
    const pugi::xml_parse_result result = document_.load_file(file_.c_str());
    if (!result) {
        complain(fmt::format("{} (at byte {})", result.description(), result.offset));
        return;
    }
    root_ = document_.child(rootTag);
    if (!root_)
        complain(fmt::format("the root is not <{}>", rootTag));
}

Attributes XmlFile::attributesOf(pugi::xml_node element, std::initializer_list<const char*> inherited) const
{
    // The complaint holds a pointer to this file, so the attributes must not outlive it.
    Attributes attributes([this](std::string_view problem) { complain(problem); });
    // Inherited values go in first so that the element's own replace them, and as optional, so
    // that an element which ignores them causes no complaint.
    for (const char* name : inherited)
        if (const pugi::xml_attribute attribute = element.parent().attribute(name))
            attributes.set(name, attribute.value(), true);
    for (const pugi::xml_attribute attribute : element.attributes())
        attributes.set(attribute.name(), attribute.value());
    return attributes;
}

void XmlFile::complain(std::string_view problem) const
{
    log_.error("{}: {}", file_.string(), problem);
}

} // namespace annals
