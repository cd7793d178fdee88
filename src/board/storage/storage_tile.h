#pragma once

#include "engine/core/component.h"

namespace nest {

/// Marks the board's drop target for storage: a piece dropped on it is stored.
class StorageTile : public Component {};

}  // namespace nest
