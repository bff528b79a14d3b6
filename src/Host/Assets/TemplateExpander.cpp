/*
 * Turns the XML of a template into a tree of Elements in which no Include, Repeat or Param is
 * left. expand enters include, which reads one file and passes its root to element; element and
 * addChildren walk down the nodes, and a nested Include leads back to include. Attributes are
 * substituted with the variables of the file in which they are written. open_ lists the templates
 * being read, which stops circular includes and gives substitute a name for its errors.
 */
#include "Host/Assets/TemplateExpander.h"

#include "Host/Services/Log.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>

namespace annals {
namespace {

// Caps a Repeat: a count of 5000 makes 1000 copies.
constexpr int mostRepetitions = 1000;

// Takes the first setting of this name out of the list, so that what remains is what nobody has
// asked for. The value is moved out before the erase, which would overwrite or destroy it.
std::optional<std::string> extract(Styles::Settings& settings, std::string_view name)
{
    const auto found = std::ranges::find(settings, name, &Styles::Settings::value_type::first);
    if (found == settings.end())
        return std::nullopt;
    std::string value = std::move(found->second);
    settings.erase(found);
    return value;
}

} // namespace

TemplateExpander::TemplateExpander(Log& log, std::filesystem::path folder)
    : log_(log)
    , folder_(std::move(folder))
{
}

std::filesystem::path TemplateExpander::fileOf(std::string_view name) const
{
    return folder_ / fmt::format("{}.xml", name);
}

// A leading slash has a test of its own because appending an absolute path with operator/ discards
// the folder.
bool TemplateExpander::has(std::string_view name) const
{
    // Some names are built from the server's data, so none may lead out of the folder.
    if (name.starts_with('/') || name.find("..") != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return false;
    std::error_code ignored;
    return std::filesystem::is_regular_file(fileOf(name), ignored);
}

std::optional<Element> TemplateExpander::expand(std::string_view name)
{
    return include(name, {});
}

std::optional<Element> TemplateExpander::include(std::string_view name, Styles::Settings arguments)
{
    // This also catches detours: when A includes B and B includes A, open_ holds A and B as A
    // comes up again.
    if (std::ranges::find(open_, name) != open_.end()) {
        log_.error("The template {} includes itself", name);
        return std::nullopt;
    }
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_file(fileOf(name).c_str()); !result) {
        log_.error("Cannot read the template {}: {} at byte {}", name, result.description(), result.offset);
        return std::nullopt;
    }

    // An argument that the template declares as a Param becomes a variable and leaves the
    // arguments; the rest end up as attributes of the root. With only "size" declared, size="5" is
    // used through "${size}", while x="10" sets the root's x. A Param with neither argument nor
    // default is empty text.
    Variables parameters;
    for (const pugi::xml_node parameter : document.document_element().children("Param")) {
        const char* key = parameter.attribute("name").value();
        parameters[key] = extract(arguments, key).value_or(parameter.attribute("default").value());
    }

    // The name has to be on the stack while the nodes are expanded, since substitute reads
    // open_.back().
    open_.emplace_back(name);
    std::optional<Element> root = element(document.document_element(), parameters);
    open_.pop_back();
    if (root) {
        // The later of two equal attributes holds, so the order is the root's own, then the file's
        // name ("FBMain" for "UI/FBMain"), then the arguments, which can thus rename the root.
        // Without a slash, rfind gives npos and adding 1 wraps to 0, the whole name.
        root->attributes.emplace_back("name", name.substr(name.rfind('/') + 1));
        root->attributes.insert(root->attributes.end(), arguments.begin(), arguments.end());
    }
    return root;
}

std::optional<Element> TemplateExpander::element(const pugi::xml_node& xml, const Variables& variables)
{
    std::optional<Element> result = Element{.tag = xml.name(), .attributes = attributesOf(xml, variables)};
    if (result->tag == "Include") {
        const std::string name = extract(result->attributes, "template").value_or("");
        // The arguments were substituted above with the variables of the including file; the
        // included one sees only its own parameters.
        result = include(name, std::move(result->attributes));
    }
    // Children written inside an Include are appended to the root of the included template, still
    // with the variables of this file.
    if (result)
        addChildren(*result, xml, variables, 0);
    return result;
}

void TemplateExpander::addChildren(
    Element& parent, const pugi::xml_node& xml, const Variables& variables, int repetition)
{
    for (const pugi::xml_node child : xml.children()) {
        const std::string_view tag = child.name();
        if (child.type() != pugi::node_element || tag == "Param")
            continue;
        // A Repeat makes no element of its own; its children go straight into the parent.
        if (tag == "Repeat") {
            repeat(parent, child, variables);
        } else if (std::optional<Element> made = element(child, variables)) {
            made->repetition = repetition;
            parent.children.push_back(std::move(*made));
        }
    }
}

// The variables are a copy, so the counter ends with the Repeat, while a nested Repeat still sees
// the counters around it.
void TemplateExpander::repeat(Element& parent, const pugi::xml_node& xml, Variables variables)
{
    // A missing attribute counts as 1. Text that is no number becomes 0, which as a count makes no
    // copies.
    const auto number = [&](const char* attribute) {
        return std::atoi(substitute(xml.attribute(attribute).as_string("1"), variables).c_str());
    };
    const int count = std::min(number("count"), mostRepetitions);
    const long first = number("from");
    const std::string counter = xml.attribute("var").as_string("i");
    for (int repetition = 0; repetition < count; ++repetition) {
        variables[counter] = fmt::to_string(first + repetition);
        // The doubled name holds the counter with at least two digits: with "i" from 7, the third
        // copy has "9" in "${i}" and "09" in "${ii}".
        variables[counter + counter] = fmt::format("{:02}", first + repetition);
        addChildren(parent, xml, variables, repetition);
    }
}

Styles::Settings TemplateExpander::attributesOf(const pugi::xml_node& xml, const Variables& variables)
{
    Styles::Settings attributes;
    for (const pugi::xml_attribute attribute : xml.attributes())
        attributes.emplace_back(attribute.name(), substitute(attribute.value(), variables));
    return attributes;
}

std::string TemplateExpander::substitute(std::string text, const Variables& variables)
{
    for (std::size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const std::size_t end = text.find('}', start);
        // Without a closing brace this takes the rest of the text; the test of `end` below rejects
        // that case before the entry is used.
        const auto found = variables.find(text.substr(start + 2, end - start - 2));
        if (end == std::string::npos || found == variables.end()) {
            log_.error("Template {}: \"{}\" names no parameter", open_.back(), text);
            break;
        }
        text.replace(start, end - start + 1, found->second);
        // The search goes on behind the inserted value, so a "${" inside a value is not expanded
        // again and cannot loop forever. In "Row${i}/${n}" with i = 12, start moves from 3 to 5.
        start += found->second.size();
    }
    return text;
}

} // namespace annals
