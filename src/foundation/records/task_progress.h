#pragma once

namespace nest {

/// The state of one task of the current list.
enum class TaskProgress : int {
    NotAvailable = 0,
    Available = 1,
    Complete = 2,
};

}  // namespace nest
