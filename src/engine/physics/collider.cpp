/*
 * Keeps the application's Physics list of collider pointers in step with each collider's life,
 * from waking to destruction.
 */
#include "engine/physics/collider.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"

namespace nest {

int Collider::Layer() const {
    return GetObject().layer;
}

void Collider::Awake() {
    GetApp().GetPhysics().Add(*this);
}

void Collider::OnDestroy() {
    GetApp().GetPhysics().Remove(*this);
}

}  // namespace nest
