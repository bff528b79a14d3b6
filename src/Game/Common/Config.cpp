/*
 * Reads the configuration tables from JSON in the background and hands each out once it is ready.
 * Constructing Config starts a thread that spreads the files over workers, and a caller of table
 * waits only for the file it asks for. A worker stores a table or an exception in that file's slot
 * and then sets its done flag; the slot is not written again, so later reads take no lock. The
 * three hero level tables come from one file and are covered by its flag.
 */
#include "Game/Common/Config.h"

#include "Define/Numbers.h"
#include "Game/Common/Client.h"
#include "Game/Common/Global.h"
#include "Host/Base/Workers.h"
#include "Host/Host.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace annals {

// Keeps the rows of one type whose entry key is a number. If an entry has several rows of that
// type, the last one stays.
HeroLevelTable::HeroLevelTable(const Table& table, int type)
{
    for (const Table::Entry& entry : table.entries())
        for (const Row& row : entry.rows)
            if (row.integer("type") == type && parseNumber(entry.key))
                rows_[entry.id] = row;
}

// A level that is not in the table gives an empty row, not an error.
Row HeroLevelTable::row(std::int64_t level) const
{
    const auto found = rows_.find(level);
    return found == rows_.end() ? Row() : found->second;
}

struct Config::Reading {
    /// The files, in the order of `Name`.
    static constexpr std::array files{"fb", "actions", "gates", "skills", "positions", "heros", "hero_level",
        "open_conditions", "props", "heroStory", "languages", "random_names", "gameConfig", "gameDrop", "Achievement",
        "npc_boss", "explore_produce", "explore_prop", "explore_map", "equips", "payment"};
    // Catches a file added on one side only, but not two names that have changed places. With 21
    // files, payment has to be number 20.
    static_assert(files.size() == std::size_t(Name::payment) + 1);

    // The folder is captured by copy, because the thread goes on after the constructor's parameter
    // may be gone.
    explicit Reading(const std::filesystem::path& folder)
        : thread([this, folder] { readAll(folder); })
    {
    }

    void readAll(const std::filesystem::path& folder)
    {
        Workers workers;
        workers.run(files.size(), [&](std::size_t index) {
            try {
                Table table = Table::load(folder / fmt::format("{}.json", files[index]));
                if (Name(index) == Name::heroLevel) {
                    // These are built before the table is moved away below, and before the done
                    // flag is set, since that flag is what tells readers they exist.
                    levels.emplace(table, 1);
                    strengthening.emplace(table, 2);
                    awakening.emplace(table, 3);
                }
                tables[index] = std::move(table);
            } catch (...) {
                // Kept for the callers: table throws it again each time this file is asked for,
                // and the other files are read as usual.
                errors[index] = std::current_exception();
            }
            {
                // The flag is atomic, yet it is set under the lock. Otherwise the store and the
                // notification could both fall between a waiter's check and its sleep, and that
                // waiter might never wake.
                const std::lock_guard lock(mutex);
                done[index].store(true, std::memory_order_release);
            }
            // Wakes everyone, as callers waiting for different files share this one condition
            // variable.
            readOne.notify_all();
        });
    }

    // Each worker writes only the slot of its own index, so the arrays need no lock.
    std::array<std::optional<Table>, files.size()> tables;
    std::array<std::exception_ptr, files.size()> errors;
    std::array<std::atomic<bool>, files.size()> done{};
    std::optional<HeroLevelTable> levels;
    std::optional<HeroLevelTable> strengthening;
    std::optional<HeroLevelTable> awakening;
    std::mutex mutex;
    std::condition_variable readOne;
    std::jthread thread; ///< last, so that it ends before the rest goes
};

Config::Config(Client& client)
    : client_(client)
    , reading_(std::make_unique<Reading>(client.host.files.assetDir() / "Configs"))
{
}

// Defined here, where Reading is a complete type, as the unique_ptr needs. Destroying it joins the
// reading thread.
Config::~Config() = default;

const Table& Config::table(Name name) const
{
    const auto index = std::size_t(name);
    Reading& reading = *reading_;
    if (!reading.done[index].load(std::memory_order_acquire)) {
        std::unique_lock lock(reading.mutex);
        // The flag is checked again on every wake-up, because the notification may have been for
        // another file.
        reading.readOne.wait(lock, [&] { return reading.done[index].load(std::memory_order_acquire); });
    }
    if (reading.errors[index])
        std::rethrow_exception(reading.errors[index]);
    return *reading.tables[index];
}

// Goes through the files in the order of Name, so if several failed, the first of them is the one
// thrown.
void Config::awaitAll() const
{
    for (std::size_t index = 0; index < Reading::files.size(); ++index)
        table(Name(index));
}

const HeroLevelTable& Config::getHeroLvlupSubLvlup() const
{
    // Called for its effect: it waits for the file and throws if reading failed, so the optional
    // is not dereferenced while empty. The next two methods rely on the same step.
    table(Name::heroLevel);
    return *reading_->levels;
}

const HeroLevelTable& Config::getHeroLvlupSubStrong() const
{
    table(Name::heroLevel);
    return *reading_->strengthening;
}

const HeroLevelTable& Config::getHeroLvlupSubWake() const
{
    table(Name::heroLevel);
    return *reading_->awakening;
}

std::string Config::GetWord(const ValueText& code) const
{
    const Row row = getLangData().row(code.text());
    const std::string_view column = nameOf(client_.global.localLang);
    // Without a text in the client's language the result is a single space, not an empty string.
    return row.has(column) ? row.text(column) : " ";
}

} // namespace annals
