/*
 * Smooths jagged edges by drawing a finished picture once more through a shader that blends along
 * sharp brightness changes. The constructor builds the shader and looks up its uniforms, and
 * `Apply` then runs the pass into whichever framebuffer is bound. The source texture must not be
 * attached to that framebuffer, since GL leaves reading and writing the same image undefined. All
 * of it needs a current GL context, the destructor included.
 */
#include "engine/render/edge_smoothing.h"

#include <GLES3/gl3.h>

#include "engine/render/gl_check.h"
#include "engine/render/shader.h"

namespace nest {

namespace {

// One triangle that covers the screen, made from the vertex index alone.
constexpr const char* kVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Finds where brightness changes sharply around a pixel, estimates the edge's direction from the
// four diagonal neighbours and averages along it; flat areas and fine texture are left alone.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;
out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
    vec4 centre = texture(uPicture, vUv);
    float m = Luma(centre.rgb);
    float nw = Luma(texture(uPicture, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
    float ne = Luma(texture(uPicture, vUv + vec2(1.0, 1.0) * uTexel).rgb);
    float sw = Luma(texture(uPicture, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
    float se = Luma(texture(uPicture, vUv + vec2(1.0, -1.0) * uTexel).rgb);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.04, hi * 0.1)) {
        fragColor = centre;
        return;
    }
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -6.0, 6.0) * uTexel;
    vec4 inner = 0.5 * (texture(uPicture, vUv - dir / 6.0) + texture(uPicture, vUv + dir / 6.0));
    vec4 outer = 0.5 * inner + 0.25 * (texture(uPicture, vUv - dir * 0.5) + texture(uPicture, vUv + dir * 0.5));
    float l = Luma(outer.rgb);
    fragColor = (l < lo || l > hi) ? inner : outer;
}
)";

}  // namespace

EdgeSmoothing::EdgeSmoothing() : shader_(std::make_unique<Shader>(kVertex, kFragment, "edge smoothing")) {
    textureUniform_ = shader_->Uniform("uPicture");
    texelUniform_ = shader_->Uniform("uTexel");
    // Stays without attributes, since the vertex shader works from `gl_VertexID` alone.
    glGenVertexArrays(1, &vertexArray_);
}

EdgeSmoothing::~EdgeSmoothing() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void EdgeSmoothing::Apply(unsigned texture, glm::ivec2 size) {
    // Depth and scissor tests could discard pixels of the pass, and blending would mix it with
    // what the framebuffer held. These states are not restored, so later drawing must set its own.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    shader_->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(textureUniform_, 0);
    // The size of one pixel in texture coordinates, 1/1080 across for a width of 1080, so that the
    // shader's offsets of 1 land on neighbouring pixels. Neither side may be 0.
    glUniform2f(texelUniform_, 1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
    glBindVertexArray(vertexArray_);
    // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3). The triangle reaches past the
    // screen, and its visible part covers it exactly, with no diagonal seam.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    CheckGl("EdgeSmoothing");
}

}  // namespace nest
