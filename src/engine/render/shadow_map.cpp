/*
 * Renders casters into a depth texture from the sun's side and keeps the matrix that maps world
 * positions into it. Render first fits a square around the focus, then builds a key of the casters
 * and compares it with the last one drawn; DrawCasters runs only on a difference. The matrices,
 * texel size and bias are refreshed before that comparison, so they are current even when nothing
 * is drawn.
 */
#include "engine/render/shadow_map.h"

#include <cmath>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl_check.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace nest {

namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLight;
void main() { gl_Position = uLight * uModel * vec4(aPosition, 1.0); }
)";

// Writes no colour, as the target has only a depth attachment; the rasteriser supplies the depth.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

unsigned MakeDepthTarget(unsigned& texture) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, ShadowMap::kSize, ShadowMap::kSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a compared texture blends four depth tests: a first, cheap softening.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the result of comparing a reference depth with the stored one, 1 where
    // the reference is less or equal, instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    unsigned framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // Without a colour attachment, drawing to and reading from colour buffers is switched off
    // explicitly.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) throw std::logic_error("shadow map framebuffer is incomplete");
    return framebuffer;
}

}  // namespace

ShadowMap::ShadowMap() : shader_(std::make_unique<Shader>(kVertex, kFragment, "shadow depth")) {
    modelUniform_ = shader_->Uniform("uModel");
    lightUniform_ = shader_->Uniform("uLight");
    framebuffer_ = MakeDepthTarget(depth_);
    CheckGl("ShadowMap");
}

// Needs the context that made the names to be current; the shader's program goes afterwards, with
// its unique_ptr.
ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

void ShadowMap::Render(std::span<const MeshDraw> draws, glm::vec3 sunDirection, glm::vec3 focus,
                       float distance) {
    const glm::vec3 dir = glm::normalize(sunDirection);
    // lookAt breaks down when up is parallel to the view direction, so a sun within about 8
    // degrees of the vertical (cosine above 0.99) takes z as up.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Moving the square by whole texels only keeps shadow edges from crawling as the camera pans.
    texelWorldSize_ = 2.0f * distance / kSize;
    const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), dir, up);
    glm::vec3 local = glm::vec3(turn * glm::vec4(focus, 1.0f));
    // With distance 10 a texel is 20 / 1024 = 0.0195, so a local x of 0.05 falls to 2 texels,
    // 0.039. The z is left unsnapped: moving the focus along the sun's direction still changes the
    // matrix and causes a redraw.
    local.x = std::floor(local.x / texelWorldSize_) * texelWorldSize_;
    local.y = std::floor(local.y / texelWorldSize_) * texelWorldSize_;
    const glm::vec3 center = glm::vec3(glm::inverse(turn) * glm::vec4(local, 1.0f));
    // Casters well behind the square still throw shadows into it.
    const float back = 3.0f * distance + 20.0f;
    const glm::mat4 view = glm::lookAt(center - dir * back, center, up);
    // For distance 10 the eye stands 50 behind the centre and the range reaches 70, which is 20
    // past it. The bias divides two texels by that range, 0.039 / 70 = 0.00056, to express them in
    // 0..1 depth.
    const float depthRange = back + 2.0f * distance;
    const glm::mat4 projection = glm::ortho(-distance, distance, -distance, distance, 0.05f, depthRange);
    depthBias_ = 2.0f * texelWorldSize_ / depthRange;
    lightMatrix_ = projection * view;
    // Clip coordinates run from -1 to 1; halving and then adding 0.5 takes -1 to 0 and 1 to 1.
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    worldToShadow_ = toTexture * lightMatrix_;

    std::vector<const MeshDraw*> casters;
    std::vector<Caster> key;
    for (const MeshDraw& draw : draws) {
        if (!draw.castShadows || !draw.mesh) continue;
        casters.push_back(&draw);
        // The version tells apart two states of a mesh at the same address. The kept pointers are
        // only compared, not followed.
        key.push_back({draw.mesh, draw.mesh->Version(), draw.model});
    }
    // The comparison is exact and ordered, so the same casters in another order are drawn again.
    // Returning here leaves the GL state as it was.
    if (valid_ && drawnLight_ == lightMatrix_ && key == drawn_) return;
    DrawCasters(casters);
    drawn_ = std::move(key);
    drawnLight_ = lightMatrix_;
    valid_ = true;
    ++redraws_;
}

void ShadowMap::DrawCasters(const std::vector<const MeshDraw*>& casters) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSize, kSize);
    // A scissor left on would limit the clear, and a depth mask left off would block it. These
    // settings are not restored: framebuffer, viewport, blending and culling stay as set here for
    // whoever draws next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Slope-scaled offset keeps lit faces from shadowing themselves (acne) while a small constant
    // keeps contact shadows attached to their casters.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 2.0f);
    shader_->Use();
    glUniformMatrix4fv(lightUniform_, 1, GL_FALSE, glm::value_ptr(lightMatrix_));
    for (const MeshDraw* draw : casters) {
        glUniformMatrix4fv(modelUniform_, 1, GL_FALSE, glm::value_ptr(draw->model));
        draw->mesh->Draw();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    CheckGl("ShadowMap::Render");
}

}  // namespace nest
