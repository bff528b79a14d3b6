#pragma once

#include "Host/Assets/Attributes.h"

#include <pugixml.hpp>

#include <filesystem>

namespace annals {

class Log;

/// A data file of the animations. Whatever is wrong with it goes to the log, under the file's name.
class XmlFile {
public:
    XmlFile(Log& log, std::filesystem::path file, const char* rootTag);

    /// Empty when the file is missing, malformed or of another kind.
    pugi::xml_node root() const { return root_; }
    /// The element's attributes, on top of those that it takes over from its parent.
    Attributes attributesOf(pugi::xml_node element, std::initializer_list<const char*> inherited = {}) const;
    void complain(std::string_view problem) const;

private:
    Log& log_;
    std::filesystem::path file_;
    pugi::xml_document document_;
    pugi::xml_node root_;
};

} // namespace annals
