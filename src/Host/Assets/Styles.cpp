/*
 * Collects colours and named attribute sets from the XML files directly in a folder. The files
 * share two maps, so a style can be defined in one file and built on in another. Loading happens
 * in the constructor alone; after that, style and resolve only look things up. Values are stored
 * as written, and TemplateReader resolves their colours when it applies a style.
 */
#include "Host/Assets/Styles.h"

#include "Host/Services/Log.h"

#include <pugixml.hpp>

namespace annals {

Styles::Styles(Log& log, const std::filesystem::path& folder)
{
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(folder, missing))
        if (file.path().extension() == ".xml")
            read(log, file.path());
}

void Styles::read(Log& log, const std::filesystem::path& file)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result)
        return log.error("The styles in {} are malformed: {}", file.filename().string(), result.description());

    // The key includes the "@", so resolve can look a value up just as it stands. A later colour
    // of the same name replaces the earlier.
    for (const pugi::xml_node color : document.document_element().children("Color"))
        colors_[std::string("@") + color.attribute("name").value()] = color.attribute("value").value();

    for (const pugi::xml_node element : document.document_element().children("Style")) {
        const auto [style, added] = styles_.try_emplace(element.attribute("name").value());
        if (!added)
            log.error("There are two styles named \"{}\"", style->first);
        for (const pugi::xml_attribute attribute : element.attributes())
            if (attribute != element.attribute("name"))
                style->second.emplace_back(attribute.name(), attribute.value());
    }
}

const Styles::Settings* Styles::style(std::string_view name) const
{
    const auto found = styles_.find(name);
    return found == styles_.end() ? nullptr : &found->second;
}

// Looks up once: a colour whose value is itself an "@name" is not followed further.
std::string Styles::resolve(std::string value) const
{
    const auto found = colors_.find(value);
    if (found == colors_.end())
        return value;
    return found->second;
}

} // namespace annals
