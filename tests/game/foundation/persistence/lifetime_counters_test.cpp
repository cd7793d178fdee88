/*
 * Runs the lifetime counters through the app: the tests put values into the preferences, call
 * PersistentData::Load, change counters through its helpers and compare the fields in memory with
 * the stored keys. Both sides are checked because a counter lives twice, as a field of
 * CumulativeCount and as a value under its preference key. Restart begins a new run over the same
 * data folder, and Load must follow it before the fields are read. The last test fills several
 * stores, resets progress and checks what goes and what stays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_test.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "events/controller/events_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "services/device/device_identity.h"

namespace nest::testing {
namespace {

class LifetimeCountersTest : public AppTest {
protected:
    Preferences& Prefs() { return GetApp().GetPreferences(); }
    PersistentData::CumulativeCounts& Counts() { return PersistentData::CumulativeCount(); }
};

TEST_F(LifetimeCountersTest, TheFirstStartRecordsTheInstallTime) {
    PersistentData::Load();
    EXPECT_EQ(Counts().InstallTime, "3/1/2027 12:00:00 PM");
    EXPECT_EQ(Counts().LastLogin, Counts().InstallTime);
    EXPECT_EQ(Prefs().GetString(PersistentData::INSTALL_TIME), "3/1/2027 12:00:00 PM");
    EXPECT_EQ(Prefs().GetString(PersistentData::LAST_LOGIN), "3/1/2027 12:00:00 PM");
    EXPECT_EQ(Counts().Sell + Counts().TimeInApp + Counts().EnergyUsed + Counts().IntersWatched, 0);

    // A later start keeps the install time.
    GetApp().GetClock().Away(86400 * 2);
    // Load does its work once per run, so without a new run the second call would prove nothing
    // about the stored install time.
    Restart();
    PersistentData::Load();
    EXPECT_EQ(Counts().InstallTime, "3/1/2027 12:00:00 PM");
}

TEST_F(LifetimeCountersTest, CountersAreReadFromTheirKeysAndStoredAtOnce) {
    Prefs().SetInt(PersistentData::CUMULITIVE_SAVE_SELL, 6);
    Prefs().SetInt(PersistentData::TIME_IN_APP, 3600);
    Prefs().SetString(PersistentData::LEVEL_START_TIME, "2/27/2027 9:00:00 AM");
    // Text where a number is expected reads as 0 and does not stop the other counters from
    // loading.
    Prefs().SetString(PersistentData::CUMULITIVE_SAVE_UNDO, "not a number");
    PersistentData::Load();
    EXPECT_EQ(Counts().Sell, 6);
    EXPECT_EQ(Counts().TimeInApp, 3600);
    EXPECT_EQ(Counts().LevelStartTime, "2/27/2027 9:00:00 AM");
    EXPECT_EQ(Counts().Undo, 0);

    PersistentData::IncrementCumulativeCounts(Counts().Sell, PersistentData::CUMULITIVE_SAVE_SELL, 2);
    // A negative step subtracts: 6 from the key, plus 2, minus 5, leaves 3 in both the field and
    // the preference.
    PersistentData::IncrementCumulativeCounts(Counts().Sell, PersistentData::CUMULITIVE_SAVE_SELL, -5);
    EXPECT_EQ(Counts().Sell, 3);
    EXPECT_EQ(PersistentData::GetPlayerPrefInt(PersistentData::CUMULITIVE_SAVE_SELL), 3);
    PersistentData::SetCumulativeTime(Counts().FTUEStartTime, PersistentData::FTUE_START_TIME,
                                      "3/1/2027 1:00:00 PM");
    EXPECT_EQ(PersistentData::GetPlayerPrefString(PersistentData::FTUE_START_TIME), "3/1/2027 1:00:00 PM");

    EXPECT_EQ(PersistentData::GetPlayerPrefInt("NO_SUCH_KEY"), 0);
    EXPECT_EQ(PersistentData::GetPlayerPrefString("NO_SUCH_KEY"), "");
    int untouched = 11;
    // A missing key leaves the passed variable as it was, so 11 survives, whereas GetPlayerPrefInt
    // gives 0 for the same key.
    PersistentData::LoadCumulativeCounts(untouched, "NO_SUCH_KEY");
    EXPECT_EQ(untouched, 11);
}

TEST_F(LifetimeCountersTest, CountersReachTheDiskWithTheMainSave) {
    PersistentData::Load();
    PersistentData::IncrementCumulativeCounts(Counts().Tasks, PersistentData::CUMULITIVE_SAVE_TASKS, 4);
    PersistentData::Save(false, false);
    // What a kill would leave: the files alone.
    Preferences fromDisk(GetApp().GetDataFolder());
    // A second Preferences object reads the folder here, so the 4 cannot come from the app's
    // memory.
    EXPECT_EQ(fromDisk.GetInt(PersistentData::CUMULITIVE_SAVE_TASKS), 4);
}

class ResetProgressTest : public LifetimeCountersTest {};

TEST_F(ResetProgressTest, ErasesProgressButTheRemoveAdsPurchaseAndTheDevice) {
    // Taken before the reset, to be compared after the restart at the end.
    const std::string device = DeviceIdentity(GetApp().GetDataFolder()).UniqueIdentifier();
    PersistentData::Load();
    PlayerData& data = PersistentData::Data();
    data.RemoveAds = true;
    data.Gems = 500;
    data.CurrentTaskListId = 6;
    data.SavePieceData.push_back(std::make_shared<SavePieceData>());
    PersistentData::Save(false, false);
    EventsController::EventSaveData().EventBoardData.Currency = 30;
    EventsController::EventSaveData().SaveLocal();
    Prefs().SetString("Career_Choice", "1");
    PersistentData::IncrementCumulativeCounts(Counts().Sell, PersistentData::CUMULITIVE_SAVE_SELL, 9);
    PersistentData::IncrementCumulativeCounts(Counts().TimeInApp, PersistentData::TIME_IN_APP, 120);
    Counts().TimeLoggedCurrentSession = 120;

    PersistentData::ResetProgress();

    const PlayerData& fresh = PersistentData::Data();
    EXPECT_TRUE(fresh.RemoveAds);
    EXPECT_EQ(fresh.Gems, 10);
    EXPECT_EQ(fresh.CurrentTaskListId, 0);
    EXPECT_TRUE(fresh.SavePieceData.empty());
    EXPECT_FALSE(Prefs().HasKey("Career_Choice"));
    EXPECT_FALSE(Prefs().HasKey(PersistentData::CUMULITIVE_SAVE_SELL));
    EXPECT_FALSE(Prefs().HasKey(PersistentData::INSTALL_TIME));
    // This check has to come before the event save is asked for, because that access loads the
    // record and writes a file under Database again.
    EXPECT_FALSE(std::filesystem::exists(GetApp().GetDataFolder().Root() / "Database"));
    EXPECT_EQ(EventsController::EventSaveData().EventBoardData.Currency, 0);

    // The counters start again from zero; the time already counted in this run is not counted twice.
    EXPECT_EQ(Counts().Sell, 0);
    EXPECT_EQ(Counts().TimeInApp, 0);
    EXPECT_EQ(Counts().TimeLoggedCurrentSession, 120);
    // Counting goes on from the reset value, 0 + 1 = 1; a 10 would mean that the old 9 had
    // survived in the field.
    PersistentData::IncrementCumulativeCounts(Counts().Sell, PersistentData::CUMULITIVE_SAVE_SELL, 1);
    EXPECT_EQ(PersistentData::GetPlayerPrefInt(PersistentData::CUMULITIVE_SAVE_SELL), 1);

    // The fresh record is on disk, and the device keeps its identifier.
    Restart();
    PersistentData::Load();
    EXPECT_TRUE(PersistentData::Data().RemoveAds);
    EXPECT_EQ(PersistentData::Data().Gems, 10);
    EXPECT_EQ(DeviceIdentity(GetApp().GetDataFolder()).UniqueIdentifier(), device);
}

}  // namespace
}  // namespace nest::testing
