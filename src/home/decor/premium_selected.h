#pragma once

namespace nest {

/// Which option of a premium decor choice the player took.
enum class PremiumSelected { DefaultOption = 0, RvOption = 1, GemOption = 2 };

}  // namespace nest
