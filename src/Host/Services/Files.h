#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace annals {

class Log;

/// Whole files in the player's data folder and among the assets. A relative path that leads out of its folder is
/// refused with a warning.
class Files {
public:
    Files(Log& log, std::filesystem::path dataDir, std::filesystem::path assetDir, std::filesystem::path programDir);

    /// The player's file of that name, or else the asset; nothing, and no warning, when there is neither.
    std::optional<std::string> ReadContentFromFile(std::string_view relative) const;
    /// Replaces a file of the data folder all at once, making its folders. Only the user can read it. A failure
    /// leaves the old content; the first of a row of failures is a warning, the rest are information.
    bool WriteContentToFile(std::string_view relative, std::string_view text);

    /// Nothing, and no warning, when there is no such asset.
    std::optional<std::string> readAsset(std::string_view relative) const;
    std::optional<std::filesystem::path> findAsset(std::string_view relative) const;

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& assetDir() const { return assetDir_; }
    const std::filesystem::path& programDir() const { return programDir_; }

private:
    bool staysInside(std::string_view relative) const;
    std::optional<std::string> read(const std::filesystem::path& file) const;

    Log& log_;
    std::filesystem::path dataDir_;
    std::filesystem::path assetDir_;
    std::filesystem::path programDir_;
    bool failing_ = false; ///< the last write failed
};

/// The bytes of a regular file; nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

/// The folder of the running program. The build puts `assets` and `Proto` there.
std::filesystem::path programDir();

} // namespace annals
