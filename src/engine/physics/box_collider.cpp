/*
 * Answers ray and sphere queries for a box that its object may turn, scale or flatten. Both
 * queries get a world-space centre, axes and half sizes from InWorld, then work one axis at a time
 * with dot products. The result is worked out afresh on each call, so a moved object needs no
 * update here.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"

namespace nest {

namespace {
constexpr float kTiny = 1e-9f;
}

BoxCollider::Oriented BoxCollider::InWorld() const {
    const glm::mat4 world = GetTransform().WorldMatrix();
    Oriented box;
    box.center = glm::vec3(world * glm::vec4(center, 1.0f));
    int flat = -1;
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(world[i]);
        const float length = glm::length(column);
        // The column's length is the scale on that axis: scale 2 and size 3 give a half of 3. A
        // negative half would break the std::clamp bounds in OverlapsSphere, hence the abs.
        box.half[i] = length * std::abs(size[i]) * 0.5f;
        if (length > kTiny)
            box.axes[i] = column / length;
        else
            flat = i;
    }
    // A zero scale flattens the box; its missing axis is the one across the other two.
    if (flat >= 0) {
        const glm::vec3 across = glm::cross(box.axes[(flat + 1) % 3], box.axes[(flat + 2) % 3]);
        box.axes[flat] = glm::length(across) > kTiny ? glm::normalize(across) : glm::vec3(0, 0, 1);
    }
    return box;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Oriented box = InWorld();
    const glm::vec3 toCenter = box.center - ray.origin;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float offset = glm::dot(box.axes[i], toCenter);
        const float speed = glm::dot(box.axes[i], ray.direction);
        if (std::abs(speed) < kTiny) {
            // Running parallel to this pair of faces: inside them or never.
            if (std::abs(offset) > box.half[i]) return std::nullopt;
            continue;
        }
        // Distances to the two faces: offset 5, half 1, speed 1 give 4 and 6; offset -5, speed -1
        // give 6 and 4, hence the swap.
        float a = (offset - box.half[i]) / speed;
        float b = (offset + box.half[i]) / speed;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return std::nullopt;
    }
    if (leave < 0) return std::nullopt;
    // A ray starting inside has a negative enter, which becomes 0.
    return std::max(enter, 0.0f);
}

bool BoxCollider::OverlapsSphere(glm::vec3 sphereCenter, float radius) const {
    const Oriented box = InWorld();
    glm::vec3 nearest = box.center;
    for (int i = 0; i < 3; ++i) {
        const float along = glm::dot(sphereCenter - box.center, box.axes[i]);
        // A sphere centre inside the box is left unclamped, so its distance comes out as about 0.
        nearest += box.axes[i] * std::clamp(along, -box.half[i], box.half[i]);
    }
    return glm::distance(nearest, sphereCenter) <= radius;
}

glm::vec3 BoxCollider::WorldCenter() const {
    return GetTransform().TransformPoint(center);
}

}  // namespace nest
