#pragma once

#include "Define/Map.h"

#include <string_view>

namespace annals {

/// The interface's text table.
class UILang {
public:
    /// Reads lines of the form `key=text`, in which a backslash and "n" stand for a line break.
    void init(std::string_view lines);

    const Map<std::string, std::string>& texts() const { return texts_; }

private:
    Map<std::string, std::string> texts_;
};

} // namespace annals
