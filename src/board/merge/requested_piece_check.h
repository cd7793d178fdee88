#pragma once

#include <string>
#include <string_view>

#include "foundation/records/daily_task_data.h"

namespace nest {

struct PieceData;

/// Stops the start-up, naming `path` and the entry's field `at`, unless the entry of a request pool
/// asks for a level from 1 to `maxLevel` of a chain of the catalogue that reaches `maxLevel`: the events
/// raise requests up to that level, and a raised request must still name a real piece. Replies with
/// the chain's entry.
const PieceData& CheckRequestedPiece(std::string_view path, const std::string& at, const DailyTaskData& entry,
                                     int maxLevel);

}  // namespace nest
