/*
 * Restarts the particle systems below the object on activation, then polls them each frame and
 * deactivates the object when none is alive.
 */
#include "board/grid/board_effect.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace nest {

void BoardEffect::OnEnable() {
    std::vector<ParticleSystem*> systems;
    GetObject().GetComponentsInChildren(systems, true);
    for (ParticleSystem* system : systems) {
        system->Stop(true);
        system->Play();
    }
}

void BoardEffect::Update() {
    std::vector<ParticleSystem*> systems;
    GetObject().GetComponentsInChildren(systems, true);
    // One living system keeps the whole object active.
    for (ParticleSystem* system : systems)
        if (system->IsAlive()) return;
    GetObject().SetActive(false);
}

}  // namespace nest
