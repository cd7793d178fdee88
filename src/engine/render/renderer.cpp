/*
 * Puts a frame together: clear, passes' BeginFrame, cameras by depth, then the overlay through the
 * same quad batch. With a window, cameras and overlay draw straight into it. Without one, cameras
 * draw into scene_, FinishScene carries that into frame_, and the overlay goes on top there, so
 * text and interface stay unsmoothed. A non-null frame_ is the test for the windowless case
 * throughout. State left by one step can reach the next, so framebuffer, viewport, scissor and
 * depth mask are set again where they matter.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/gl_check.h"
#include "engine/render/quad_batch.h"
#include "engine/render/render_target.h"
#include "engine/render/world_renderer.h"

namespace nest {

namespace {

/// The loaded scenes, the persistent one first.
std::vector<Scene*> LoadedScenes(App& app) {
    std::vector<Scene*> scenes{&app.GetScenes().Persistent()};
    if (Scene* current = app.GetScenes().Current()) scenes.push_back(current);
    return scenes;
}

bool Sees(unsigned mask, const Object& object) {
    // The range check comes first because shifting a 32-bit mask by a negative amount or by 32 and
    // more is undefined. A mask of 5 sees layers 0 and 2.
    return object.layer >= 0 && object.layer < 32 && ((mask >> object.layer) & 1u) != 0;
}

/// The state render passes start from, and the quads need again after them.
void SetWorldState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

Bitmap ReadFramebuffer(unsigned framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The window's picture is read from the back buffer, so it must be read before the buffers are
    // swapped.
    if (framebuffer == 0) glReadBuffer(GL_BACK);
    Bitmap image(size.x, size.y);
    std::vector<std::uint8_t> rows(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    CheckGl("read pixels");
    // GL reads bottom row first and premultiplied; an image is top row first and straight.
    const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* from = rows.data() + (size.y - 1 - y) * stride;
        std::uint8_t* to = image.pixels.data() + y * stride;
        for (std::size_t i = 0; i < stride; i += 4) {
            const unsigned a = from[i + 3];
            // Divides alpha back out with rounding: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. Additive quads can leave colour above alpha, hence the cap at 255; alpha 0
            // gives black and avoids dividing by zero.
            for (int c = 0; c < 3; ++c)
                to[i + c] =
                    a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (from[i + c] * 255u + a / 2) / a));
            to[i + 3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

}  // namespace

Renderer::Renderer(Platform& platform) : platform_(platform), batch_(std::make_unique<QuadBatch>()) {
    if (!platform.HasWindow()) {
        // A software GPU shades every sample of a multisampled picture: the scene is drawn with one
        // sample and its edges smoothed afterwards, before the sharp overlay goes on top.
        scene_ = std::make_unique<RenderTarget>(platform.Size());
        frame_ = std::make_unique<RenderTarget>(platform.Size());
        smoothing_ = std::make_unique<EdgeSmoothing>();
    }
}

Renderer::~Renderer() = default;

void Renderer::AddPass(std::shared_ptr<RenderPass> pass) {
    passes_.push_back(std::move(pass));
}

void Renderer::RemovePass(const RenderPass& pass) {
    // Passes are matched by address, so one that was never added changes nothing.
    std::erase_if(passes_, [&pass](const auto& p) { return p.get() == &pass; });
}

unsigned Renderer::FrameFramebuffer() const {
    if (scene_) return scene_->BindForDrawing();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
}

void Renderer::BeginFrameTarget() {
    if (frame_) {
        scene_->Resize(platform_.Size());
        frame_->Resize(platform_.Size());
    }
    FrameFramebuffer();
}

void Renderer::FinishScene() {
    if (!frame_) return;
    const unsigned framebuffer = frame_->BindForDrawing();
    // Holds just what passes report through CountDrawCall, as the batch counts its own calls. A
    // pass that draws without reporting gets the plain copy, with no smoothing.
    if (drawCalls_ > 0) {
        smoothing_->Apply(scene_->ColorTexture()->GlName(), frame_->Size());
        return;
    }
    // Sprites alone have soft edges of their own: a copy is enough.
    const glm::ivec2 size = frame_->Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_->ResolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The overlay is drawn next and expects frame_ to be bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void Renderer::RenderFrame(App& app, const DrawList& overlay) {
    const glm::ivec2 size = glm::max(platform_.Size(), glm::ivec2(1));
    BeginFrameTarget();
    // glClear obeys both the scissor and the depth mask, so leftovers of either would leave part
    // of the old frame standing.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    // Premultiplied, like all colour in the framebuffer.
    glClearColor(clearColor.r * clearColor.a, clearColor.g * clearColor.a, clearColor.b * clearColor.a,
                 clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // Walks a copy, so a pass may add or remove passes meanwhile; the shared pointers keep a
    // removed one alive until the loop ends.
    for (const auto& pass : std::vector(passes_)) pass->BeginFrame(app);

    std::vector<Camera*> cameras;
    for (Scene* scene : LoadedScenes(app))
        for (Camera* camera : scene->FindObjectsOfType<Camera>())
            if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    // Lower depth draws first and ends up underneath; equal depths keep the order in which the
    // scenes list them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) DrawCamera(app, *camera, size);

    FinishScene();
    // A camera with its own target, or a pass's BeginFrame, may have left another framebuffer
    // bound.
    if (!frame_) FrameFramebuffer();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    batch_->Begin(size);
    for (const DrawQuad& quad : overlay.Quads()) batch_->Add(quad);
    batch_->Flush();
    if (frame_) frame_->Resolve();
    CheckGl("frame");

    lastDrawCalls_ = drawCalls_ + batch_->TakeDrawCalls();
    // Reset only here, after FinishScene has looked at it.
    drawCalls_ = 0;
}

// Does not clear the frame or fit it to the platform's size, as RenderFrame does; the camera's own
// clear settings decide what remains.
void Renderer::RenderCamera(App& app, Camera& camera) {
    DrawCamera(app, camera, glm::max(platform_.Size(), glm::ivec2(1)));
    if (!camera.target) FinishScene();
}

void Renderer::DrawCamera(App& app, Camera& camera, glm::ivec2 screenSize) {
    const glm::ivec2 pictureSize = camera.target ? camera.target->Size() : screenSize;
    auto bind = [&] { return camera.target ? camera.target->BindForDrawing() : FrameFramebuffer(); };

    CameraView view;
    view.camera = &camera;
    view.framebuffer = bind();
    view.framebufferSize = pictureSize;
    view.viewport = camera.PixelRect(pictureSize);
    view.view = camera.ViewMatrix();
    // The aspect comes from the camera's viewport, not the whole picture: 800 by 400 pixels gives
    // 2.
    view.projection = camera.ProjectionMatrix(static_cast<float>(view.viewport.z) / view.viewport.w);
    view.viewProjection = view.projection * view.view;
    view.position = camera.GetTransform().Position();
    view.forward = camera.Forward();
    view.cullingMask = camera.cullingMask;

    glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    // The viewport does not limit glClear, so the scissor keeps a camera that covers part of the
    // picture from wiping the rest.
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    GLbitfield clear = 0;
    if (camera.clearColor) {
        const glm::vec4 c = camera.backgroundColor;
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearDepth) clear |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);

    for (const auto& pass : std::vector(passes_)) {
        SetWorldState();
        pass->Draw(app, view);
        // The pass may have bound a shadow map or another viewport, and the next pass and the
        // sprites rely on these.
        bind();
        glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    }

    struct Entry {
        WorldRenderer* renderer;
        // Measured along the view direction, not straight to the camera, so sprites on a plane
        // facing the camera tie.
        float distance;
    };
    std::vector<Entry> entries;
    for (Scene* scene : LoadedScenes(app))
        for (WorldRenderer* renderer : scene->FindObjectsOfType<WorldRenderer>())
            if (renderer->Enabled() && Sees(camera.cullingMask, renderer->GetObject()))
                entries.push_back({renderer, glm::dot(renderer->SortPoint() - view.position, view.forward)});
    // Layer decides first, then order, then the farthest goes first so that nearer ones blend over
    // it. A layer 0 sprite at distance 2 is therefore drawn before a layer 1 sprite at distance 9.
    // Full ties keep scene order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingLayer != b.renderer->sortingLayer)
            return a.renderer->sortingLayer < b.renderer->sortingLayer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });

    SetWorldState();
    // With depth writes on, the transparent corners of one sprite would cut holes in those drawn
    // after it.
    glDepthMask(GL_FALSE);
    batch_->Begin(pictureSize, view.viewport);
    for (const Entry& entry : entries) entry.renderer->DrawQuads(*batch_, view);
    // Queued quads draw with the GL state of this moment, so they must go out before the depth
    // settings change below.
    batch_->Flush();
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    if (camera.target) camera.target->Resolve();
    CheckGl("camera");
}

Bitmap Renderer::ReadPixels() {
    // Without a frame_, framebuffer 0 is the window.
    if (!frame_) return ReadFramebuffer(0, glm::max(platform_.Size(), glm::ivec2(1)));
    return ReadFramebuffer(frame_->ResolvedFramebuffer(), frame_->Size());
}

Bitmap Renderer::ReadPixels(RenderTarget& target) {
    return ReadFramebuffer(target.ResolvedFramebuffer(), target.Size());
}

void Renderer::Finish() {
    glFinish();
}

}  // namespace nest
