#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/life.h"

namespace nest {

class Object;

/// Position, rotation and scale of an object relative to its parent.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    /// Rotation about the depth axis in degrees, the one most 2-D code needs.
    float EulerZ() const;
    void SetLocalEulerZ(float degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    Object& GetObject() const { return owner_; }
    /// A transform lives as long as its object, so `Handle<Transform>` watches the object.
    Watch GetWatch() const;

private:
    Object& owner_;
};

}  // namespace nest
