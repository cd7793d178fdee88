/*
 * Runs the driver's `service` command and checks the failure switches it sets, including their
 * effect on a call already under way. Each test has a driver of its own, on a temporary folder.
 */
#include "tools/drive/driver.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "services/service_error.h"
#include "services/services.h"

namespace nest {
namespace {

/// The driver on a data folder of its own.
class DriverServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/nest-drive-XXXXXX";
        dir_ = mkdtemp(pattern);
        driver_ = std::make_unique<Driver>(Driver::Options{.dataDir = dir_, .tutorials = false});
    }
    void TearDown() override {
        // The driver ends before the folder it works in is removed.
        driver_.reset();
        std::filesystem::remove_all(dir_);
    }
    bool Ok(const std::string& line) { return *driver_->Execute(line).Find("ok")->GetBool(); }

    std::filesystem::path dir_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(DriverServiceTest, TheServiceCommandSwitchesAServiceAndHoldsFromTheStart) {
    ServiceSwitches& switches = GetServices().GetSwitches();
    // Asked in the driver's first frame, answered after the switch: the switch holds.
    auto client = GetServices().GetServer().CreateClient(GetServices().GetSettings().server);
    auto login = client->AuthenticateDevice(GetServices().GetDevice().UniqueIdentifier());
    EXPECT_TRUE(Ok("service server fail"));
    EXPECT_TRUE(switches.IsFailing(ServiceName::Server));
    // Lets the driver run on for a tenth of a second, in which the pending login gets its answer.
    EXPECT_TRUE(Ok("wait 0.1"));
    ASSERT_TRUE(login.Failed());

    for (const char* name : {"config", "cloud", "ads", "store", "verify", "social"}) {
        EXPECT_TRUE(Ok(std::string("service ") + name + " fail"));
        EXPECT_TRUE(switches.IsFailing(*ServiceSwitches::Parse(name))) << name;
        EXPECT_TRUE(Ok(std::string("service ") + name + " ok"));
        EXPECT_FALSE(switches.IsFailing(*ServiceSwitches::Parse(name))) << name;
    }
    EXPECT_TRUE(Ok("service server ok"));
    // An unknown service, an unknown state and missing arguments are each answered with `ok`
    // false.
    EXPECT_FALSE(Ok("service weather fail"));
    EXPECT_FALSE(Ok("service ads maybe"));
    EXPECT_FALSE(Ok("service"));
}

}  // namespace
}  // namespace nest
