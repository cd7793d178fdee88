#pragma once

namespace nest {

class Scene;

/// The home screen over the second room, as a player finds it a while in: the age meter, the album
/// button and the marker that invites to the board.
void BuildHomeScreenPage(Scene& scene);

}  // namespace nest
