#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace annals {

class Files;
class Log;

/// Small values that outlast a run, saved at each change. An entry of another type reads as absent.
class Preferences {
public:
    Preferences(Files& files, Log& log);

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getFloat(std::string_view key, double fallback = 0) const;

    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, double value) { set(key, value); }

private:
    using Value = std::variant<std::string, int, double>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    void save();

    Files& files_;
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace annals
