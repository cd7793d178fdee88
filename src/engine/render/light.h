#pragma once

#include "engine/core/component.h"
#include "engine/render/lighting.h"

namespace nest {

/// The sun and sky of the scene it is in; 3-D meshes are lit by the first enabled one found.
class Light : public Component {
public:
    Lighting lighting;

    /// Rooms of different sizes want shadows to reach just across them; at least 0.5 metres.
    void SetShadowDistance(float metres);
};

}  // namespace nest
