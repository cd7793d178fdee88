#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/input.h"

namespace nest {

struct AppOptions;

/// Thrown when the window or GL context cannot be made; main() prints one line and exits.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the window system tells the engine during a poll.
struct PlatformEvents {
    bool quit = false;
    bool resized = false;
    int focusChange = 0;  // +1 gained, -1 lost, 0 none
};

/// The window (or off-screen surface, or nothing) and its input. Only the engine sees SDL.
class Platform {
public:
    virtual ~Platform() = default;

    /// A real window, an off-screen GL surface, or no drawing at all, as the options ask.
    static std::unique_ptr<Platform> Create(const AppOptions& options);

    virtual bool HasGl() const = 0;
    /// A real window (false: an off-screen surface, or nothing at all).
    virtual bool HasWindow() const { return false; }
    /// Size of what is drawn, in pixels.
    virtual glm::ivec2 Size() const = 0;
    /// The driver resizes the off-screen surface with this; a window follows the user.
    virtual void SetSize(glm::ivec2 size) = 0;
    /// Moves pending window events into `input` and reports the rest.
    virtual PlatformEvents Poll(Input& input) = 0;
    /// Blocks until the window system has something (used while in the background).
    virtual void WaitForEvents(int timeoutMs) = 0;
    virtual void Present() = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Opens a web address in the desktop's browser. Only http and https addresses are opened.
    virtual bool OpenAddress(const std::string& url) = 0;
    /// Starts or stops text entry (an on-screen keyboard on touch devices).
    virtual void SetTextInput(bool on) = 0;
};

}  // namespace nest
