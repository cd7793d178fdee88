#pragma once

namespace nest {

class Object;
class RewardUI;

/// Builds the reward stack's button under `parent` (a rectangle of the board screen), centred in it
/// and 220 units square; the caller places it. It registers itself with the reward controller.
RewardUI& BuildRewardUI(Object& parent);

}  // namespace nest
