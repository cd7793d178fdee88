/*
 * Collects quads as instances in pending_ and draws them with one instanced call per run that can
 * share a texture. Begin sets the target size and viewport, Add queues, and Flush uploads the
 * queue and draws it; a change of texture or a full queue flushes early, the last quads need an
 * explicit Flush. The depth test is left as the caller set it, which lets the same batch serve
 * world sprites and the flat overlay.
 */
#include "engine/render/quad_batch.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"
#include "engine/render/gl_check.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace nest {

namespace {

// Each instance is one quad; the four vertices of its strip are made from gl_VertexID.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 aCorner0;
layout(location = 1) in vec4 aCorner1;
layout(location = 2) in vec4 aCorner2;
layout(location = 3) in vec4 aCorner3;
layout(location = 4) in vec4 aUv;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aClip;
layout(location = 7) in vec4 aHole;
layout(location = 8) in vec4 aParams;
layout(location = 9) in vec4 aFlags;
out vec2 vUv;
out vec2 vLocal;
flat out vec4 vUvRect;
flat out vec4 vColor;
flat out vec4 vClip;
flat out vec4 vHole;
flat out vec4 vParams;
flat out vec4 vFlags;
void main() {
    int i = gl_VertexID;  // strip order: top-left, top-right, bottom-left, bottom-right
    vLocal = vec2(i == 1 || i == 3 ? 1.0 : 0.0, i >= 2 ? 1.0 : 0.0);
    vUv = mix(aUv.xy, aUv.zw, vLocal);
    vUvRect = vec4(min(aUv.xy, aUv.zw), max(aUv.xy, aUv.zw));
    vColor = aColor;
    vClip = aClip;
    vHole = aHole;
    vParams = aParams;
    vFlags = aFlags;
    gl_Position = i == 0 ? aCorner0 : i == 1 ? aCorner1 : i == 2 ? aCorner3 : aCorner2;
}
)";

// Softness blurs a textured quad with 16 samples: at softness 4 they lie 3 and 1 pixels either
// side of the centre, and Sample returns transparent outside the uv rectangle so that neighbouring
// parts of the texture don't bleed in. A plain quad fades inward from its edges instead. A radial
// fill of 0.25, clockwise from start 0, keeps the top right quarter; a fill below 0 or from 1 up
// skips the step. The output is premultiplied, and an additive quad writes alpha 0 so that
// blending keeps all of what lies below.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform float uTargetHeight;
in vec2 vUv;
in vec2 vLocal;
flat in vec4 vUvRect;
flat in vec4 vColor;
flat in vec4 vClip;
flat in vec4 vHole;
flat in vec4 vParams;
flat in vec4 vFlags;
out vec4 oColor;

const float kTau = 6.2831853;

vec4 Sample(vec2 uv) {
    bool inside = all(greaterThanEqual(uv, vUvRect.xy)) && all(lessThanEqual(uv, vUvRect.zw));
    return inside ? texture(uTexture, uv) : vec4(0.0);
}

void main() {
    vec2 pixel = vec2(gl_FragCoord.x, uTargetHeight - gl_FragCoord.y);
    if (pixel.x < vClip.x || pixel.y < vClip.y || pixel.x >= vClip.z || pixel.y >= vClip.w) discard;

    // Derivatives first: they are undefined inside branches that differ between neighbours.
    vec2 uvX = dFdx(vUv);
    vec2 uvY = dFdy(vUv);
    vec2 localPerPixel = max(fwidth(vLocal), vec2(1e-6));
    float softness = vParams.w;

    vec4 texel = vec4(1.0);
    if (vFlags.w > 0.5) {
        if (softness > 0.0) {
            texel = vec4(0.0);
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    vec2 offset = (vec2(x, y) - 1.5) * (softness * 0.5);
                    texel += Sample(vUv + uvX * offset.x + uvY * offset.y);
                }
            texel /= 16.0;
        } else {
            texel = texture(uTexture, vUv);
        }
    }
    if (vFlags.y > 0.5) texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));

    float coverage = 1.0;
    if (softness > 0.0 && vFlags.w < 0.5) {
        vec2 fromEdge = min(vLocal, 1.0 - vLocal) / localPerPixel / softness;
        vec2 ramp = smoothstep(0.0, 1.0, clamp(fromEdge, 0.0, 1.0));
        coverage *= ramp.x * ramp.y;
    }

    float fill = vParams.y;
    if (fill >= 0.0 && fill < 1.0) {
        vec2 p = vLocal - 0.5;
        float turns = atan(p.x, -p.y) / kTau;  // 0 at the top, growing clockwise on screen
        if (turns < 0.0) turns += 1.0;
        float t = vFlags.x > 0.0 ? fract(turns - vParams.z + 1.0) : fract(vParams.z - turns + 1.0);
        float pixelsPerTurn = kTau * length(p) / max(localPerPixel.x, localPerPixel.y);
        coverage *= clamp((fill - t) * pixelsPerTurn + 0.5, 0.0, 1.0) * clamp(t * pixelsPerTurn + 0.5, 0.0, 1.0);
    }

    if (vHole.z > vHole.x) {
        vec2 center = (vHole.xy + vHole.zw) * 0.5;
        vec2 halfSize = (vHole.zw - vHole.xy) * 0.5;
        float radius = min(vParams.x, min(halfSize.x, halfSize.y));
        vec2 q = abs(pixel - center) - halfSize + radius;
        float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        coverage *= clamp(distance + 0.5, 0.0, 1.0);
    }

    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    vec4 color = texel * tint * coverage;
    color.a *= 1.0 - vFlags.z;
    oColor = color;
}
)";

// At 160 bytes an instance, a full queue uploads 655,360 bytes.
constexpr std::size_t kMaxQuadsPerCall = 4096;

}  // namespace

// Leaves flags.z and flags.w alone: SetAdditive owns the first, and Add writes the second.
void QuadInstance::SetStyle(const QuadStyle& style) {
    color = style.color;
    clip = style.clip;
    hole = style.hole;
    params = {style.holeRadius, style.radialFill, style.radialStart, style.softness};
    flags.x = style.radialClockwise ? 1.0f : -1.0f;
    flags.y = style.greyscale ? 1.0f : 0.0f;
}

QuadBatch::QuadBatch() {
    shader_ = std::make_unique<Shader>(kVertexShader, kFragmentShader, "quad");
    targetHeightUniform_ = shader_->Uniform("uTargetHeight");
    shader_->Use();
    // A uniform is set on the program in use, hence Use first; the program keeps the value, so
    // Flush need not repeat it.
    glUniform1i(shader_->Uniform("uTexture"), 0);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Attribute i reads the i-th vec4 of the instance, so uv, after four corners, is location 4 at
    // byte 64. The divisor of 1 advances the data once per quad instead of once per vertex.
    for (GLuint i = 0; i < 10; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(QuadInstance),
                              reinterpret_cast<const void*>(i * sizeof(glm::vec4)));
        glVertexAttribDivisor(i, 1);
    }
    // A field added to QuadInstance needs its own attribute here and in the vertex shader, in the
    // same order.
    static_assert(sizeof(QuadInstance) == 10 * sizeof(glm::vec4));
    glBindVertexArray(0);
    pending_.reserve(1024);
    CheckGl("quad batch");
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::Begin(glm::ivec2 framebufferSize) {
    Begin(framebufferSize, {0, 0, framebufferSize});
}

void QuadBatch::Begin(glm::ivec2 framebufferSize, glm::ivec4 viewport) {
    // Quads still queued are dropped, not drawn, so Flush must come before the next Begin.
    pending_.clear();
    texture_ = nullptr;
    size_ = glm::max(framebufferSize, glm::ivec2(1));
    viewport_ = viewport;
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
}

// Keeps the bare pointer until the flush, so the caller must keep the texture alive that long.
void QuadBatch::Add(const QuadInstance& quad, Texture* texture) {
    // Plain, A, plain, B: A joins the waiting plain quad, and only B forces a flush, of three
    // quads. A plain quad never changes the batch's texture.
    if (texture && texture != texture_) {
        if (texture_) Flush();  // plain quads so far draw with whichever texture comes first
        texture_ = texture;
    }
    pending_.emplace_back(quad).flags.w = texture ? 1.0f : 0.0f;
    // The texture stays set, so later quads carry on with it in the next call.
    if (pending_.size() >= kMaxQuadsPerCall) Flush();
}

void QuadBatch::Add(const DrawQuad& quad) {
    QuadInstance instance;
    const glm::vec2 size(size_);
    for (int i = 0; i < 4; ++i) {
        // Flipping by the framebuffer's height, not the viewport's, matches a viewport counted
        // from the framebuffer's bottom. With both 600 high, a corner at y 0 becomes 600, then 1
        // after the division, and lands at clip y 1, the top edge.
        const glm::vec2 pixel{quad.corners[i].x, size.y - quad.corners[i].y};  // GL counts from the bottom
        const glm::vec2 ndc =
            (pixel - glm::vec2(viewport_.x, viewport_.y)) / glm::vec2(viewport_.z, viewport_.w);
        instance.corners[i] = {ndc * 2.0f - 1.0f, 0.0f, 1.0f};
    }
    instance.uv = quad.uv;
    instance.SetStyle(quad.style);
    Add(instance, quad.texture.get());
}

void QuadBatch::Flush() {
    if (pending_.empty()) return;
    shader_->Use();
    // The full framebuffer height, since gl_FragCoord counts from the framebuffer's bottom
    // whatever the viewport; clip and hole are compared in those pixels.
    glUniform1f(targetHeightUniform_, static_cast<float>(size_.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->GlName() : 0);
    glEnable(GL_BLEND);
    // The shader has already multiplied colour by alpha, so the source factor is one.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A mirrored quad winds the other way and would vanish with culling on.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Fresh storage on each flush spares the driver from waiting for an earlier draw that still
    // reads the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(QuadInstance)),
                 pending_.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(pending_.size()));
    glBindVertexArray(0);
    ++drawCalls_;
    pending_.clear();
    CheckGl("quad batch flush");
}

int QuadBatch::TakeDrawCalls() {
    const int calls = drawCalls_;
    drawCalls_ = 0;
    return calls;
}

}  // namespace nest
