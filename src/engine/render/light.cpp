/*
 * Stores a light's shadow distance, raising smaller values to 0.5 metres.
 */
#include "engine/render/light.h"

#include <algorithm>

namespace nest {

void Light::SetShadowDistance(float metres) {
    lighting.shadowDistance = std::max(metres, 0.5f);
}

}  // namespace nest
