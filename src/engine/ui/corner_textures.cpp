/*
 * Draws discs of doubling radius side by side into one texture on the first request, then answers
 * every request from the finished list. The list isn't changed after that, so returned references
 * last as long as this object.
 */
#include "engine/ui/corner_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace nest {

namespace {
constexpr int kSmallestRadius = 8;
constexpr int kLargestRadius = 128;
/// Clear texels between two discs, so that filtering at one's edge never reaches the next.
constexpr int kGap = 2;
}  // namespace

const CornerTextures::Disc& CornerTextures::For(float radiusPixels) {
    if (discs_.empty()) Build();
    // Discs are stored from small to large, so the first that is big enough is the smallest: 20
    // gets the 32 disc, and 200 falls through to 128.
    for (const Disc& disc : discs_)
        if (disc.radius >= radiusPixels) return disc;
    return discs_.back();
}

void CornerTextures::Build() {
    int width = 0;
    for (int radius = kSmallestRadius; radius <= kLargestRadius; radius *= 2) width += radius * 2 + kGap;
    const int height = kLargestRadius * 2;
    auto texture = std::make_shared<Texture>(width, height);
    auto& pixels = texture->Pixels();
    pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
    // Clear texels stay white, so filtering across an edge fades only the alpha and brings in no
    // dark fringe.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    int left = 0;
    for (int radius = kSmallestRadius; radius <= kLargestRadius; radius *= 2) {
        const int side = radius * 2;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
                // Coverage falls over one texel around the edge: at radius 8, a texel centre 7.5
                // away gets 1, 8 away 0.5 and 8.5 away 0.
                const float coverage = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
                pixels[(static_cast<std::size_t>(y) * width + left + x) * 4 + 3] =
                    static_cast<std::uint8_t>(coverage * 255 + 0.5f);
            }
        const glm::vec4 uv{static_cast<float>(left) / width, 0.0f, static_cast<float>(left + side) / width,
                           static_cast<float>(side) / height};
        discs_.push_back({texture, static_cast<float>(radius), uv});
        left += side + kGap;
    }
    texture->MarkDirty();
}

}  // namespace nest
