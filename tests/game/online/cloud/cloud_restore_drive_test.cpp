// A player whose local save is lost gets the cloud game back at the next start.
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/data/json.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/build_indices.h"
#include "online/cloud/cloud_storage_controller.h"
#include "tools/drive/driver.h"

namespace nest {
namespace {

// Plays the whole game through the driver. Each player has a folder with the device's files and
// the server's database side by side, so a file can vanish from the device while the cloud keeps
// its copy.
class CloudRestoreDriveTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nest-restore-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override {
        // The game is closed before its files are removed from under it.
        driver_.reset();
        std::filesystem::remove_all(dir_);
    }
    /// Starts the game of `player` and plays until the main scene shows.
    void StartToMainScene(const std::string& player) {
        // Closes the running game first. The assignment alone would build the new driver before
        // destroying the old one, and two games would have the same files open.
        driver_.reset();
        driver_ = std::make_unique<Driver>(Driver::Options{.dataDir = dir_ / player / "device",
                                                           .serverDb = dir_ / player / "server.db",
                                                           .tutorials = false});
        // Waits at most 40 times half a second, 20 s of play.
        for (int i = 0; i < 40 && Look().Find("scene")->GetInt64() != kMainScene; ++i) Run("wait 0.5");
        ASSERT_EQ(Look().Find("scene")->GetInt64(), kMainScene);
    }
    JsonValue Run(const std::string& line) {
        JsonValue reply = driver_->Execute(line);
        EXPECT_TRUE(*reply.Find("ok")->GetBool()) << line << ": " << reply.Dump();
        return reply;
    }
    JsonValue Look() { return Run("look"); }

    std::filesystem::path dir_;
    std::unique_ptr<Driver> driver_;
};

TEST_F(CloudRestoreDriveTest, DeletingTheLocalSaveBringsBackACloudGameThatIsAhead) {
    struct Case {
        const char* name;
        int level, upgrades;
    };
    // A fresh save has level 0 and no upgrades, so each case puts the cloud ahead by one measure
    // alone.
    for (const Case c : {Case{"ahead in level", 3, 0}, Case{"ahead in upgrades", 0, 4}}) {
        SCOPED_TRACE(c.name);
        StartToMainScene(c.name);
        // Progress as play makes it: a save with a backup, here forced as spending gems forces it.
        PlayerData& played = PersistentData::Data();
        played.CurrentTaskListId = c.level;
        for (int i = 0; i < c.upgrades; ++i) played.PurchasedUpgrades.push_back(i);
        played.Gems = 321;
        PersistentData::Save(true, true);
        Run("wait 1");
        // Closing the game during an upload could leave the server without the progress.
        ASSERT_FALSE(CloudStorageController::Uploading());
        driver_.reset();

        // `remove` returns false when there was no file, in which case nothing would have been
        // lost and the restore would prove nothing.
        ASSERT_TRUE(std::filesystem::remove(dir_ / c.name / "device" / PersistentData::kFileName));
        StartToMainScene(c.name);
        EXPECT_EQ(PersistentData::Data().CurrentTaskListId, c.level);
        EXPECT_EQ(PersistentData::Data().PurchasedUpgrades.size(), static_cast<std::size_t>(c.upgrades));
        EXPECT_EQ(PersistentData::Data().Gems, 321);
        EXPECT_EQ(Look().Find("errors")->Size(), 0u) << Look().Find("errors")->Dump();
    }
}

}  // namespace
}  // namespace nest
