/*
 * Keeps the registered colliders and the layer names, and answers overlap and ray queries by going
 * through the colliders in the order they joined. Queryable filters by layer and active state
 * before a shape is tested. A layer's number is its index in layerNames_, which only grows, so a
 * number once given keeps its meaning.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <stdexcept>

#include "engine/physics/collider.h"

namespace nest {

Physics::Physics() : layerNames_{"Default"} {}

int Physics::NameToLayer(std::string_view name) {
    const auto it = std::find(layerNames_.begin(), layerNames_.end(), name);
    if (it != layerNames_.end()) return static_cast<int>(it - layerNames_.begin());
    if (layerNames_.size() >= kMaxLayers)
        throw std::length_error("no free physics layer for " + std::string(name));
    layerNames_.emplace_back(name);
    return static_cast<int>(layerNames_.size()) - 1;
}

std::string Physics::LayerName(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layerNames_.size()) ? layerNames_[layer] : std::string();
}

std::uint32_t Physics::Mask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // Building a mask registers names not seen before, so it can throw too. "Default" and a name
    // on layer 2 give 1 | 4 = 5.
    for (std::string_view name : names) mask |= 1u << NameToLayer(name);
    return mask;
}

bool Physics::Queryable(const Collider& collider, std::uint32_t layerMask) {
    const int layer = collider.Layer();
    // The range is tested first because shifting by a negative count, or by 32 or more, is
    // undefined.
    if (layer < 0 || layer >= kMaxLayers || (layerMask & (1u << layer)) == 0) return false;
    return collider.IsActiveAndEnabled();
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask) const {
    std::vector<Collider*> out;
    for (Collider* c : colliders_)
        if (Queryable(*c, layerMask) && c->OverlapsSphere(center, radius)) out.push_back(c);
    return out;
}

std::optional<Physics::Hit> Physics::Raycast(const Ray& ray, std::uint32_t layerMask,
                                             float maxDistance) const {
    std::optional<Hit> best;
    for (Collider* c : colliders_) {
        if (!Queryable(*c, layerMask)) continue;
        const std::optional<float> distance = c->Intersect(ray);
        if (!distance || *distance > maxDistance) continue;
        if (!best || *distance < best->distance) best = Hit{c, ray.At(*distance), *distance};
    }
    return best;
}

void Physics::Add(Collider& collider) {
    // Listed twice, a collider would also appear twice in OverlapSphere's result.
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
        colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
}

}  // namespace nest
