#pragma once

namespace nest {

/// What a vacation goal counts.
enum class VacationGoalPrereqCategory : int {
    None = 0,
    MergeItem = 1,
    Energy = 2,
    Task = 3,
    Bubble = 4,
};

}  // namespace nest
