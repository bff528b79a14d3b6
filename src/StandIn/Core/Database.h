#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace annals::standin {

/// The save file: bytes under a kind and a number. Every failure throws std::runtime_error naming the file.
class Database {
public:
    /// An empty path keeps everything in memory. The file stays locked against other servers.
    explicit Database(const std::filesystem::path& file);

    /// Empty when nothing was stored.
    std::string get(std::string_view kind, std::int64_t key);
    void put(std::string_view kind, std::int64_t key, std::string_view bytes);
    /// Keeps all that `writes` puts, or none of it.
    void atomically(const std::function<void()>& writes);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// A statement bound to a kind and a key, which is reset and cleared when it goes.
    class Use;

    void execute(const char* sql);
    Statement prepare(const char* sql);
    void check(bool succeeded) const;

    std::string name_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    // Prepared once: preparing took a fifth of the time of making a new world.
    Statement select_{nullptr, nullptr};
    Statement replace_{nullptr, nullptr};
};

} // namespace annals::standin
