/*
 * Computes world values on demand by walking up the parents, with nothing cached, so a changed
 * local field shows in the next read. The world setters go the other way and store a value
 * relative to the parent.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"

namespace nest {

Watch Transform::GetWatch() const {
    return owner_.GetWatch();
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::WorldMatrix() const {
    const Object* parent = owner_.Parent();
    return parent ? parent->GetTransform().WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
    return glm::vec3(WorldMatrix()[3]);
}

void Transform::SetPosition(glm::vec3 world) {
    const Object* parent = owner_.Parent();
    // For a parent at x = 10 with scale 2, world x = 14 is stored as local x = 2. A zero scale
    // among the ancestors leaves no inverse to use.
    localPosition = parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const {
    const Object* parent = owner_.Parent();
    return parent ? parent->GetTransform().Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(glm::quat world) {
    const Object* parent = owner_.Parent();
    // Undoes the parent's turn first, so that Rotation(), which multiplies it back in, returns
    // `world`.
    localRotation = parent ? glm::inverse(parent->GetTransform().Rotation()) * world : world;
}

float Transform::EulerZ() const {
    // This reads the world rotation while SetLocalEulerZ writes the local one: under a parent
    // turned by 30, setting 20 reads back as 50.
    return glm::degrees(glm::eulerAngles(Rotation()).z);
}

void Transform::SetLocalEulerZ(float degrees) {
    // Replaces the whole local rotation, so any tilt about x or y is lost.
    localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

glm::vec3 Transform::LossyScale() const {
    const Object* parent = owner_.Parent();
    // Multiplies per axis and ignores rotation, so it is inexact for a child turned under an
    // unevenly scaled parent.
    return parent ? parent->GetTransform().LossyScale() * localScale : localScale;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

}  // namespace nest
