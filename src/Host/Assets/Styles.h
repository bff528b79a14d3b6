#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace annals {

class Log;

/// The named attribute sets and colours of every file in a folder.
class Styles {
public:
    using Settings = std::vector<std::pair<std::string, std::string>>;

    Styles(Log& log, const std::filesystem::path& folder);

    /// Null when there is no such style. A style's own "style" setting names those that it builds on.
    const Settings* style(std::string_view name) const;
    /// The colour that "@name" stands for; any other text as it is.
    std::string resolve(std::string value) const;

private:
    void read(Log& log, const std::filesystem::path& file);

    std::map<std::string, Settings, std::less<>> styles_;
    std::map<std::string, std::string, std::less<>> colors_;
};

} // namespace annals
