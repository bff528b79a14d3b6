#pragma once

#include <string>
#include <vector>

namespace annals {

/// The last things that a service was asked to do, oldest first. It stays small however long the game runs.
class History {
public:
    void add(std::string line)
    {
        if (lines_.size() == capacity)
            lines_.erase(lines_.begin());
        lines_.push_back(std::move(line));
    }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    static constexpr std::size_t capacity = 64;

    std::vector<std::string> lines_;
};

} // namespace annals
