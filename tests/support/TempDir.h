/*
 * Ties a uniquely named folder under the system's temporary directory to an object's lifetime.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace annals {

/// A new, empty folder that goes with this object.
class TempDir {
public:
    TempDir()
    {
        std::string name = (std::filesystem::temp_directory_path() / "annals-XXXXXX").string();
        // The X's are overwritten in place, so the name must be a writable string.
        if (!::mkdtemp(name.data()))
            throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
        path_ = name;
    }

    // A copy's destructor would delete the folder still in use by the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace annals
