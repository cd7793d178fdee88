#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace nest {

class Shader;

/// Smooths the stair-steps along the edges of a finished picture by blending across each edge in
/// the direction it runs, in one pass over the screen: the look of multisampling at a fraction of
/// its cost where the GPU is emulated on the CPU. Needs the GL context.
class EdgeSmoothing {
public:
    EdgeSmoothing();
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    /// Draws `texture` (of `size` pixels) smoothed over the whole bound framebuffer, which must be
    /// of the same size. Leaves depth testing and blending off.
    void Apply(unsigned texture, glm::ivec2 size);

private:
    std::unique_ptr<Shader> shader_;
    int textureUniform_ = -1;
    int texelUniform_ = -1;
    unsigned vertexArray_ = 0;
};

}  // namespace nest
