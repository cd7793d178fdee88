#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

class Texture;

/// Per-quad effects, all done in one shader so that quads batch.
struct QuadStyle {
    glm::vec4 color{1, 1, 1, 1};
    bool greyscale = false;
    /// A radial wipe: shows the part of the quad swept from `radialStart` (0 = top, turning
    /// clockwise, in turns) over `radialFill` turns. Below 0: no wipe.
    float radialFill = -1.0f;
    float radialStart = 0.0f;
    bool radialClockwise = true;
    /// Screen rectangle outside which nothing is drawn (x0, y0, x1, y1 in pixels, y down).
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};
    /// A rounded hole in which nothing is drawn (x0, y0, x1, y1 in pixels); empty when x1 <= x0.
    glm::vec4 hole{0, 0, 0, 0};
    float holeRadius = 0.0f;
    /// Blur of the quad's own edge alpha (soft shadows drawn from a solid shape), in pixels.
    float softness = 0.0f;
};

/// One textured quad in screen pixels (y down), corners in order top-left, top-right,
/// bottom-right, bottom-left.
struct DrawQuad {
    glm::vec2 corners[4];
    glm::vec4 uv{0, 0, 1, 1};          // u0, v0 (top), u1, v1 (bottom)
    std::shared_ptr<Texture> texture;  // null: plain colour
    QuadStyle style;
};

/// What the 2-D layers (UI canvases, overlays) hand to the renderer each frame, in drawing order.
class DrawList {
public:
    void Add(DrawQuad quad) { quads_.push_back(std::move(quad)); }
    /// A quad from a rectangle (x0, y0, x1, y1 in pixels), rotated by `radians` about `pivot`
    /// (pixels; clockwise on screen, since y points down).
    void AddRect(glm::vec4 rect, std::shared_ptr<Texture> texture, glm::vec4 uv, const QuadStyle& style,
                 float radians = 0.0f, glm::vec2 pivot = {0, 0});
    const std::vector<DrawQuad>& Quads() const { return quads_; }
    void Clear() { quads_.clear(); }
    std::size_t Size() const { return quads_.size(); }

private:
    std::vector<DrawQuad> quads_;
};

}  // namespace nest
