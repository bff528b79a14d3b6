#pragma once

#include <string_view>

namespace annals {

// Columns of the skills table.
inline constexpr std::string_view g_skills_file_skill_icon = "#skill_icon";
inline constexpr std::string_view g_skills_file_title = "#title";
inline constexpr std::string_view g_skills_hero_id = "hero_id";

} // namespace annals
