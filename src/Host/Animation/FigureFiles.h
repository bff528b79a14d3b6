#pragma once

#include "Host/Animation/Skeleton.h"

#include <filesystem>

namespace annals {

class Log;

/// The skins of "Skins.xml" in a folder, in the order of the file.
std::vector<Skin> readSkins(Log& log, const std::filesystem::path& folder);
/// The skeleton of "Skeletons/<name>.xml" with those of the skins that it holds. Nothing when it cannot be used.
std::optional<Skeleton> readSkeleton(
    Log& log, const std::filesystem::path& folder, std::string_view name, const std::vector<Skin>& skins);

} // namespace annals
