#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

class Shader;
class Texture;
struct DrawQuad;
struct QuadStyle;

/// One quad as the batched shader reads it. Corners are in clip space, so that world sprites keep
/// their perspective and screen quads their pixels; rectangles are in framebuffer pixels, y down.
struct QuadInstance {
    glm::vec4 corners[4];  // top-left, top-right, bottom-right, bottom-left
    glm::vec4 uv{0, 0, 1, 1};
    glm::vec4 color{1, 1, 1, 1};  // straight alpha
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};
    glm::vec4 hole{0, 0, 0, 0};
    glm::vec4 params{0, -1, 0, 0};  // hole radius, radial fill, radial start, softness
    glm::vec4 flags{1, 0, 0, 0};    // radial turn (1 clockwise, -1 not), greyscale, additive, textured

    /// Everything but the corners and the uv from a draw list's style.
    void SetStyle(const QuadStyle& style);
    /// Light added to what lies below instead of covering it (glows).
    void SetAdditive(bool additive) { flags.z = additive ? 1.0f : 0.0f; }
};

/// Draws quads with every effect of QuadStyle in one shader, with premultiplied-alpha blending.
/// Quads are drawn in the order added; a draw call is made only when the texture changes (plain
/// colour quads go with any texture) or at `Flush`.
class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Starts drawing into the bound framebuffer, of `size` pixels, over the whole of it.
    void Begin(glm::ivec2 framebufferSize);
    /// Draws into the part of it given by `viewport` (x, y from the bottom left, width, height).
    void Begin(glm::ivec2 framebufferSize, glm::ivec4 viewport);
    /// `texture` null: a plain colour quad.
    void Add(const QuadInstance& quad, Texture* texture);
    /// A draw list quad, corners in framebuffer pixels.
    void Add(const DrawQuad& quad);
    void Flush();

    /// Draw calls made since the last `TakeDrawCalls`.
    int TakeDrawCalls();

private:
    std::unique_ptr<Shader> shader_;
    unsigned vao_ = 0;
    unsigned buffer_ = 0;
    int targetHeightUniform_ = -1;
    glm::ivec2 size_{1, 1};
    glm::ivec4 viewport_{0, 0, 1, 1};
    std::vector<QuadInstance> pending_;
    Texture* texture_ = nullptr;
    int drawCalls_ = 0;
};

}  // namespace nest
