#include "engine/ui/corner_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace nest {

namespace {
constexpr int kSmallestRadius = 8;
constexpr int kLargestRadius = 128;
}  // namespace

const CornerTextures::Disc& CornerTextures::For(float radiusPixels) {
    int radius = kSmallestRadius;
    while (radius < radiusPixels && radius < kLargestRadius) radius *= 2;
    auto [it, added] = discs_.try_emplace(radius);
    if (!added) return it->second;

    const int side = radius * 2;
    auto texture = std::make_shared<Texture>(side, side);
    auto& pixels = texture->Pixels();
    pixels.assign(static_cast<std::size_t>(side) * side * 4, 255);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
            pixels[(static_cast<std::size_t>(y) * side + x) * 4 + 3] =
                static_cast<std::uint8_t>(coverage * 255 + 0.5f);
        }
    texture->MarkDirty();
    it->second = {std::move(texture), static_cast<float>(radius)};
    return it->second;
}

}  // namespace nest
