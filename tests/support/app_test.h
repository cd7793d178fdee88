#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/data/log.h"

namespace nest::testing {

/// A fresh headless application on its own temporary data folder. An error line that the test did
/// not announce with `ExpectError` fails it.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    App& GetApp() { return *app_; }
    /// Runs `count` frames of `dt` seconds.
    void Frames(int count, double dt = 1.0 / 60.0);
    /// Registers scene `index` built by `build`, loads it and runs one frame.
    Scene& LoadScene(int index, std::function<void(Scene&)> build = {});
    void ExpectError(const std::string& substring);
    /// Ends the app and starts another on the same folder.
    void Restart();
    /// Starts the app again drawing off-screen at `width` x `height`. Where no GL ES 3.0 context can
    /// be made it gives the reason and leaves no app, for the test to skip.
    std::optional<std::string> StartDrawing(int width, int height);

    std::filesystem::path dataDir_;
    AppOptions options_;
    std::unique_ptr<App> app_;
};

}  // namespace nest::testing
