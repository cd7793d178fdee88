/*
 * Runs the game's window, GL context and input over SDL, in a visible window or on a hidden one
 * under the off-screen driver. The constructor starts SDL's video subsystem and then makes the
 * window and context, and the destructor undoes these in reverse. `Poll` drains SDL's queue:
 * pointer, text and key events go into `Input`, while quit, resize and focus changes are returned.
 * Positions are handed on in drawable pixels, so mouse coordinates pass through `ToPixels` and
 * touches are scaled by `Size`. `mouseHeld_` and `touches_` carry a press from one poll to the
 * next.
 */
#include "engine/platform/sdl_platform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/data/log.h"
#include "engine/platform/web_address.h"

namespace nest {

namespace {

// The game is laid out for a portrait phone of 1080 x 2340.
constexpr float kAspect = 1080.0f / 2340.0f;
// Part of the usable desktop height the window takes: 1040 usable rows give a window 936 high.
constexpr float kDisplayShare = 0.9f;

// Covers editing and navigation keys only. Typed characters reach `Poll` as SDL_TEXTINPUT, and a
// key that maps to nothing is dropped there.
std::optional<Key> ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}

/// The tallest portrait window the desktop has room for, or `fallback` when it cannot tell.
glm::ivec2 PortraitWindowSize(glm::ivec2 fallback) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return fallback;
    // Height leads and width follows: 1920 x 1040 usable gives 936 high and 432 wide. If only 400
    // columns were usable, the width would be cut to 400 and the height recomputed as 867, which
    // keeps the portrait shape.
    int height = static_cast<int>(std::lround(usable.h * kDisplayShare));
    int width = static_cast<int>(std::lround(height * kAspect));
    if (width > usable.w) {
        width = usable.w;
        height = static_cast<int>(std::lround(width / kAspect));
    }
    return {width, height};
}

/// The GL ES version of the current context, as major * 10 + minor (0 when unknown).
int GlEsVersion() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    // A text starting "OpenGL ES 3.2" gives 32. A desktop GL text lacks the prefix and gives 0,
    // which the caller turns down like any version below 30.
    if (!text || std::sscanf(text, "OpenGL ES %d.%d", &major, &minor) != 2) return 0;
    return major * 10 + minor;
}

/// Whether SDL found a display, rather than falling back to a driver that shows nothing, which
/// only counts when it was asked for by name.
bool RealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The variable may hold a comma-separated list of drivers, so the name is searched for within
    // it: "x11,offscreen" counts as asking for "offscreen".
    return asked && std::string(asked).find(name) != std::string::npos;
}

}  // namespace

// The destructor does not run when a constructor throws, so each failure below has to undo what
// was already started before it leaves.
SdlPlatform::SdlPlatform(Mode mode, glm::ivec2 size) : mode_(mode), offscreenSize_(size) {
    // GL ES through EGL also on X11, and mouse and touch kept apart (touch has its own events).
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Override priority makes this win over an SDL_VIDEODRIVER set in the environment. The hint
    // matters only while the video subsystem starts, and is reset straight after so that it does
    // not stay forced.
    if (mode == Mode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (mode == Mode::Offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) {
        if (mode == Mode::Offscreen)
            throw PlatformError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
        throw PlatformError("No display found: set DISPLAY or run with SDL_VIDEODRIVER=offscreen");
    }
    videoStarted_ = true;
    // Which driver SDL settled on is known only once the subsystem runs, so this check has to
    // follow the start.
    if (mode == Mode::Window && !RealDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
        throw PlatformError("No display found: set DISPLAY or run with SDL_VIDEODRIVER=offscreen");
    }
    try {
        CreateWindowAndContext(mode == Mode::Window ? PortraitWindowSize(size) : size);
    } catch (...) {
        // A window can be left over here when its context turned out to be too old.
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    // SDL turns text input on by itself when video starts on systems without an on-screen
    // keyboard. It stays off until `SetTextInput(true)`.
    SDL_StopTextInput();
}

void SdlPlatform::CreateWindowAndContext(glm::ivec2 size) {
    // SDL reads these attributes when the window and context are created, so they must be set
    // before either. The reset drops values left by an earlier window.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode_ == Mode::Window)
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    else
        flags |= SDL_WINDOW_HIDDEN;

    // Smooth edges when the driver offers them; the off-screen picture is multisampled by the renderer.
    for (const int samples : mode_ == Mode::Window ? std::vector<int>{4, 0} : std::vector<int>{0}) {
        // The sample count belongs to the window's pixel format, so each try needs a new window
        // and not just a new context. A real window tries 4 samples and then 0.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window_ = SDL_CreateWindow("Nestgrove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, flags);
        if (!window_) continue;
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        // The window goes too, so that the next try starts afresh and a failed last try leaves
        // `window_` null for the test after the loop.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!window_ || !context_)
        throw PlatformError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    SDL_GL_MakeCurrent(window_, context_);
    // A context can be created and still report another version than the one requested. On this
    // path the context is deleted here, because the constructor's cleanup frees only the window.
    if (GlEsVersion() < 30) {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        throw PlatformError(std::string("OpenGL ES 3.0 is not available: the driver offers ") +
                            (version ? version : "no version"));
    }
    // A window presents in step with the display's refresh. Off-screen there is no display to wait
    // for. The minimum size is in window coordinates, not pixels.
    if (mode_ == Mode::Window) {
        SDL_SetWindowMinimumSize(window_, 180, 320);
        SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
}

SdlPlatform::~SdlPlatform() {
    // The context depends on the window and both on the video subsystem, so they go in this order.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlPlatform::Size() const {
    // The hidden window keeps the size it was created with, so the size last asked for is the one
    // that counts.
    if (mode_ == Mode::Offscreen) return offscreenSize_;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void SdlPlatform::SetSize(glm::ivec2 size) {
    if (mode_ == Mode::Offscreen) {
        // Each side is at least 1, so (0, 720) becomes (1, 720) and no caller sees an empty
        // picture.
        offscreenSize_ = glm::max(size, glm::ivec2(1));
        return;
    }
    // Converting one unit yields the pixels per window unit. SDL sizes windows in those units:
    // 1080 pixels at scale 2 ask for a width of 540.
    const glm::vec2 scale = ToPixels(1.0f, 1.0f);
    SDL_SetWindowSize(window_, static_cast<int>(std::lround(size.x / scale.x)),
                      static_cast<int>(std::lround(size.y / scale.y)));
}

glm::vec2 SdlPlatform::ToPixels(float x, float y) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    // With no window area there is no scale to divide by, so the point passes through unchanged.
    // Otherwise a window 540 wide with a drawable of 1080 turns x = 100 into 200.
    if (mode_ == Mode::Offscreen || ww <= 0 || wh <= 0) return {x, y};
    return {x * static_cast<float>(dw) / ww, y * static_cast<float>(dh) / wh};
}

// Gives a finger the same small id from its first event until `ReleaseTouch`, adding an entry when
// the finger is new.
int SdlPlatform::TouchId(std::int64_t finger) {
    for (const auto& [sdl, id] : touches_)
        if (sdl == finger) return id;
    // Takes the lowest free id, so 1 and 3 in use give 2. Counting starts at 1 because `Poll` uses
    // 0 for the mouse.
    int id = 1;
    while (std::any_of(touches_.begin(), touches_.end(), [id](const auto& t) { return t.second == id; }))
        ++id;
    touches_.emplace_back(finger, id);
    return id;
}

void SdlPlatform::ReleaseTouch(std::int64_t finger) {
    std::erase_if(touches_, [finger](const auto& t) { return t.first == finger; });
}

PlatformEvents SdlPlatform::Poll(Input& input) {
    PlatformEvents events;
    // Read once, before the queue is drained, so all touches of this poll are scaled by the same
    // size.
    const glm::vec2 drawable = Size();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        events.resized = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        // Later events overwrite earlier ones: focus lost and regained within one
                        // poll is reported as +1 alone, though a held mouse press has still been
                        // cancelled.
                        events.focusChange = 1;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        events.focusChange = -1;
                        // The button may come up elsewhere: whatever it was dragging is cancelled.
                        if (mouseHeld_) {
                            input.Push({PointerEvent::Type::Cancel, 0, input.PointerPosition()});
                            mouseHeld_ = false;
                        }
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        events.quit = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // A release without a press we know of is dropped, for example the one that
                // follows a Cancel on focus loss. Listeners thus get one end for each press.
                if (!down && !mouseHeld_) break;
                mouseHeld_ = down;
                input.Push({down ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0,
                            ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const glm::vec2 at = ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                // With the button held this is a drag of pointer 0. Otherwise only the hover
                // position moves.
                if (mouseHeld_)
                    input.Push({PointerEvent::Type::Move, 0, at});
                else
                    input.MovePointer(at);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives touch positions as fractions of the window, so 0.5 across a drawable
                // of 1080 is pixel 540.
                const glm::vec2 at{e.tfinger.x * drawable.x, e.tfinger.y * drawable.y};
                const auto type = e.type == SDL_FINGERDOWN     ? PointerEvent::Type::Down
                                  : e.type == SDL_FINGERMOTION ? PointerEvent::Type::Move
                                                               : PointerEvent::Type::Up;
                input.Push({type, TouchId(e.tfinger.fingerId), at});
                // Must come after the push: `TouchId` would otherwise add the finger again, and
                // that entry would keep its id occupied.
                if (e.type == SDL_FINGERUP) ReleaseTouch(e.tfinger.fingerId);
                break;
            }
            case SDL_TEXTINPUT:
                // Appends, since one poll can bring several pieces of UTF-8 text.
                input.text += e.text.text;
                break;
            case SDL_KEYDOWN:
                // Repeats from a held key arrive as SDL_KEYDOWN too, so each adds another entry.
                if (auto key = ToKey(e.key.keysym.sym)) input.keys.push_back(*key);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                events.focusChange = -1;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                events.focusChange = 1;
                break;
            default:
                break;
        }
    }
    return events;
}

void SdlPlatform::WaitForEvents(int timeoutMs) {
    // With a null event SDL leaves what arrived in the queue, where the next `Poll` finds it.
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

void SdlPlatform::Present() {
    // Off-screen there is nothing to swap, as the picture lives in the renderer's framebuffer.
    if (mode_ == Mode::Window) SDL_GL_SwapWindow(window_);
}

std::string SdlPlatform::Clipboard() const {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocates the returned text, and the caller must release it with SDL's own function
    // after copying.
    SDL_free(text);
    return result;
}

void SdlPlatform::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool SdlPlatform::OpenAddress(const std::string& url) {
    // Comes before the off-screen branch, so a driver run refuses the same addresses as a real
    // window.
    if (!IsWebAddress(url)) return false;
    if (mode_ == Mode::Offscreen) {
        LogInfo("would open {}", url);  // screenshots and driver runs never start a browser
        return true;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlPlatform::SetTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace nest
