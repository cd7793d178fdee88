/*
 * Draws a frame's meshes lit by sun, sky and ground, and lays contact shadows under them. When
 * CanKeep refuses, Draw renders the shadow map, the lit meshes and the contact patches straight
 * into the camera's framebuffer. Otherwise SortByMotion splits off the moving meshes, the still
 * ones are redrawn into a kept picture only when the picture's size, its key or the shadow map
 * changed, and that picture is copied in before the moving ones are drawn on top. The shadow map
 * has to be rendered before DrawLit, which reads its texture and matrix.
 */
#include "engine/render/mesh_pass.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl_check.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shadow_map.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"

namespace nest {

namespace {

// The attribute locations must match those set up in Mesh::Draw. The normal goes on without being
// normalised, since interpolation would shorten it again; the fragment shader does that.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlow;
layout(location = 4) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out float vGlow;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vGlow = aGlow;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Adds light in linear colour: vertex paint and uEmissive arrive as sRGB and are decoded here,
// while uSun, uSky and uGround arrive already linear and scaled by their intensity. uBaseColor
// multiplies the decoded paint as it is. With a wrap of 0.45, a face at right angles to the sun
// gets 0.45 / 1.45, about 0.31 of its light, and the light ends where `facing` is -0.45. The tone
// curve leaves values up to 0.8 alone and brings 1.0 to about 0.93.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in float vGlow;
in vec2 vUv;
uniform vec3 uToSun;
uniform vec3 uSun;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uCamera;
uniform float uWrap;
uniform float uRim;
uniform float uExposure;
uniform vec4 uBaseColor;
uniform vec3 uEmissive;
uniform float uShininess;
uniform float uSpecular;
uniform sampler2D uBaseMap;
uniform bool uHasBaseMap;
uniform vec4 uBaseMapRect;
uniform sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform float uShadowSoftness;
uniform float uNormalOffset;
uniform float uDepthBias;
out vec4 fragColor;

// Soft shadow: four hardware-filtered depth tests (each already blends the four texels around
// it) spread across the soft edge on a square turned a little at every pixel, so that the steps
// between them blend into a smooth penumbra. Each test follows the plane of the receiving
// surface, so a wide edge does not shadow the surface itself.
float Shadow(vec3 normal, float facing) {
    vec3 offset = normal * uNormalOffset * (1.5 - facing);
    vec4 p = uWorldToShadow * vec4(vWorld + offset, 1.0);
    vec3 dx = dFdx(p.xyz);
    vec3 dy = dFdy(p.xyz);
    float det = dx.x * dy.y - dx.y * dy.x;
    vec2 slope = abs(det) > 1e-14 ? vec2(dx.z * dy.y - dy.z * dx.y, dx.x * dy.z - dy.x * dx.z) / det : vec2(0.0);
    slope = clamp(slope, -1.0, 1.0);
    vec2 edge = abs(p.xy - 0.5) * 2.0;
    float outside = smoothstep(0.9, 1.0, max(edge.x, edge.y));
    if (outside >= 1.0 || p.z >= 1.0) return 1.0;
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    float turn = noise * 1.5707963;
    vec2 a = vec2(cos(turn), sin(turn)) * (uShadowSoftness * 0.5);
    vec2 b = vec2(-a.y, a.x);
    float depth = p.z - uDepthBias;
    float lit = texture(uShadowMap, vec3(p.xy + a, depth + dot(slope, a)));
    lit += texture(uShadowMap, vec3(p.xy - a, depth - dot(slope, a)));
    lit += texture(uShadowMap, vec3(p.xy + b, depth + dot(slope, b)));
    lit += texture(uShadowMap, vec3(p.xy - b, depth - dot(slope, b)));
    return mix(lit * 0.25, 1.0, outside);
}

vec3 ToLinear(vec3 c) { return pow(c, vec3(2.2)); }

// The material's picture (premultiplied) laid over the vertex colour inside uv 0..1.
vec3 Paint(vec3 color) {
    if (!uHasBaseMap) return color;
    vec2 inside = step(vec2(0.0), vUv) * step(vUv, vec2(1.0));
    vec4 picture = texture(uBaseMap, mix(uBaseMapRect.xy, uBaseMapRect.zw, clamp(vUv, 0.0, 1.0)));
    picture *= inside.x * inside.y;
    return color * (1.0 - picture.a) + picture.rgb;
}

// Keeps colours as painted up to a knee and rolls the brightest off gently instead of clipping.
vec3 ToneMap(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 albedo = ToLinear(Paint(vColor.rgb)) * uBaseColor.rgb;
    float occlusion = vColor.a;
    vec3 toEye = normalize(uCamera - vWorld);

    float facing = dot(n, uToSun);
    float wrapped = clamp((facing + uWrap) / (1.0 + uWrap), 0.0, 1.0);
    // Faces turned from the sun take only the wrapped light and no shadow, so the soft terminator
    // does not meet the shadow's own edge in a dark seam.
    float shadow = mix(1.0, Shadow(n, max(facing, 0.0)), smoothstep(0.0, 0.2, facing));
    float direct = wrapped * shadow;

    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5) * mix(occlusion, 1.0, 0.15) * occlusion;
    vec3 halfway = normalize(uToSun + toEye);
    float highlight = uSpecular * pow(max(dot(n, halfway), 0.0), uShininess) * shadow * step(0.0, facing);
    float rim = uRim * pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * occlusion;

    vec3 color = albedo * (ambient + uSun * direct) + uSun * highlight + uSky * rim * (0.4 + 0.6 * albedo);
    color += ToLinear(uEmissive) + albedo * vGlow * 1.6;
    color = ToneMap(color * uExposure);
    fragColor = vec4(pow(color, vec3(1.0 / 2.2)), 1.0);
}
)";

// Scales a quad by the patch's half size, so it expects corners at -1 and 1 in x and z. The patch
// is placed in the mesh's space and turns with its model matrix; vLocal is the distance from the
// patch's centre, from which the fragment shader finds the outline.
constexpr const char* kContactVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 uArea;  // centre x, z and half size x, z of the patch, in the mesh's space
uniform float uFloor;
out vec2 vLocal;
void main() {
    vLocal = aPosition.xz * uArea.zw;
    gl_Position = uViewProjection * uModel * vec4(uArea.x + vLocal.x, uFloor, uArea.y + vLocal.y, 1.0);
}
)";

// Multiplies what is below by a warm shade that fades out from the footprint's rounded outline.
constexpr const char* kContactFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
uniform vec2 uFootprint;  // half size
uniform float uReach;
uniform float uStrength;
out vec4 fragColor;
void main() {
    float corner = min(min(uFootprint.x, uFootprint.y), uReach);
    vec2 q = abs(vLocal) - (uFootprint - corner);
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - corner;
    float shade = uStrength * (1.0 - smoothstep(-uReach * 0.6, uReach, outside));
    fragColor = vec4(mix(vec3(1.0), vec3(0.62, 0.52, 0.5), shade), 1.0);
}
)";

// How far a contact shadow spreads beyond its footprint, in metres.
constexpr float kContactReach = 0.12f;

// Decodes with a power of 2.2 to match the shader's ToLinear, so 0.5 becomes about 0.22. Negative
// values are raised to 0 first, since pow has no result for them.
glm::vec3 Linear(glm::vec3 srgb) {
    return glm::pow(glm::max(srgb, glm::vec3(0.0f)), glm::vec3(2.2f));
}

}  // namespace

// Filled by position in the constructor: the fields must stay in the order of the list there, and
// as all are ints the compiler would not notice a swap.
struct MeshPass::ContactUniforms {
    int model, viewProjection, area, floor, footprint, reach, strength;
};

// Filled by position like ContactUniforms, so a new uniform goes into the same place here and in
// the constructor's list.
struct MeshPass::Uniforms {
    int model, normalMatrix, viewProjection;
    int toSun, sun, sky, ground, camera, wrap, rim, exposure;
    int baseColor, emissive, shininess, specular;
    int baseMap, hasBaseMap, baseMapRect;
    int shadowMap, worldToShadow, shadowSoftness, normalOffset, depthBias;
};

MeshPass::MeshPass()
    : shader_(std::make_unique<Shader>(kVertex, kFragment, "lit mesh")),
      shadows_(std::make_unique<ShadowMap>()),
      contactShader_(std::make_unique<Shader>(kContactVertex, kContactFragment, "contact shadow")),
      contactQuad_(std::make_unique<Mesh>(shapes::Plane({2.0f, 2.0f}))),
      uniforms_(std::make_unique<Uniforms>()),
      contactUniforms_(std::make_unique<ContactUniforms>()) {
    const Shader& s = *shader_;
    *uniforms_ = {s.Uniform("uModel"),        s.Uniform("uNormalMatrix"),  s.Uniform("uViewProjection"),
                  s.Uniform("uToSun"),        s.Uniform("uSun"),           s.Uniform("uSky"),
                  s.Uniform("uGround"),       s.Uniform("uCamera"),        s.Uniform("uWrap"),
                  s.Uniform("uRim"),          s.Uniform("uExposure"),      s.Uniform("uBaseColor"),
                  s.Uniform("uEmissive"),     s.Uniform("uShininess"),     s.Uniform("uSpecular"),
                  s.Uniform("uBaseMap"),      s.Uniform("uHasBaseMap"),    s.Uniform("uBaseMapRect"),
                  s.Uniform("uShadowMap"),    s.Uniform("uWorldToShadow"), s.Uniform("uShadowSoftness"),
                  s.Uniform("uNormalOffset"), s.Uniform("uDepthBias")};
    const Shader& c = *contactShader_;
    *contactUniforms_ = {c.Uniform("uModel"),   c.Uniform("uViewProjection"), c.Uniform("uArea"),
                         c.Uniform("uFloor"),   c.Uniform("uFootprint"),      c.Uniform("uReach"),
                         c.Uniform("uStrength")};
}

// Defined here, where Uniforms and ContactUniforms are complete types, as deleting them through
// unique_ptr requires.
MeshPass::~MeshPass() = default;

// Finds where the line of sight meets the plane y = 0, or takes a point `shadowDistance` ahead
// when the view is nearly level, looks up, or meets the plane too far off. From a height of 2 with
// forward.y at -0.5 the plane is 4 metres along; with a shadow distance of 8, anything below 48 is
// accepted.
glm::vec3 MeshPass::ShadowFocus(const CameraView& view, float shadowDistance) {
    const glm::vec3 forward = glm::normalize(view.forward);
    if (forward.y < -0.05f) {
        const float along = -view.position.y / forward.y;
        if (along > 0.0f && along < 6.0f * shadowDistance) return view.position + forward * along;
    }
    return view.position + forward * shadowDistance;
}

void MeshPass::Draw(std::span<const MeshDraw> draws, const Lighting& lighting, const CameraView& view,
                    std::optional<glm::vec3> shadowFocus) {
    // The light arrives as a plain struct whose field may have been set directly, so the lower
    // limit is applied here too. It also keeps the division in DrawLit away from zero.
    const float distance = std::max(lighting.shadowDistance, 0.5f);
    const glm::vec3 focus = shadowFocus.value_or(ShadowFocus(view, distance));
    const glm::mat4 viewProjection = view.projection * view.view;
    // Draws without a mesh are dropped while `still` is filled, because MakeKey and DrawLit use
    // the pointer unchecked.
    std::vector<MeshDraw> still, moving;
    for (const MeshDraw& draw : draws)
        if (draw.mesh) still.push_back(draw);

    // CanKeep asks GL about the bound framebuffer, so the camera's has to be bound before it is
    // called.
    glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
    if (!CanKeep(view)) {
        shadows_->Render(still, lighting.sunDirection, focus, distance);
        // Framebuffer and viewport are set again after the shadow pass instead of being relied on.
        glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
        glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
        DrawLit(still, lighting, view, distance);
        DrawContactShadows(still, viewProjection);
        CheckGl("MeshPass::Draw");
        return;
    }

    // Moving meshes are drawn over the kept picture every frame; they cast no sun shadow there
    // (their contact shadows seat them), so that the picture and the shadow map stay as they are.
    SortByMotion(still, moving);
    // Read before Render, so that the comparison below tells whether this call redrew the shadow
    // map. If it did, the shadows in the kept picture are out of date.
    const int shadowRedraws = shadows_->Redraws();
    shadows_->Render(still, lighting.sunDirection, focus, distance);
    PictureKey key = MakeKey(still, lighting, view, shadows_->Redraws());
    const glm::ivec4 r = view.viewport;
    // An unchanged key means the same view, light, meshes, places and materials, so the picture
    // can be shown again without drawing a single still mesh.
    if (!picture_ || picture_->Size() != view.framebufferSize || shadows_->Redraws() != shadowRedraws ||
        !(key == pictureKey_)) {
        if (!picture_ || picture_->Size() != view.framebufferSize)
            picture_ = std::make_unique<RenderTarget>(view.framebufferSize);
        // The camera's clear is the picture's background.
        const unsigned kept = picture_->BindForDrawing();
        // Changes only the source of the copy; the picture stays bound as its destination. The key
        // does not cover the background, so a new one enters the picture only when something else
        // causes a redraw.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, view.framebuffer);
        glBlitFramebuffer(r.x, r.y, r.x + r.z, r.y + r.w, r.x, r.y, r.x + r.z, r.y + r.w,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
        // Binds the picture for both reading and drawing again, ready for the lit pass.
        glBindFramebuffer(GL_FRAMEBUFFER, kept);
        glViewport(r.x, r.y, r.z, r.w);
        DrawLit(still, lighting, view, distance);
        DrawContactShadows(still, viewProjection);
        pictureKey_ = std::move(key);
        ++pictureRedraws_;
    }
    // Now the copy runs the other way, from the picture to the camera's framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_->BindForDrawing());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, view.framebuffer);
    // Depth is copied along with colour so that the moving meshes drawn next are hidden behind
    // still ones in front of them. GL ES requires matching depth and stencil formats on both sides
    // for this, and GL_NEAREST filtering.
    glBlitFramebuffer(r.x, r.y, r.x + r.z, r.y + r.w, r.x, r.y, r.x + r.z, r.y + r.w,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
    glViewport(r.x, r.y, r.z, r.w);
    // Moving meshes still receive the shadows of the still ones, because DrawLit reads the same
    // shadow map.
    if (!moving.empty()) {
        DrawLit(moving, lighting, view, distance);
        DrawContactShadows(moving, viewProjection);
    }
    CheckGl("MeshPass::Draw");
}

bool MeshPass::CanKeep(const CameraView& view) {
    // Only a camera that clears its part of a single-sampled picture: the kept picture is its
    // whole content, and it can be copied back in.
    if (!view.camera || view.camera->target || !view.camera->clearColor || !view.camera->clearDepth ||
        view.framebuffer == 0)
        return false;
    GLint samples = 0;
    // Answers for the framebuffer bound at the moment. Multisampled ones are refused because GL ES
    // cannot blit into them.
    glGetIntegerv(GL_SAMPLES, &samples);
    return samples <= 1;
}

// Moves draws whose model matrix changed lately from `still` to `moving`. A change sets the
// track's `settle` to kSettleRenders and each unchanged render takes one off, so a mesh that stops
// and starts does not force a picture redraw each time. Were the constant 3, a mesh would count as
// moving in the render of its last change and in the next two. Draws without a source are treated
// as still.
void MeshPass::SortByMotion(std::vector<MeshDraw>& still, std::vector<MeshDraw>& moving) {
    ++renders_;
    std::vector<MeshDraw> stays;
    for (const MeshDraw& draw : still) {
        bool moved = false;
        if (draw.source) {
            // A source seen for the first time starts with `settle` at 0 and counts as still, so a
            // new scene goes straight into the picture. Draws sharing a source share this track
            // and should have the same matrix, or they keep resetting it.
            auto [found, added] = tracks_.try_emplace(draw.source, Track{draw.model, 0, renders_});
            Track& track = found->second;
            if (!added && track.model != draw.model) {
                track.model = draw.model;
                track.settle = kSettleRenders;
            } else if (track.settle > 0) {
                --track.settle;
            }
            track.seen = renders_;
            moved = track.settle > 0;
        }
        (moved ? moving : stays).push_back(draw);
    }
    // Forgets sources that were not drawn this time. The map stays small, and a new object at a
    // reused address is not measured against an old matrix once a render has passed without it.
    std::erase_if(tracks_, [this](const auto& entry) { return entry.second.seen != renders_; });
    still = std::move(stays);
}

// Gathers what the kept picture is drawn from, in a form that can be compared with the previous
// one. The order of the draws counts too.
MeshPass::PictureKey MeshPass::MakeKey(const std::vector<MeshDraw>& still, const Lighting& lighting,
                                       const CameraView& view, int shadowRedraws) {
    // The direction and three colours make 12 floats and the single values 7. A field added to
    // Lighting stops the build here until both the key and this count include it.
    static_assert(sizeof(Lighting) == 19 * sizeof(float), "every field of the light belongs in the key");
    PictureKey key;
    key.viewProjection = view.projection * view.view;
    key.camera = view.position;
    key.viewport = view.viewport;
    // The seven single values are packed into vectors together with the shadow map's redraw count;
    // the last 0 only fills up the space.
    key.lighting = {lighting.sunDirection,
                    lighting.sunColor,
                    lighting.skyColor,
                    lighting.groundColor,
                    glm::vec3(lighting.sunIntensity, lighting.ambientIntensity, lighting.shadowDistance),
                    glm::vec3(lighting.shadowSoftness, lighting.wrap, lighting.rim),
                    glm::vec3(lighting.exposure, static_cast<float>(shadowRedraws), 0.0f)};
    const Material fallback;
    for (const MeshDraw& draw : still) {
        const Material& m = draw.material ? *draw.material : fallback;
        // The version stands for all of the mesh's vertices and indices, which keeps the
        // comparison cheap. The texture is identified by its address.
        key.draws.push_back({draw.mesh, draw.mesh->Version(), draw.model, m.baseColor,
                             glm::vec4(m.emissive, m.shininess), m.baseMapRect, m.baseMap.get(),
                             glm::vec2(m.specular, draw.contactShadow)});
    }
    return key;
}

// Sets the state and light shared by all meshes once, then the values that differ for each. The
// caller must have bound the framebuffer, set the viewport and rendered the shadow map. Depth
// testing and depth writing are left on, which DrawContactShadows builds upon.
void MeshPass::DrawLit(const std::vector<MeshDraw>& draws, const Lighting& lighting, const CameraView& view,
                       float distance) {
    const glm::mat4 viewProjection = view.projection * view.view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Meshes are closed and wind outwards, so the faces turned away are always hidden behind
    // nearer ones: skipping them halves the triangles the rasteriser fills.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    const Uniforms& u = *uniforms_;
    shader_->Use();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The shader wants the direction towards the sun, so it is turned round. It must not be zero,
    // as that cannot be normalised.
    glUniform3fv(u.toSun, 1, glm::value_ptr(-glm::normalize(lighting.sunDirection)));
    glUniform3fv(u.sun, 1, glm::value_ptr(Linear(lighting.sunColor) * lighting.sunIntensity));
    glUniform3fv(u.sky, 1, glm::value_ptr(Linear(lighting.skyColor) * lighting.ambientIntensity));
    glUniform3fv(u.ground, 1, glm::value_ptr(Linear(lighting.groundColor) * lighting.ambientIntensity));
    glUniform3fv(u.camera, 1, glm::value_ptr(view.position));
    glUniform1f(u.wrap, lighting.wrap);
    glUniform1f(u.rim, lighting.rim);
    glUniform1f(u.exposure, lighting.exposure);
    glUniformMatrix4fv(u.worldToShadow, 1, GL_FALSE, glm::value_ptr(shadows_->WorldToShadow()));
    // Turns metres into shadow map coordinates, taking the map as 2 * distance wide: 0.035 metres
    // at a distance of 8 become 0.035 / 16, about 0.0022.
    glUniform1f(u.shadowSoftness, lighting.shadowSoftness / (2.0f * distance));
    // Moves the shadow lookup off the surface so that it does not shade itself. The shader
    // multiplies this by 1.5 - facing, giving 0.75 texels where the sun strikes squarely and 2.25
    // where it grazes.
    glUniform1f(u.normalOffset, shadows_->TexelWorldSize() * 1.5f);
    glUniform1f(u.depthBias, shadows_->DepthBias());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows_->DepthTexture());
    glUniform1i(u.shadowMap, 0);
    // Set even if no mesh has a picture: GL refuses to draw when samplers of different types point
    // at the same unit, and the shadow map has unit 0.
    glUniform1i(u.baseMap, 1);

    const Material fallback;
    for (const MeshDraw& draw : draws) {
        const Material& m = draw.material ? *draw.material : fallback;
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(draw.model));
        // A mirroring transform turns the winding round.
        glFrontFace(glm::determinant(glm::mat3(draw.model)) < 0.0f ? GL_CW : GL_CCW);
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.model)));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4fv(u.baseColor, 1, glm::value_ptr(m.baseColor));
        glUniform3fv(u.emissive, 1, glm::value_ptr(m.emissive));
        // An exponent of 0 would turn the highlight into an even sheen over the whole sunlit side,
        // so 1 is the lowest.
        glUniform1f(u.shininess, std::max(m.shininess, 1.0f));
        glUniform1f(u.specular, m.specular);
        glUniform1i(u.hasBaseMap, m.baseMap ? 1 : 0);
        if (m.baseMap) {
            glUniform4fv(u.baseMapRect, 1, glm::value_ptr(m.baseMapRect));
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, m.baseMap->GlName());
            glActiveTexture(GL_TEXTURE0);
        }
        draw.mesh->Draw();
    }
    glFrontFace(GL_CCW);
    // The contact patches drawn next rely on this: their quad is not flipped for mirrored models
    // and would vanish with culling on.
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    CheckGl("MeshPass::DrawLit");
}

// Lays a soft dark patch at the bottom of each mesh's box. It multiplies the colours already in
// the framebuffer, so it has to follow DrawLit. GL state is changed at the first mesh that needs a
// patch and put back only in that case.
void MeshPass::DrawContactShadows(const std::vector<MeshDraw>& draws, const glm::mat4& viewProjection) {
    const ContactUniforms& u = *contactUniforms_;
    bool started = false;
    for (const MeshDraw& draw : draws) {
        // An empty mesh has a box with min above max, hence no footprint to draw.
        if (!draw.mesh || draw.contactShadow <= 0.0f || draw.mesh->Vertices().empty()) continue;
        if (!started) {
            contactShader_->Use();
            glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniform1f(u.reach, kContactReach);
            glEnable(GL_BLEND);
            // Multiplies the colour below by the patch's colour, so white changes nothing and
            // overlapping patches give the same result in either order. At the centre of a large
            // footprint a strength of 0.5 multiplies by (0.81, 0.76, 0.75).
            glBlendFunc(GL_ZERO, GL_SRC_COLOR);
            // Patches are tested against depth but do not write it, so overlapping ones do not cut
            // pieces out of each other.
            glDepthMask(GL_FALSE);
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Pulls the patch towards the viewer in depth, so that together with the small lift in
            // uFloor it shows on a floor at the mesh's base instead of flickering with it.
            glPolygonOffset(-1.0f, -4.0f);
            started = true;
        }
        const MeshBounds& b = draw.mesh->Bounds();
        const glm::vec2 half(b.Size().x * 0.5f, b.Size().z * 0.5f);
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(draw.model));
        // The patch is wider than the footprint by the reach on each side, leaving room for the
        // shade to fade to nothing. A footprint of 1 by 0.6 has half sizes 0.5 and 0.3, and its
        // patch 0.62 and 0.42.
        glUniform4f(u.area, b.Center().x, b.Center().z, half.x + kContactReach, half.y + kContactReach);
        glUniform1f(u.floor, b.min.y + 0.002f);
        glUniform2f(u.footprint, half.x, half.y);
        // Above 1 the mix would run past the shade colour and darken further.
        glUniform1f(u.strength, std::min(draw.contactShadow, 1.0f));
        contactQuad_->Draw();
    }
    if (!started) return;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace nest
