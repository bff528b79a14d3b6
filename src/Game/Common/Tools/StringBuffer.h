#pragma once

#include <string>
#include <string_view>

namespace annals {

/// Builds a text from pieces.
class StringBuffer {
public:
    void append(std::string_view text) { text_ += text; }
    const std::string& tostr() const { return text_; }

private:
    std::string text_;
};

} // namespace annals
