#pragma once

#include "foundation/records/merge_level_data.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/serialized_dictionary.h"

namespace nest {

/// The highest merge level and collection marks of each piece chain, in the main save.
using MergeLevelsDictionary = SerializedDictionary<MergeType, MergeLevelData>;

}  // namespace nest
