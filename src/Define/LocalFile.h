#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace annals {

class Files;

/// A small JSON object in the player's data folder. Every call goes to the file; a write keeps the other keys, and a
/// file that is missing or damaged reads as empty.
class LocalFile {
public:
    LocalFile(Files& files, std::string_view path);

    bool empty() const;
    std::string text(const std::string& key) const;
    std::optional<double> number(const std::string& key) const;
    std::vector<std::int64_t> integers(const std::string& key) const;

    void setText(const std::string& key, std::string_view text);
    void setInteger(const std::string& key, std::int64_t number);
    void setNumber(const std::string& key, double number);
    void setIntegers(const std::string& key, const std::vector<std::int64_t>& numbers);

private:
    Files& files_;
    std::string path_;
};

} // namespace annals
