#pragma once

#include "Host/Assets/Picture.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

namespace annals {

class Log;

/// The sprites, by name: a file's stem, in whatever folder it lies. A picture lives as long as this library.
class Pictures {
public:
    Pictures(Log& log, const std::filesystem::path& folder);

    bool has(std::string_view name) const;
    /// Reads the picture on first use. A missing or damaged one is an error in the log, and null.
    const Picture* find(std::string_view name);
    /// Adds a picture that was composed at run time. A name that is taken keeps its picture.
    const Picture* add(std::string name, std::string svg);

private:
    struct Entry {
        std::filesystem::path file;
        std::optional<Picture> picture;
    };

    std::optional<Picture> describe(std::string name, std::string source);

    Log& log_;
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace annals
