#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_test.h"
#include "engine/core/app.h"
#include "services/service_error.h"
#include "services/services.h"

namespace nest::testing {

/// An app with its services started. The game server's file lies outside the data folder, so that
/// `SwitchDevice` can bring up a second device of the same server.
class ServiceTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        char pattern[] = "/tmp/nest-server-XXXXXX";
        serverDir_ = mkdtemp(pattern);
        StartServices();
    }
    void TearDown() override {
        AppTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(serverDir_, ec);
        for (const auto& folder : otherFolders_) std::filesystem::remove_all(folder, ec);
    }

    Services& StartServices() { return Services::Start({.serverDb = serverDir_ / "server.db"}); }
    Services& S() { return GetServices(); }

    /// Ends this device's app and starts another one on a data folder of its own.
    void SwitchDevice() {
        char pattern[] = "/tmp/nest-device-XXXXXX";
        otherFolders_.push_back(mkdtemp(pattern));
        options_.dataDir = otherFolders_.back();
        Restart();
        StartServices();
    }
    /// The same device started again.
    void RestartDevice() {
        Restart();
        StartServices();
    }

    /// Waits for a reply, which must not be there yet: a service never answers inside the call.
    template <class T>
    T Await(const Reply<T>& reply) {
        EXPECT_FALSE(reply.Done()) << "answered inside the call";
        for (int i = 0; i < 600 && !reply.Done(); ++i) Frames(1);
        EXPECT_TRUE(reply.Done()) << "never answered";
        return reply.Value();
    }
    /// The code of the failure a reply ends in.
    template <class T>
    ServiceErrorCode FailureOf(const Reply<T>& reply) {
        try {
            Await(reply);
        } catch (const ServiceError& e) {
            return e.Code();
        }
        ADD_FAILURE() << "the call succeeded";
        return ServiceErrorCode::Unavailable;
    }

    std::filesystem::path serverDir_;
    std::vector<std::filesystem::path> otherFolders_;
};

}  // namespace nest::testing
