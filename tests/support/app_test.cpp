/*
 * Gives each test an app on a temporary folder of its own and ends it again. The options stay in
 * the fixture, so a restart builds the new app from the same folder, seed and start time.
 * Unexpected error lines are collected from an app's log before that app is destroyed, both at a
 * restart and at the end.
 */
#include "app_test.h"

#include <unistd.h>

#include "engine/platform/platform.h"
#include "engine/time/date_time.h"

namespace nest::testing {

void AppTest::SetUp() {
    // A writable array, since mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/nest-test-XXXXXX";
    dataDir_ = mkdtemp(pattern);
    options_.dataDir = dataDir_;
    options_.contentDir = NEST_SOURCE_DATA_DIR;
    options_.seed = 7;
    options_.startUtcTicks = DateTime::FromParts(2027, 3, 1, 12).ticks;
    options_.logToStderr = false;
    app_ = std::make_unique<App>(options_);
}

void AppTest::TearDown() {
    // There is no app after StartDrawing has failed, but the folder must still go.
    if (app_) {
        for (const auto& line : app_->GetLog().TakeUnexpectedErrors())
            ADD_FAILURE() << "error logged: " << line;
        app_.reset();
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void AppTest::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) app_->Tick(dt);
}

Scene& AppTest::LoadScene(int index, std::function<void(Scene&)> build) {
    app_->GetScenes().Register({index, "Test" + std::to_string(index), {}, build ? build : [](Scene&) {}});
    app_->GetScenes().Load(index);
    Frames(1);
    return *app_->GetScenes().Current();
}

void AppTest::ExpectError(const std::string& substring) {
    app_->GetLog().ExpectError(substring);
}

void AppTest::Restart() {
    for (const auto& line : app_->GetLog().TakeUnexpectedErrors()) ADD_FAILURE() << "error logged: " << line;
    // Destroyed first, so that two apps never share the folder.
    app_.reset();
    app_ = std::make_unique<App>(options_);
}

std::optional<std::string> AppTest::StartDrawing(int width, int height) {
    options_.drawing = true;
    options_.width = width;
    options_.height = height;
    try {
        Restart();
    } catch (const PlatformError& e) {
        app_.reset();
        return std::string("no GL ES 3.0 context here, nothing drawn: ") + e.what();
    }
    return std::nullopt;
}

}  // namespace nest::testing
