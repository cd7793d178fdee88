#pragma once

#include <vector>

#include "engine/data/record.h"
#include "foundation/dialogs/dialog_info.h"

namespace nest {

/// A story conversation (design data): its entries in the order they play.
struct DialogData {
    std::vector<DialogInfo> dialog;

    NEST_RECORD(dialog)
};

}  // namespace nest
