#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/platform.h"

struct SDL_Window;

namespace nest {

/// A GL ES 3 context over SDL: in a real window, or on SDL's off-screen video driver for screenshots
/// (the picture is then drawn into the renderer's own framebuffer of `Size()`).
class SdlPlatform : public Platform {
public:
    enum class Mode { Window, Offscreen };
    /// Throws PlatformError when there is no display or no GL ES 3.0.
    SdlPlatform(Mode mode, glm::ivec2 size);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool HasGl() const override { return true; }
    bool HasWindow() const override { return mode_ == Mode::Window; }
    glm::ivec2 Size() const override;
    void SetSize(glm::ivec2 size) override;
    PlatformEvents Poll(Input& input) override;
    void WaitForEvents(int timeoutMs) override;
    void Present() override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    bool OpenAddress(const std::string& url) override;
    void SetTextInput(bool on) override;

private:
    void CreateWindowAndContext(glm::ivec2 size);
    /// Window coordinates to drawable pixels (they differ on high-DPI screens).
    glm::vec2 ToPixels(float x, float y) const;
    int TouchId(std::int64_t finger);
    void ReleaseTouch(std::int64_t finger);

    Mode mode_;
    glm::ivec2 offscreenSize_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    bool mouseHeld_ = false;
    std::vector<std::pair<std::int64_t, int>> touches_;  // SDL finger, our id (>= 1)
};

}  // namespace nest
