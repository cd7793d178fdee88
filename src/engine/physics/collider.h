#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/ray.h"

namespace nest {

/// A shape that pointer rays and overlap queries find. Its layer is its object's `layer`.
/// Colliders join the application's Physics when they wake and leave it when destroyed; queries
/// skip those that are disabled or inactive.
class Collider : public Component {
public:
    /// Distance along `ray` to where it enters the shape (0 when it starts inside), if it does.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    virtual bool OverlapsSphere(glm::vec3 center, float radius) const = 0;
    /// The shape's centre in the world.
    virtual glm::vec3 WorldCenter() const = 0;

    int Layer() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace nest
