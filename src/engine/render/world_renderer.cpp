/*
 * Orders an object by its transform's position unless a subclass overrides the sort point.
 */
#include "engine/render/world_renderer.h"

#include "engine/core/transform.h"

namespace nest {

glm::vec3 WorldRenderer::SortPoint() const {
    return GetTransform().Position();
}

}  // namespace nest
