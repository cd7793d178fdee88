/*
 * Builds the engine's parts in order of dependency, runs them frame by frame and takes them down
 * again. A file-level pointer marks the one running application, which Current hands out. RunLoop
 * polls the platform, measures the time passed and calls Tick; Tick moves the clock first, since
 * the later steps use its deltas, and frees destroyed objects last. SetFocus passes focus changes
 * to audio, components and listeners, and the flag it keeps also pauses the loop.
 */
#include "engine/core/app.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/behaviours.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine_runner.h"
#include "engine/core/scene.h"
#include "engine/core/timers.h"
#include "engine/data/data_folder.h"
#include "engine/data/log.h"
#include "engine/data/preferences.h"
#include "engine/data/random.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_drawing.h"
#include "engine/ui/event_system.h"

namespace nest {

namespace {
App* current = nullptr;

/// The application object's own component: a host for routines that outlive scenes.
class AppHost : public Component {};
}  // namespace

App& App::Current() {
    if (!current) throw std::logic_error("no running application");
    return *current;
}

bool App::Exists() {
    return current != nullptr;
}

App::App(AppOptions options) : options_(std::move(options)) {
    if (current) throw std::logic_error("an application is already running");
    // Set before the parts are built, so that Current already answers inside their constructors; a
    // part's getter is usable only once that part's line below has run.
    current = this;
    screenSize_ = {options_.width, options_.height};
    try {
        log_ = std::make_unique<Log>(std::filesystem::path(), options_.logToStderr);
        clock_ = std::make_unique<Clock>(options_.startUtcTicks);
        random_ = std::make_unique<Random>(options_.seed);  // 0 draws one from the device
        dataFolder_ = std::make_unique<DataFolder>(options_.dataDir);
        log_->OpenFile(dataFolder_->Path("logs"));
        preferences_ = std::make_unique<Preferences>(*dataFolder_);
        platform_ = Platform::Create(options_);
        screenSize_ = platform_->Size();
        // Without GL the renderer stays null; the assets are told so by the flag on the next line,
        // and Render returns early.
        if (platform_->HasGl()) renderer_ = std::make_unique<Renderer>(*platform_);
        assets_ = std::make_unique<Assets>(options_.contentDir, renderer_ != nullptr);
        audio_ = std::make_unique<Audio>(options_.audio, options_.contentDir / "sounds");
        behaviours_ = std::make_unique<Behaviours>();
        routines_ = std::make_unique<RoutineRunner>();
        timers_ = std::make_unique<Timers>();
        tweens_ = std::make_unique<Tweens>();
        physics_ = std::make_unique<Physics>();
        eventSystem_ = std::make_unique<EventSystem>(*this);
        scenes_ = std::make_unique<Scenes>(*this);
        hostObject_ = &scenes_->Persistent().CreateObject("Application");
        host_ = &hostObject_->AddComponent<AppHost>();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the pointer is cleared here;
        // otherwise every later App would be refused as a second one.
        current = nullptr;
        throw;
    }
}

App::~App() {
    if (routines_) routines_->StopAll();
    scenes_.reset();  // objects go first, while everything they use still exists
    // Saved after the scenes are gone, so that preferences changed while objects are taken down
    // are still written.
    if (preferences_) preferences_->Save();
    current = nullptr;
}

Component& App::Host() const {
    return *host_;
}

glm::ivec2 App::ScreenSize() const {
    return screenSize_;
}

void App::SetScreenSize(glm::ivec2 size) {
    screenSize_ = size;
    platform_->SetSize(size);
    // Read back because the size the platform ends up with counts, not the one requested.
    screenSize_ = platform_->Size();
}

void App::SetFocus(bool focused) {
    // Repeated reports of the same state stop here, so listeners hear only real changes.
    if (focused_ == focused) return;
    focused_ = focused;
    audio_->Pause(!focused);
    behaviours_->Focus(focused);
    OnFocus(focused);
}

void App::Tick(double dt, bool draw) {
    ++frame_;
    clock_->BeginFrame(dt, !focused_);
    const double gameDt = clock_->DeltaTime();
    const double unscaledDt = clock_->UnscaledDeltaTime();

    scenes_->ActivatePending();
    // Runs after scene activation and before Update, so a component starts before its first
    // Update, even in a scene activated this frame.
    behaviours_->StartPending();
    LayoutCanvases(*this);
    eventSystem_->Process();
    behaviours_->Update();
    routines_->ResumeAfterUpdate();
    timers_->Update(gameDt, unscaledDt);
    tweens_->Update(static_cast<float>(gameDt), static_cast<float>(unscaledDt));
    behaviours_->LateUpdate();
    audio_->Update(static_cast<float>(unscaledDt));
    scenes_->StepLoading();
    if (draw) Render();
    routines_->ResumeAtEndOfFrame();
    // Input gathered for this frame is cleared only after every step, end-of-frame routines
    // included, has had the chance to read it.
    input_.ClearFrame();
    scenes_->FreeDestroyed();
}

void App::Render() {
    if (!renderer_) return;
    // Laid out again because the updates since Tick's first layout may have changed the canvases,
    // and because Render can be called on its own.
    LayoutCanvases(*this);
    DrawList overlay;
    CollectCanvases(*this, overlay);
    renderer_->RenderFrame(*this, overlay);
}

int App::RunLoop() {
    using Steady = std::chrono::steady_clock;
    constexpr double kFrame = 1.0 / 60.0;
    auto last = Steady::now();
    while (!quit_) {
        PlatformEvents events = platform_->Poll(input_);
        if (events.quit) break;
        if (events.resized) screenSize_ = platform_->Size();
        if (events.focusChange != 0) SetFocus(events.focusChange > 0);
        if (!focused_) {
            // In the background nothing runs: wait for the window system instead of drawing.
            platform_->WaitForEvents(500);
            // Restarting the measurement keeps time spent in the background out of the first frame
            // after focus returns.
            last = Steady::now();
            continue;
        }
        const auto now = Steady::now();
        // Caps a long stall: after 2 seconds without a frame, the game advances by 0.1.
        const double dt = std::min(std::chrono::duration<double>(now - last).count(), 0.1);
        last = now;
        Tick(dt);
        platform_->Present();
        const auto spent = std::chrono::duration<double>(Steady::now() - now).count();
        // Sleeps for what is left of the frame: after 6 ms of work, about 10.7 of the 16.7 ms.
        if (spent < kFrame) std::this_thread::sleep_for(std::chrono::duration<double>(kFrame - spent));
    }
    return exitCode_;
}

void App::Quit(int code) {
    // Only sets the flag, so the frame in progress completes before RunLoop returns the code.
    quit_ = true;
    exitCode_ = code;
}

}  // namespace nest
