#pragma once

namespace nest {

class Scene;

/// A lit corner of a nursery furnished from the prop library: how the engine's rooms look.
void BuildRoomPage(Scene& scene);

}  // namespace nest
