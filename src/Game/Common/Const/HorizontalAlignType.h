#pragma once

namespace annals {

enum class HorizontalAlignType { Left, Center, Right };

} // namespace annals
