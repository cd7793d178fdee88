/*
 * Gives a component access to its surroundings and turns its requests into calls on the engine's
 * parts. The application is reached through the object's scene, so these calls need a component
 * already attached to an object.
 */
#include "engine/core/component.h"

#include "engine/core/app.h"
#include "engine/core/behaviours.h"
#include "engine/core/object.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene.h"

namespace nest {

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}
Scene& Component::GetScene() const {
    return object_->GetScene();
}
App& Component::GetApp() const {
    return object_->GetScene().GetApp();
}

void Component::Update() {
    // Reached only when a class does not override Update; the mark makes Behaviours drop the whole
    // kind from its update list.
    if (kind_) kind_->inheritsUpdate = true;
}

void Component::LateUpdate() {
    if (kind_) kind_->inheritsLateUpdate = true;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !Destroyed() && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || Destroyed()) return;
    enabled_ = enabled;
    // Before Awake or on an inactive object only the flag changes; Awaken reads it later.
    if (!awoken_ || !object_->ActiveInHierarchy()) return;
    if (enabled)
        Behaviours::Enable(*this);
    else
        Behaviours::Disable(*this);
}

RoutineHandle Component::StartRoutine(Routine<void> routine) {
    if (Destroyed() || !object_->ActiveInHierarchy()) return {};  // an inactive host runs nothing
    return GetApp().GetRoutines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    routine.Stop();
}

void Component::StopAllRoutines() {
    GetApp().GetRoutines().StopHostedBy(*this);
}

}  // namespace nest
