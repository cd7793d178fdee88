#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "foundation/records/merge_type.h"

namespace nest {

class Component;
class MergeObjectUI;
struct TaskTracking;

/// One piece a completion takes, flying from its board place into its card's slot.
struct CardFlight {
    std::string sprite;
    glm::vec3 from;
    glm::vec3 to;
};

/// The picture of `type` at `level`; "" when the catalogue has none.
std::string PieceIcon(MergeType type, int level);
/// Where `part` shows on the canvas.
glm::vec3 CanvasPoint(const Component& part);
/// The flights of the pieces a completion of `tracking` will take (the first `Count` of each
/// requirement), into slot r of `slots`, else onto `card`. Read them before the completion.
std::vector<CardFlight> ConsumedFlights(const TaskTracking& tracking,
                                        const std::vector<Handle<MergeObjectUI>>& slots,
                                        const Component& card);
/// Sends every flight off, each taking `seconds`.
void Launch(const std::vector<CardFlight>& flights, float seconds);

}  // namespace nest
