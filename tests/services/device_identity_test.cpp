/*
 * Checks the random identifier kept in a file of the data folder. It survives a restart and a
 * reset of the preferences, differs between folders, is replaced when its file is damaged, and
 * appears in the game log only in masked form.
 */
#include "services/device/device_identity.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "service_test.h"

namespace nest {
namespace {

using DeviceIdentityTest = testing::ServiceTest;

TEST_F(DeviceIdentityTest, OneRandomIdentifierPerDataFolderThatOutlivesRestartsAndResets) {
    const std::string id = S().GetDevice().UniqueIdentifier();
    // The form of a version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a or
    // b.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;

    // Resetting the game clears its preferences, not the device.
    GetApp().GetPreferences().DeleteAll();
    // Saved before the restart, so that the next run finds the emptied preferences on disk.
    GetApp().GetPreferences().Save();
    RestartDevice();
    EXPECT_EQ(S().GetDevice().UniqueIdentifier(), id);

    // Another folder with the same seed is another device.
    SwitchDevice();
    EXPECT_NE(S().GetDevice().UniqueIdentifier(), id);
}

TEST_F(DeviceIdentityTest, ADamagedFileGivesANewIdentifier) {
    GetApp().GetDataFolder().WriteAtomic(DeviceIdentity::kFileName, "not an id; rm -rf /");
    const std::string id = S().GetDevice().UniqueIdentifier();
    EXPECT_EQ(id.size(), 36u);
    // The new identifier has replaced the damaged text in the file, followed by a line break.
    EXPECT_EQ(GetApp().GetDataFolder().Read(DeviceIdentity::kFileName), id + "\n");
}

TEST_F(DeviceIdentityTest, TheIdentifierNeverReachesTheLogWhole) {
    const std::string id = S().GetDevice().UniqueIdentifier();
    S().GetProductAnalytics().StartSdk(id);
    // The mask keeps at most four characters; a shorter text such as `ab` stays whole before the
    // ellipsis.
    EXPECT_EQ(DeviceIdentity::Mask(id), id.substr(0, 4) + "…");
    EXPECT_EQ(DeviceIdentity::Mask("ab"), "ab…");
    const auto logFile = dataDir_ / "logs" / "game.log";
    Restart();  // the log is complete once its app has ended
    std::ifstream in(logFile);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(id.substr(0, 4) + "…"), std::string::npos);
    EXPECT_EQ(text.str().find(id), std::string::npos);
}

}  // namespace
}  // namespace nest
