/*
 * Reads and writes the game's files by relative path. Reading prefers the data folder and falls
 * back to the assets, while writing goes to the data folder alone. Each public call first passes
 * its path through `staysInside`, and failures come back as an empty result or false, with a line
 * in the log, rather than as exceptions. A file that is simply absent is not logged.
 */
#include "Host/Services/Files.h"

#include "Host/Services/Log.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <unistd.h>

namespace annals {
namespace {

namespace fs = std::filesystem;

// Must be called right after the failure, before another call can change `errno`.
std::error_code lastError()
{
    return {errno, std::generic_category()};
}

bool isPresent(const fs::path& file)
{
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// A write may take only part of the text, so the loop drops what was taken and goes on; one
// interrupted by a signal is tried again.
std::error_code writeToDisk(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(std::size_t(written));
        else if (errno != EINTR)
            return lastError();
    }
    // The text must be on the disk before `replaceFile` renames the draft over the old file, or a
    // crash could leave the new name with incomplete content.
    return ::fsync(descriptor) == 0 ? std::error_code() : lastError();
}

std::error_code replaceFile(const fs::path& file, std::string_view text)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        return error;

    // The draft lies in the target's own folder, because a rename replaces a file in one step only
    // within one file system. Readers see the old content or the new, never half of it.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data()); // readable by its owner alone
    if (descriptor < 0)
        return lastError();
    error = writeToDisk(descriptor, text);
    ::close(descriptor);

    if (!error)
        fs::rename(draft, file, error);
    // A failed write or rename leaves the old file as it was and no draft behind.
    if (error)
        ::unlink(draft.c_str());
    return error;
}

} // namespace

Files::Files(Log& log, fs::path dataDir, fs::path assetDir, fs::path programDir)
    : log_(log)
    , dataDir_(std::move(dataDir))
    , assetDir_(std::move(assetDir))
    , programDir_(std::move(programDir))
{
}

std::optional<std::string> Files::ReadContentFromFile(std::string_view relative) const
{
    if (!staysInside(relative))
        return std::nullopt;
    const fs::path own = dataDir_ / relative;
    // A file of one's own hides the asset of the same name even when it cannot be read: the result
    // is then empty, not the asset.
    return isPresent(own) ? read(own) : readAsset(relative);
}

bool Files::WriteContentToFile(std::string_view relative, std::string_view text)
{
    if (!staysInside(relative))
        return false;
    const fs::path file = dataDir_ / relative;
    const std::error_code error = replaceFile(file, text);
    // A folder that cannot be written fails every write; the player is told once, until writing works again.
    if (error && !failing_)
        log_.warn("Cannot write {}: {}; the game goes on without saving", file.string(), error.message());
    else if (error)
        log_.info("Cannot write {} either: {}", file.string(), error.message());
    failing_ = bool(error);
    return !error;
}

std::optional<std::string> Files::readAsset(std::string_view relative) const
{
    const auto file = findAsset(relative);
    return file ? read(*file) : std::nullopt;
}

std::optional<fs::path> Files::findAsset(std::string_view relative) const
{
    if (!staysInside(relative))
        return std::nullopt;
    const fs::path file = assetDir_ / relative;
    return isPresent(file) ? std::optional(file) : std::nullopt;
}

bool Files::staysInside(std::string_view relative) const
{
    const fs::path path(relative);
    // Refuses every "..", even in "a/../b", which would end up inside. An absolute path would
    // replace the folder it is joined to, and a zero byte would cut the name short in system
    // calls.
    const bool climbs = std::ranges::any_of(path, [](const fs::path& step) { return step == ".."; });
    if (path.is_relative() && !climbs && relative.find('\0') == std::string_view::npos)
        return true;
    log_.warn("The path \"{}\" leads out of the game's folders", relative);
    return false;
}

std::optional<std::string> Files::read(const fs::path& file) const
{
    auto content = readWholeFile(file);
    if (!content)
        log_.warn("Cannot read {}", file.string());
    return content;
}

// An empty file gives an empty string, whereas a missing one gives no value.
std::optional<std::string> readWholeFile(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;

    std::string content(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails if the file has shrunk since its size was taken, so a partial text is never returned.
    if (!stream.read(content.data(), std::streamsize(size)))
        return std::nullopt;
    return content;
}

fs::path programDir()
{
    std::error_code error;
    // Linux links this to the running program; without it, the working directory serves.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path(".") : program.parent_path();
}

} // namespace annals
