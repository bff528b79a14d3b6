/*
 * Keeps the preferences in a map that is filled once from a JSON file and written back whole at
 * every change. The getters share one typed lookup, and the setters share one path that stores and
 * then saves.
 */
#include "Host/Services/Preferences.h"

#include "Host/Services/Files.h"
#include "Host/Services/Log.h"

#include <nlohmann/json.hpp>

namespace annals {
namespace {

constexpr std::string_view fileName = "Preferences.json";

} // namespace

Preferences::Preferences(Files& files, Log& log)
    : files_(files)
{
    const auto text = files.ReadContentFromFile(fileName);
    if (!text)
        return;
    // With exceptions off, a broken text gives a discarded value, which is no object and so ends
    // in the warning below.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        log.warn("{} is damaged; the preferences start afresh", (files.dataDir() / fileName).string());
        return;
    }
    // Values of other kinds, such as booleans, are skipped, and the next save leaves them out of
    // the file.
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string())
            values_[key] = value.get<std::string>();
        else if (value.is_number_integer())
            values_[key] = value.get<int>();
        else if (value.is_number_float())
            values_[key] = value.get<double>();
    }
}

template <class T>
T Preferences::get(std::string_view key, T fallback) const
{
    const auto found = values_.find(key);
    // No conversion takes place: a stored 2.0 asked for through getInt gives the fallback.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const
{
    return get(key, std::string(fallback));
}

int Preferences::getInt(std::string_view key, int fallback) const
{
    return get(key, fallback);
}

double Preferences::getFloat(std::string_view key, double fallback) const
{
    return get(key, fallback);
}

void Preferences::set(std::string_view key, Value value)
{
    values_.insert_or_assign(std::string(key), std::move(value));
    save();
}

void Preferences::save()
{
    auto stored = nlohmann::json::object();
    for (const auto& entry : values_)
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    // Invalid UTF-8 in a string is replaced, where the default handler would throw.
    files_.WriteContentToFile(fileName, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

} // namespace annals
