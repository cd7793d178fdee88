/*
 * Checks the main player record from first start to restart: its defaults, the exact layout of its
 * file, and what loading does with damaged or odd content. Load fills the one record that Data
 * returns, and Save stamps it with the device time and writes it as a single JSON object. Tests
 * either change the record and read the file back, or write a file themselves and then call Load.
 * As Load reads once per run, a prepared file must be in place before the first Load, and another
 * read needs a Restart. The test clock starts at 3/1/2027 12:00:00 PM, which fixes the time stamps
 * and the names of damaged copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app_test.h"
#include "engine/data/data_folder.h"
#include "engine/data/json.h"
#include "engine/time/clock.h"
#include "foundation/persistence/persistent_data.h"

namespace nest::testing {
namespace {

// Gives the tests the file's raw text, its parsed form and the names of copies set aside, all read
// from the data folder and not from the record in memory.
class PersistentDataTest : public AppTest {
protected:
    DataFolder& Folder() { return GetApp().GetDataFolder(); }
    // A missing file and an empty one both give "" here; a test that must tell them apart asks
    // Exists.
    std::string FileText() { return Folder().Read(PersistentData::kFileName).value_or(""); }
    // Text that does not parse becomes a default JsonValue instead of stopping the test, so a
    // later check reports the failure.
    JsonValue FileJson() { return JsonValue::Parse(FileText()).value_or(JsonValue()); }
    std::vector<std::string> DamagedCopies() {
        std::vector<std::string> names;
        // The order of a directory listing is not fixed, so a test that expects several names has
        // to sort them.
        for (const auto& entry : std::filesystem::directory_iterator(Folder().Root()))
            if (entry.path().filename().string().starts_with("Player_v3.Data.damaged-"))
                names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(PersistentDataTest, FirstStartWritesANewRecordWithItsDefaults) {
    // The defaults prove something only if no file was there to supply them.
    ASSERT_FALSE(Folder().Exists(PersistentData::kFileName));
    PersistentData::Load();

    const PlayerData& data = PersistentData::Data();
    EXPECT_EQ(data.Currency, 0);
    EXPECT_EQ(data.Gems, 10);
    EXPECT_EQ(data.Energy, 100);
    EXPECT_EQ(data.energyLimit, 100);
    EXPECT_EQ(data.StorageSpace, 3);
    EXPECT_TRUE(data.Vibrate && data.Sound && data.Music);
    EXPECT_FALSE(data.RemoveAds);
    EXPECT_EQ(data.PurchaserData.Band, 1);
    EXPECT_EQ(data.PurchaserData.ValuePackTime, "3/6/2027 12:00:00 PM");  // the device's clock + 5 days
    EXPECT_FALSE(data.EnergyData.ShouldAllowRefills);

    // Written at once; empty records and texts are there with their defaults.
    const JsonValue file = FileJson();
    // ASSERT and not EXPECT, because the lines below use the results of Find as pointers without
    // checking them.
    ASSERT_TRUE(file.IsObject()) << FileText();
    // Dump gives JSON text, so an empty string appears as two quotation marks and not as nothing.
    EXPECT_EQ(file.Find("DailyTaskSave")->Dump(), R"({"Type":0,"Level":0})");
    EXPECT_EQ(file.Find("BonusTaskSave")->Dump(), R"({"Type":0,"Level":0})");
    EXPECT_EQ(file.Find("lastDateTimeFreeSpin")->Dump(), R"("")");
    EXPECT_EQ(file.Find("MergeLevels")->Dump(), R"({"keyData":[],"valueData":[]})");
    EXPECT_EQ(file.Find("TrustFund")->Dump(),
              R"({"Activated":false,"DaysClaimed":0,"ClaimTimestamp":"","CanClaim":false})");
    EXPECT_EQ(file.Find("Timestamp")->Dump(), R"("3/1/2027 12:00:00 PM")");
}

TEST_F(PersistentDataTest, TheFileHoldsEveryMemberInItsOrder) {
    PersistentData::Load();
    // This list is the layout of the save file. A member that is added, renamed or moved in the
    // record changes the keys, and this list has to change in the same place.
    const std::vector<std::string> expected{"Currency",
                                            "Gems",
                                            "Energy",
                                            "energyLimit",
                                            "CurrentTaskListId",
                                            "TaskSaves",
                                            "DailyTaskSave",
                                            "DailyTaskProgress",
                                            "DailyTaskTimestamp",
                                            "BonusTaskSave",
                                            "SavePieceData",
                                            "vacationGoalPrereqsList",
                                            "vacationGoalPrereqTrackersList",
                                            "vacationUpgradeMilestone",
                                            "MergeLevels",
                                            "PurchasedUpgrades",
                                            "purchasedVacationUpgrades",
                                            "PremiumUpgades",
                                            "PurchasedPremium",
                                            "StorageSpace",
                                            "RemoveAds",
                                            "Vibrate",
                                            "Sound",
                                            "Music",
                                            "TutorialSaveDatas",
                                            "EnergyData",
                                            "PurchaserData",
                                            "RVBubbleTimestamp",
                                            "EmptySpaceRVWatched",
                                            "hasUnlockedSpin",
                                            "lastDateTimeFreeSpin",
                                            "premiumSpinCount",
                                            "RVSpinUsed",
                                            "EnergyPurchases",
                                            "TrustFund",
                                            "TrustFundMega",
                                            "FlipTokens",
                                            "Timestamp",
                                            "EventsStarted",
                                            "_mergeItems",
                                            "_generateItems",
                                            "_spendEnergy",
                                            "_spendStars",
                                            "_completeTasks",
                                            "_watchRVs",
                                            "_useBooster",
                                            "_mergeLevels",
                                            "_ageTier",
                                            "_dailyMissionGroup",
                                            "_missionRewardGroup",
                                            "_milestonesClaimed",
                                            "DailyMissionTimestamp"};
    std::vector<std::string> keys;
    const JsonValue file = FileJson();
    for (const JsonValue::Member& member : file.Members()) keys.push_back(member.key);
    EXPECT_EQ(keys, expected);
    // No text in a new record holds a line break or a tab, so finding one would mean that the file
    // is written with indentation.
    EXPECT_EQ(FileText().find_first_of("\n\t"), std::string::npos);  // compact, one line
}

TEST_F(PersistentDataTest, AFullRecordComesBackAfterARestart) {
    PersistentData::Load();
    PlayerData& data = PersistentData::Data();
    data.Currency = 1234;
    data.Gems = 56;
    data.CurrentTaskListId = 4;
    // Pieces, tasks and tutorials are held through shared pointers, so this test also shows that
    // the objects behind them are written and built again, not just the plain numbers.
    data.TaskSaves.push_back(
        std::make_shared<TaskSaveData>(TaskSaveData{"task_4_2", TaskProgress::Complete}));
    data.DailyTaskSave = {MergeType::BoxItem, 3};
    data.DailyTaskTimestamp = "3/2/2027 10:00:00 AM";
    data.BonusTaskSave = {MergeType::ScienceItemRare, 2};
    auto chest = std::make_shared<SavePieceData>();
    chest->Type = MergeType::TreasureJar;
    chest->Level = 2;
    chest->Position = {6, 3};
    chest->Locked = LockState::TimeLocked;
    chest->Tag = "RV";
    chest->Uses = 7;
    chest->TimeStamp = "3/1/2027 12:30:00 PM";
    chest->totalRefills = 2;
    // The second piece has only default values; it must come back as an entry of its own, which
    // the size of 2 below confirms.
    data.SavePieceData = {chest, std::make_shared<SavePieceData>()};
    data.vacationGoalPrereqsList.push_back(
        {"Merge", 4.5f, VacationGoalPrereqCategory::MergeItem, MergeType::CleanerItem, 3, true});
    // One entry has item data and the next has an empty list, so both shapes pass through the
    // separate key and value lists of the file.
    data.MergeLevels[MergeType::TrashGen] = {5, {{2, true}, {4, false}}};
    data.MergeLevels[MergeType::CoolerItem] = {1, {}};
    data.PurchasedUpgrades = {0, 2, 5};
    data.PremiumUpgades = {"sofa_gold"};
    data.RemoveAds = true;
    data.Music = false;
    data.TutorialSaveDatas.push_back(
        std::make_shared<TutorialSequenceSaveData>(TutorialSequenceSaveData{"ftue", true}));
    data.EnergyData.EnergySalesPurchased = EnergySaleStatus::SuperPurchased;
    data.EnergyData.InfiniteMaxTime = 1800;
    data.PurchaserData.Band = 4;
    data.TrustFundMega.DaysClaimed = 3;
    data._dailyMissionGroup = {3, 1, 4};
    data.DailyMissionTimestamp = "3/2/2027 10:00:00 AM";
    PersistentData::Save(false, false);
    // Taken after Save, so that it includes the Timestamp that Save has just set. Comparing the
    // whole text covers members that have no check of their own.
    const std::string saved = ToJson(data);

    Restart();
    PersistentData::Load();
    const PlayerData& back = PersistentData::Data();
    EXPECT_EQ(ToJson(back), saved);
    ASSERT_EQ(back.SavePieceData.size(), 2u);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(back.SavePieceData[0]->Position, (Vector2Int{6, 3}));
    EXPECT_EQ(back.MergeLevels.begin()->first, MergeType::TrashGen);  // order of insertion
    EXPECT_EQ(back.MergeLevels.At(MergeType::TrashGen).ItemData[0].RewardReady, true);
}

TEST_F(PersistentDataTest, LoadReadsOncePerRun) {
    PersistentData::Load();
    PersistentData::Data().Gems = 42;
    // The file now says 7 and the memory 42. A second Load that read the disk would lose the
    // unsaved change.
    ASSERT_TRUE(Folder().WriteAtomic(PersistentData::kFileName, R"({"Gems":7})"));
    PersistentData::Load();
    EXPECT_EQ(PersistentData::Data().Gems, 42);
}

TEST_F(PersistentDataTest, AnUnreadableFileIsKeptAsideAndPlayStartsAfresh) {
    // Valid JSON that is not an object, such as a list or a string, counts as unreadable too. The
    // last text is 12 bytes long: three raw bytes, the eight of " garbage" and the literal's
    // closing zero, so the copy must keep bytes that are not text.
    const std::vector<std::string> damaged{R"({"Currency":500,"Gems":3)",  // cut short
                                           "", "[1,2,3]", "\"Gems\"",
                                           std::string("\x01\xff\xfe garbage", 12)};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Folder().WriteAtomic(PersistentData::kFileName, text));
        ExpectError("Failed to read JSON at filePath: " + PersistentData::FilePath().string());
        PersistentData::Load();

        EXPECT_EQ(PersistentData::Data().Gems, 10);
        EXPECT_TRUE(FileJson().IsObject()) << "a fresh save replaces it";
        const std::vector<std::string> copies = DamagedCopies();
        // Stops the test here if there is no copy, since copies[0] is used next.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0], "Player_v3.Data.damaged-20270301-120000");
        EXPECT_EQ(Folder().Read(copies[0]).value_or("?"), text);
        // The clock stands still between rounds, so a copy left behind would make the next count 2
        // and give the next copy a different name.
        Folder().Remove(copies[0]);
        // Without a new run, the next Load would not look at the next damaged text.
        Restart();
    }
}

TEST_F(PersistentDataTest, TwoDamagedFilesInOneSecondAreBothKept) {
    for (int i = 0; i < 2; ++i) {
        // Writes "{0" and then "{1", both cut short. The clock is not moved, so both copies ask
        // for the same name and the second gets "-2" instead of replacing the first.
        ASSERT_TRUE(Folder().WriteAtomic(PersistentData::kFileName, "{" + std::to_string(i)));
        ExpectError("Failed to read JSON at filePath");
        PersistentData::Load();
        Restart();
    }
    std::vector<std::string> copies = DamagedCopies();
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"Player_v3.Data.damaged-20270301-120000",
                                                "Player_v3.Data.damaged-20270301-120000-2"}));
}

TEST_F(PersistentDataTest, ImpossibleValuesKeepTheirDefaultsAndTheRestLoads) {
    // The object as a whole can be read, so each value is judged by itself. Gems is text, 1e30
    // does not fit an integer, -2.5 is not whole and 0 is not a boolean, so these four keep 10,
    // 100, 3 and true, while Currency takes its 300.
    ASSERT_TRUE(Folder().WriteAtomic(PersistentData::kFileName, R"({
        "Currency": 300, "Gems": "lots", "Energy": 1e30, "StorageSpace": -2.5, "Vibrate": 0,
        "TaskSaves": [null, {"TaskId": "a", "Progress": 1}, 5],
        "SavePieceData": [{"Type": "CoolerGen", "Level": 2, "Position": {"x": 1.5, "y": 4.0}}, null],
        "MergeLevels": {"keyData": [101, "x", 103, 104], "valueData": [{"MaxLevelReached": 3}, {}, 7]},
        "TutorialSaveDatas": {"ftue": true},
        "EnergyData": null, "PurchaserData": [], "Timestamp": 12
    })"));
    PersistentData::Load();  // warnings only: no error line

    const PlayerData& data = PersistentData::Data();
    EXPECT_EQ(data.Currency, 300);
    EXPECT_EQ(data.Gems, 10);
    EXPECT_EQ(data.Energy, 100);
    EXPECT_EQ(data.StorageSpace, 3);
    EXPECT_TRUE(data.Vibrate);
    ASSERT_EQ(data.TaskSaves.size(), 1u);  // neither the null nor the number leaves an empty entry
    EXPECT_EQ(data.TaskSaves[0]->TaskId, "a");
    ASSERT_EQ(data.SavePieceData.size(), 1u);
    // The type's name written as text is not accepted, so Type keeps its default, while the Level
    // beside it is still read as 2.
    EXPECT_EQ(data.SavePieceData[0]->Type, MergeType::CoolerItem);
    EXPECT_EQ(data.SavePieceData[0]->Level, 2);
    // Coordinates are judged one by one: 1.5 is not whole and leaves x at 0, but 4.0 is whole and
    // gives y = 4.
    EXPECT_EQ(data.SavePieceData[0]->Position, (Vector2Int{0, 4}));
    // The unreadable key's pair is dropped; the pair without a value is ignored.
    ASSERT_EQ(data.MergeLevels.Size(), 2u);
    // Keys and values pair up by position: 101 takes the level 3, "x" loses its pair, 103 meets
    // the 7 and 104 has no partner, which leaves two entries.
    EXPECT_EQ(data.MergeLevels.At(MergeType::CoolerGen).MaxLevelReached, 3);
    // The 7 is no record, yet its key is good, so the entry stays with default values and a level
    // of 0.
    EXPECT_EQ(data.MergeLevels.At(MergeType::StrollerGen).MaxLevelReached, 0);
    EXPECT_TRUE(data.TutorialSaveDatas.empty());
    EXPECT_EQ(data.PurchaserData.Band, 1);
    // Only a file that cannot be read as an object is set aside; single bad values do not cause a
    // copy.
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PersistentDataTest, ASaveStampsTheDeviceLocalTime) {
    PersistentData::Load();
    // 5 hours and 30 seconds after noon is 5:00:30 PM.
    GetApp().GetClock().Away(3600 * 5 + 30);
    PersistentData::Save(false, false);
    EXPECT_EQ(PersistentData::Data().Timestamp, "3/1/2027 5:00:30 PM");
    EXPECT_EQ(FileJson().Find("Timestamp")->Dump(), R"("3/1/2027 5:00:30 PM")");
}

TEST_F(PersistentDataTest, TheCloudSummaryCountsTheRoomsUpgrades) {
    PersistentData::Load();
    PlayerData& data = PersistentData::Data();
    data.CurrentTaskListId = 3;
    // Three entries give a RoomProgress of 3: the summary counts them and uses neither their sum,
    // 5, nor the highest, 4. Level is 3 as well, but comes from CurrentTaskListId.
    data.PurchasedUpgrades = {0, 1, 4};
    data.Gems = 25;
    EXPECT_EQ(
        PersistentData::CreateProgressSave(),
        R"({"Level":3,"RoomProgress":3,"Gems":25,"Timestamp":"3/1/2027 12:00:00 PM","ForceSync":false})");
}

TEST_F(PersistentDataTest, AReplacedRecordIsTheOneSaved) {
    PersistentData::Load();
    PlayerData cloud;
    cloud.Gems = 900;
    // The record is moved in, so cloud must not be read after this; the next Save has to write the
    // new 900 and not the loaded 10.
    PersistentData::Replace(std::move(cloud));
    PersistentData::Save(false, false);
    EXPECT_EQ(FileJson().Find("Gems")->Dump(), "900");
}

}  // namespace
}  // namespace nest::testing
