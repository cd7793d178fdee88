#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "app_test.h"
#include "engine/core/app.h"
#include "engine/core/routine.h"
#include "services/server/server_backend.h"
#include "services/services.h"

namespace nest::testing {

/// How a routine run by a test ended.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
};
template <>
struct Outcome<void> {
    std::exception_ptr error;
    bool done = false;
};

/// An app with its services started on a game server whose file outlives the device's data folder,
/// so that a restart, or another device, meets the same server.
class OnlineServerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        char pattern[] = "/tmp/nest-online-XXXXXX";
        serverDir_ = mkdtemp(pattern);
        StartServices();
    }
    void TearDown() override {
        backend_.reset();
        AppTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(serverDir_, ec);
        for (const auto& folder : otherFolders_) std::filesystem::remove_all(folder, ec);
    }

    void StartServices() { Services::Start({.serverDb = serverDir_ / "server.db"}); }
    /// The same device started again, `secondsLater` after this run's start.
    void RestartDevice(double secondsLater = 0) {
        options_.startUtcTicks = *options_.startUtcTicks + static_cast<std::int64_t>(secondsLater * 1e7);
        Restart();
        StartServices();
    }
    /// Another device of the same server, with a data folder of its own.
    void SwitchDevice() {
        char pattern[] = "/tmp/nest-device-XXXXXX";
        otherFolders_.push_back(mkdtemp(pattern));
        options_.dataDir = otherFolders_.back();
        Restart();
        StartServices();
    }
    /// The server's side, as the operators' tools reach it: on the same file.
    ServerBackend& Backend() {
        if (!backend_) backend_ = std::make_unique<ServerBackend>(serverDir_ / "server.db", ServerRules{});
        return *backend_;
    }
    ServiceSwitches& Switches() { return GetServices().GetSwitches(); }

    /// Runs `routine` on the application object until it ends; passes on its result or failure.
    template <class T>
    T Await(Routine<T> routine) {
        auto outcome = std::make_shared<Outcome<T>>();
        GetApp().Host().StartRoutine(Capture(std::move(routine), outcome));
        WaitFor([&] { return outcome->done; });
        if (outcome->error) std::rethrow_exception(outcome->error);
        if constexpr (!std::is_void_v<T>) return std::move(*outcome->value);
    }
    /// Runs frames until `condition` holds (at most ten seconds' worth).
    template <class Condition>
    void WaitFor(Condition condition) {
        for (int i = 0; i < 600 && !condition(); ++i) Frames(1);
        ASSERT_TRUE(condition()) << "still waiting after 600 frames";
    }

private:
    template <class T>
    static Routine<> Capture(Routine<T> routine, std::shared_ptr<Outcome<T>> outcome) {
        try {
            outcome->value = co_await routine;
        } catch (...) {
            outcome->error = std::current_exception();
        }
        outcome->done = true;
    }
    static Routine<> Capture(Routine<> routine, std::shared_ptr<Outcome<void>> outcome) {
        try {
            co_await routine;
        } catch (...) {
            outcome->error = std::current_exception();
        }
        outcome->done = true;
    }

    std::filesystem::path serverDir_;
    std::unique_ptr<ServerBackend> backend_;
    std::vector<std::filesystem::path> otherFolders_;
};

}  // namespace nest::testing
