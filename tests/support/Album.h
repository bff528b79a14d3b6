#pragma once

#include <filesystem>

namespace annals {

class Driver;

/// Puts a picture of the screen into a folder, unless that already holds one with the same screens, panes and dialogs.
void addToAlbum(Driver& driver, const std::filesystem::path& folder);

} // namespace annals
