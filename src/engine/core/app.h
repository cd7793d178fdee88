#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include <glm/glm.hpp>
#include "engine/core/event.h"
#include "engine/core/tree_changes.h"
#include "engine/platform/input.h"

namespace nest {

class Assets;
class Audio;
class Behaviours;
class Clock;
class Component;
class DataFolder;
class EventSystem;
class Log;
class Object;
class Physics;
class Platform;
class Preferences;
class Random;
class Renderer;
class RoutineRunner;
class Scenes;
class Timers;
class Tweens;
struct DateTime;

/// How to start the engine.
struct AppOptions {
    std::filesystem::path dataDir;              // empty: $XDG_DATA_HOME/nestgrove
    std::filesystem::path contentDir;           // the shipped data/ folder
    std::uint64_t seed = 0;                     // 0: drawn from the device
    std::optional<std::int64_t> startUtcTicks;  // fixed start time (a manual clock) for the driver and tests
    int width = 540, height = 1170;             // window or off-screen size in pixels
    bool window = false;                        // open a real window
    bool drawing = false;                       // create a GL context and draw frames
    bool audio = false;                         // open the audio device
    bool logToStderr = true;
};

/// The one application object. Everything process-wide lives here, static accessors included, so
/// that a test can end the game and start it again on the same folder.
class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// The running application. Throws when there is none.
    static App& Current();
    static bool Exists();

    const AppOptions& Options() const { return options_; }
    Clock& GetClock() const { return *clock_; }
    Random& GetRandom() const { return *random_; }
    Log& GetLog() const { return *log_; }
    DataFolder& GetDataFolder() const { return *dataFolder_; }
    Preferences& GetPreferences() const { return *preferences_; }
    Scenes& GetScenes() const { return *scenes_; }
    RoutineRunner& GetRoutines() const { return *routines_; }
    Behaviours& GetBehaviours() const { return *behaviours_; }
    Timers& GetTimers() const { return *timers_; }
    Tweens& GetTweens() const { return *tweens_; }
    Physics& GetPhysics() const { return *physics_; }
    EventSystem& GetEventSystem() const { return *eventSystem_; }
    Assets& GetAssets() const { return *assets_; }
    Audio& GetAudio() const { return *audio_; }
    Platform& GetPlatform() const { return *platform_; }
    Input& GetInput() { return input_; }
    /// Pixel size of the window or off-screen surface (the options' size when nothing is drawn).
    glm::ivec2 ScreenSize() const;
    void SetScreenSize(glm::ivec2 size);
    /// Null when the game runs without drawing.
    Renderer* GetRenderer() const { return renderer_.get(); }

    /// The application object: host of routines that must outlive every scene.
    Component& Host() const;
    /// Kept by the objects and components as they change; read by what caches the trees' contents.
    TreeChanges& GetTreeChanges() { return treeChanges_; }

    /// Per-type state that would otherwise be a static: made on first use, ended with the app.
    template <class T>
    T& Static() {
        auto& slot = statics_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *std::static_pointer_cast<T>(slot);
    }

    /// Runs one frame of `dt` seconds (game time follows the time scale and stops in the background),
    /// drawing it when there is a renderer and `draw` is set.
    void Tick(double dt, bool draw = true);
    /// Lays out and draws the current state without advancing anything (needs a renderer).
    void Render();
    /// Runs the real window until the game quits; frames follow the clock at 60 a second.
    int RunLoop();
    void Quit(int code = 0);
    bool QuitRequested() const { return quit_; }

    /// Background and focus, as the window reports them or the driver fakes them.
    void SetFocus(bool focused);
    bool Focused() const { return focused_; }
    Event<bool> OnFocus;

    long long FrameCount() const { return frame_; }

private:
    AppOptions options_;
    std::unique_ptr<Log> log_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Behaviours> behaviours_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<Timers> timers_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::unique_ptr<Scenes> scenes_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> statics_;
    Object* hostObject_ = nullptr;
    Component* host_ = nullptr;
    Input input_;
    TreeChanges treeChanges_;
    glm::ivec2 screenSize_{540, 1170};
    long long frame_ = 0;
    bool focused_ = true;
    bool quit_ = false;
    int exitCode_ = 0;
};

}  // namespace nest
