#pragma once

#include <glm/glm.hpp>

namespace nest {

/// Where the chest tutorials point to send the player to the reward stack: the centre of the stack's
/// button, in canvas units. The origin when the board screen has no stack.
glm::vec2 RewardStackPoint();

}  // namespace nest
