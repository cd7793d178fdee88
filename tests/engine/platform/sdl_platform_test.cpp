/*
 * Feeds hand-made SDL events to an off-screen platform and checks what one Poll turns them into.
 * The helpers push events onto SDL's global queue, Poll drains it into input_ and returns the
 * window-level events, and the tests compare both. Events keep their order, so the order of the
 * pushes is part of each case. The last test leaves the fixture aside and opens a real window
 * platform in an environment without a display.
 */
#include "engine/platform/sdl_platform.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nest {
namespace {

// Finger positions are fractions of this size, so the pixels expected below depend on it.
constexpr glm::ivec2 kSize{200, 400};

/// An off-screen GL platform whose event queue the test fills by hand.
class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            // Built here and not as a plain member, so that a machine without GL skips the tests
            // instead of failing them.
            platform_.emplace(SdlPlatform::Mode::Offscreen, kSize);
        } catch (const PlatformError& e) {
            GTEST_SKIP() << "no GL ES 3.0 here: " << e.what();
        }
        // Drops what SDL queued while starting up; otherwise it would mix with the events pushed
        // by the test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    static void Mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        // Zeroed first, so that the fields not set below have known values.
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        // SDL copies the event into its queue, so a local variable is enough.
        SDL_PushEvent(&e);
    }
    static void Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    // x and y run from 0 to 1 across the window, unlike the pixels of the mouse helpers.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    // Stays empty when SetUp skips; the test body does not run then, so the tests may use it
    // unchecked.
    std::optional<SdlPlatform> platform_;
    Input input_;
};

::testing::AssertionResult Is(const PointerEvent& e, PointerEvent::Type type, int id, glm::vec2 at) {
    // Positions are compared exactly, which works because the expected pixels are whole numbers.
    // The result carries a message, so a failure prints the event found instead of just "false".
    if (e.type == type && e.id == id && e.position == at) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "event " << static_cast<int>(e.type) << " id " << e.id << " at "
                                         << e.position.x << "," << e.position.y;
}

TEST_F(SdlPlatformTest, DrawsOffscreenAtTheAskedSize) {
    EXPECT_TRUE(platform_->HasGl());
    EXPECT_FALSE(platform_->HasWindow());
    EXPECT_EQ(platform_->Size(), kSize);
    platform_->SetSize({300, 100});
    EXPECT_EQ(platform_->Size(), glm::ivec2(300, 100));
}

TEST_F(SdlPlatformTest, LeftMouseButtonBecomesPointerZero) {
    Motion(5, 6);  // hovering: the pointer moves, nothing happens
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    Motion(15, 25);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 3, SDL_TOUCH_MOUSEID);  // made up from a touch
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 16, 26);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 16, 26);  // no press to end
    platform_->Poll(input_);
    // Seven events go in and three come out: the hover, the right button, the press made from a
    // touch and the second release leave no pointer event.
    ASSERT_EQ(input_.pointerEvents.size(), 3u);
    EXPECT_TRUE(Is(input_.pointerEvents[0], PointerEvent::Type::Down, 0, {10, 20}));
    EXPECT_TRUE(Is(input_.pointerEvents[1], PointerEvent::Type::Move, 0, {15, 25}));
    EXPECT_TRUE(Is(input_.pointerEvents[2], PointerEvent::Type::Up, 0, {16, 26}));
    EXPECT_FALSE(input_.PointerHeld());

    // Empties the events of the first poll, so that the check below sees only the second.
    input_.ClearFrame();
    Motion(40, 50);
    platform_->Poll(input_);
    EXPECT_TRUE(input_.pointerEvents.empty());
    // A hover raises no event but still moves the pointer.
    EXPECT_EQ(input_.PointerPosition(), glm::vec2(40, 50));
}

TEST_F(SdlPlatformTest, FingersGetSmallIdsInPixels) {
    Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f);
    Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 5, 1.0f, 1.0f);  // takes the freed id
    platform_->Poll(input_);
    ASSERT_EQ(input_.pointerEvents.size(), 5u);
    // 0.5 of 200 and 0.25 of 400 are both 100. Finger ids start at 1 because 0 belongs to the
    // mouse, whatever number SDL gives the finger.
    EXPECT_TRUE(Is(input_.pointerEvents[0], PointerEvent::Type::Down, 1, {100, 100}));
    EXPECT_TRUE(Is(input_.pointerEvents[1], PointerEvent::Type::Down, 2, {20, 40}));
    EXPECT_TRUE(Is(input_.pointerEvents[2], PointerEvent::Type::Move, 1, {100, 200}));
    EXPECT_TRUE(Is(input_.pointerEvents[3], PointerEvent::Type::Up, 1, {100, 200}));
    // The far edge maps to the full size, 200 by 400, not to the last pixel inside it.
    EXPECT_TRUE(Is(input_.pointerEvents[4], PointerEvent::Type::Down, 1, {200, 400}));
}

TEST_F(SdlPlatformTest, ReportsKeysTextFocusResizeAndQuit) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // SDLK_a has no Key of its own and is left out, while the keypad's Enter counts as Enter: five
    // presses give four keys.
    for (SDL_Keycode key : {SDLK_BACKSPACE, SDLK_a, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_TAB}) {
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // An "h" and a two-byte UTF-8 letter, which has to arrive with its bytes intact.
    std::strcpy(text.text.text, "h\xC3\xA9");
    SDL_PushEvent(&text);
    Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    PlatformEvents events = platform_->Poll(input_);
    EXPECT_EQ(input_.keys, (std::vector<Key>{Key::Backspace, Key::Enter, Key::Escape, Key::Tab}));
    EXPECT_EQ(input_.text, "h\xC3\xA9");
    EXPECT_TRUE(events.resized);
    // 1 stands for focus gained and -1 for focus lost; 0 means no change.
    EXPECT_EQ(events.focusChange, 1);
    EXPECT_FALSE(events.quit);

    // Losing focus mid-drag cancels the drag: its button may come up where the window cannot see.
    input_.ClearFrame();
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    events = platform_->Poll(input_);
    EXPECT_EQ(events.focusChange, -1);
    EXPECT_TRUE(events.quit);
    // The press and its cancel, with no Up, so that a drag cut short is not taken for a finished
    // one.
    ASSERT_EQ(input_.pointerEvents.size(), 2u);
    EXPECT_EQ(input_.pointerEvents[1].type, PointerEvent::Type::Cancel);
    EXPECT_FALSE(input_.PointerHeld());
}

TEST_F(SdlPlatformTest, OffscreenRunsNeverStartABrowser) {
    // True says only that the address is acceptable; the steam address is refused for its scheme.
    EXPECT_TRUE(platform_->OpenAddress("https://example.org"));
    EXPECT_FALSE(platform_->OpenAddress("steam://run/1"));
    platform_->SetClipboard("copied");
    EXPECT_EQ(platform_->Clipboard(), "copied");
}

/// Sets environment variables for its lifetime.
class ScopedEnvironment {
public:
    // A null value removes the variable. The old value is saved before the change and copied into
    // a string, because the pointer from getenv may not survive setenv.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // An empty optional marks a variable that was not set, which differs from one set to an
        // empty string.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        // Goes backwards so that a name set twice ends with its first saved value: after "a", "b",
        // "c" it returns to "b" and then to "a".
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SdlPlatform, WithoutADisplaySaysHowToRun) {
    // Whether SDL is told which driver to use or left to find one, no display means no window.
    for (const char* driver : {"x11", static_cast<const char*>(nullptr)}) {
        // Lives inside the loop, so each driver starts from the restored environment, and outside
        // the try, so it outlasts the platform.
        ScopedEnvironment environment;
        environment.Set("DISPLAY", nullptr);
        environment.Set("WAYLAND_DISPLAY", nullptr);
        // Without WAYLAND_DISPLAY, a Wayland client still tries the default socket in this folder,
        // so the folder has to lead nowhere too.
        environment.Set("XDG_RUNTIME_DIR", "/nonexistent");
        environment.Set("SDL_VIDEODRIVER", driver);
        try {
            SdlPlatform platform(SdlPlatform::Mode::Window, {100, 200});
            ADD_FAILURE() << "a window opened without a display, driver " << (driver ? driver : "unset");
        } catch (const PlatformError& e) {
            // Both drivers must end in the same message, whatever reason SDL gives underneath.
            EXPECT_STREQ(e.what(), "No display found: set DISPLAY or run with SDL_VIDEODRIVER=offscreen");
        }
    }
}

}  // namespace
}  // namespace nest
