#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/ray.h"

namespace nest {

class Collider;

/// The colliders of the loaded scenes and the queries over them, with the layer names.
/// Owned by the application (`App::GetPhysics`).
class Physics {
public:
    static constexpr int kMaxLayers = 32;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    struct Hit {
        Collider* collider = nullptr;
        glm::vec3 point{0, 0, 0};
        float distance = 0;
    };

    Physics();

    /// The layer called `name`, given the next free number the first time it is asked for.
    /// "Default" is layer 0. Throws when all layers are taken.
    int NameToLayer(std::string_view name);
    /// The name of `layer`, empty when it has none.
    std::string LayerName(int layer) const;
    /// A mask with the layers of these names.
    std::uint32_t Mask(std::initializer_list<std::string_view> names);

    /// Colliders on the mask's layers that touch the sphere, in the order they joined (creation
    /// order, for objects made active).
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                         std::uint32_t layerMask = kAllLayers) const;
    /// The nearest collider the ray enters within `maxDistance`; the first to join wins a tie.
    std::optional<Hit> Raycast(const Ray& ray, std::uint32_t layerMask = kAllLayers,
                               float maxDistance = std::numeric_limits<float>::infinity()) const;

    /// Collider bookkeeping; colliders call these themselves.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    const std::vector<Collider*>& Colliders() const { return colliders_; }

private:
    static bool Queryable(const Collider& collider, std::uint32_t layerMask);

    std::vector<Collider*> colliders_;
    std::vector<std::string> layerNames_;
};

}  // namespace nest
