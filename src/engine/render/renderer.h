#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"

namespace nest {

class App;
class Camera;
class DrawList;
class EdgeSmoothing;
class Platform;
class QuadBatch;
class RenderTarget;

/// What one camera sees this frame, handed to every render pass.
struct CameraView {
    const Camera* camera = nullptr;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};     // of the camera, in the world
    glm::vec3 forward{0, 0, -1};  // the direction it looks in
    /// Where the camera draws, in framebuffer pixels counted from the bottom left (as glViewport).
    glm::ivec4 viewport{0, 0, 1, 1};
    /// The GL framebuffer to draw into (0: the window) and its size in pixels.
    unsigned framebuffer = 0;
    glm::ivec2 framebufferSize{1, 1};
    /// Bit `layer` set: objects on that layer are drawn by this camera.
    unsigned cullingMask = ~0u;
};

/// The hook through which the 3-D part draws. Add an instance with `Renderer::AddPass`.
///
/// For every camera, after its clear and before its sprites and particles, each pass's `Draw` runs
/// in the order the passes were added, with `view.framebuffer` bound, the viewport set, depth test
/// (GL_LEQUAL) and depth writes on, blending and face culling off. A pass may change any GL state
/// (programs, buffers, framebuffers for shadow maps); the renderer sets what it needs again after
/// each pass, but a pass that binds another framebuffer must bind `view.framebuffer` and
/// `view.viewport` again before drawing into the camera's picture. `BeginFrame` runs once a frame
/// before the first camera, the place for shadow maps shared by all cameras.
///
/// World sprites are drawn after the passes with depth test on and depth writes off, so meshes hide
/// the sprites behind them and sprites in front are blended over them.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    virtual void BeginFrame(App& /*app*/) {}
    virtual void Draw(App& app, const CameraView& view) = 0;
};

/// Draws each frame: clears it, renders every enabled `Camera` of the loaded scenes in depth order
/// (each with the render passes, then its world sprites and particles), then the overlay on top.
/// Exists only when the platform has GL (`App::GetRenderer` is null otherwise).
class Renderer {
public:
    explicit Renderer(Platform& platform);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void RenderFrame(App& app, const DrawList& overlay);
    /// Renders one camera now into its target (or the frame), even when it is disabled: for
    /// pictures made once, such as icons rendered from a 3-D prop.
    void RenderCamera(App& app, Camera& camera);

    void AddPass(std::shared_ptr<RenderPass> pass);
    void RemovePass(const RenderPass& pass);

    /// The last frame, straight RGBA with rows top to bottom. With a window, call it before Present.
    Bitmap ReadPixels();
    Bitmap ReadPixels(RenderTarget& target);

    /// Draw calls of the last frame (render passes that report theirs through `CountDrawCall`).
    int DrawCalls() const { return lastDrawCalls_; }
    void CountDrawCall(int count = 1) { drawCalls_ += count; }
    /// Waits until the GPU has finished the frame (for timing).
    void Finish();
    /// Colour the frame is cleared to before the cameras draw.
    glm::vec4 clearColor{0, 0, 0, 1};

private:
    void BeginFrameTarget();
    void DrawCamera(App& app, Camera& camera, glm::ivec2 screenSize);
    /// Binds where cameras draw into the frame: the window, or the scene picture without one.
    unsigned FrameFramebuffer() const;
    /// Without a window: the scene picture into the frame the overlay is drawn over, its edges
    /// smoothed when a render pass drew.
    void FinishScene();

    Platform& platform_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<RenderTarget> scene_;  // without a window: what the cameras draw
    std::unique_ptr<RenderTarget> frame_;  // without a window: the smoothed scene and the overlay
    std::unique_ptr<EdgeSmoothing> smoothing_;
    std::vector<std::shared_ptr<RenderPass>> passes_;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace nest
