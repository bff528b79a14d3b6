#pragma once

#include "Host/Assets/Styles.h"

#include <optional>

namespace pugi {
class xml_node;
}

namespace annals {

/// One node of a template, with includes, repetitions and parameters worked out.
struct Element {
    std::string tag;
    Styles::Settings attributes; ///< of two with one name, the later holds
    int repetition = 0;          ///< counts from 0 inside a `Repeat`
    std::vector<Element> children;
};

/// Reads a template's file and those that it includes.
class TemplateExpander {
public:
    TemplateExpander(Log& log, std::filesystem::path folder);

    bool has(std::string_view name) const;
    /// Nothing, and an error in the log, when the template cannot be read.
    std::optional<Element> expand(std::string_view name);

private:
    using Variables = std::map<std::string, std::string, std::less<>>;

    std::filesystem::path fileOf(std::string_view name) const;
    std::optional<Element> include(std::string_view name, Styles::Settings arguments);
    std::optional<Element> element(const pugi::xml_node& xml, const Variables& variables);
    void addChildren(Element& parent, const pugi::xml_node& xml, const Variables& variables, int repetition);
    void repeat(Element& parent, const pugi::xml_node& xml, Variables variables);
    Styles::Settings attributesOf(const pugi::xml_node& xml, const Variables& variables);
    std::string substitute(std::string text, const Variables& variables);

    Log& log_;
    std::filesystem::path folder_;
    std::vector<std::string> open_; ///< the templates being read, the outermost first
};

} // namespace annals
