#pragma once

#include <functional>

#include <glm/glm.hpp>

namespace nest {

class Camera;
class Object;
class RectTransform;

/// Places a floating tag over the screen point of `world` seen by `camera`, kept whole on the screen,
/// then moves it up over any earlier sibling that `isTagInUse` names and that it would cover, so that
/// every tag stays in reach when two upgrades stand close on the screen.
void PlaceTagOverWorldPoint(RectTransform& rect, const Camera& camera, glm::vec3 world,
                            const std::function<bool(const Object&)>& isTagInUse);

}  // namespace nest
