#pragma once

#include <string_view>

/// The asset packages.
namespace annals::AssetBundleInfo {

inline constexpr std::string_view assetBundles = "wulmassetbundles";
inline constexpr std::string_view assetSounds = "wulmassetsounds";

} // namespace annals::AssetBundleInfo
