/*
 * Carries out the same save operations in the main game, on the event board and in the seasonal
 * room, and checks which record in memory and which file on disk receives each one. The fixture
 * loads both saves and then sets what the routing reads: the event board flag and a home set
 * marked as being in an event. Tests act through SaveManager's static calls, look at the live
 * records, then parse the files again to tell a change in memory from a written one. The last test
 * needs no place and replaces whole records between calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_test.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/data_folder.h"
#include "engine/data/json.h"
#include "events/controller/events_controller.h"
#include "foundation/persistence/database.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/home_set.h"

namespace nest::testing {
namespace {

enum class Place { MainGame, EventBoard, SeasonalRoom };

/// Plays in one of the three places, and reads back what reached each file.
class SaveManagerTest : public AppTest, public ::testing::WithParamInterface<Place> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        PersistentData::Load();
        EventsController::EventSaveData();  // the event scheduler has loaded the event save
        EnterPlace(GetParam());
    }

    void EnterPlace(Place place) {
        // The flag is set through a static call, so it is written for each place, false included;
        // a case then does not depend on what an earlier one left behind.
        SaveManager::SetEventBoard(place == Place::EventBoard);
        if (place != Place::SeasonalRoom) return;
        // The scene's controller and its home set, showing the seasonal room (never started: only
        // what the routing reads).
        Object& object = GetApp().GetScenes().Persistent().CreateObject("Scenes");
        HomeSet& home = object.AddComponent<HomeSet>();
        // Both components sit on the same persistent object, so the handle points at a neighbour
        // and no scene has to be loaded.
        object.AddComponent<SceneController>().HomeSet = Handle<HomeSet>(&home);
        home.InEvent = true;
    }

    // A missing file is parsed as empty text, and text that does not parse becomes a default
    // value, so neither stops the test here. The folder is read again on each call: call it after
    // the step under test, not before.
    JsonValue MainFile() {
        return JsonValue::Parse(GetApp().GetDataFolder().Read(PersistentData::kFileName).value_or(""))
            .value_or(JsonValue());
    }
    JsonValue EventFile() {
        const auto path = Varnel::Database::FilePath("EventSave", "Singleton");
        return JsonValue::Parse(GetApp().GetDataFolder().Read(path).value_or("")).value_or(JsonValue());
    }
    // An empty record name looks the member up at the top level. The value is returned as JSON
    // text, so 77 reads as 77 but a string keeps its quotes. An absent record or member gives
    // "(none)", which is not valid JSON and so cannot be mistaken for a stored value.
    static std::string Member(const JsonValue& file, std::string_view record, std::string_view member) {
        const JsonValue* part = record.empty() ? &file : file.Find(record);
        const JsonValue* value = part ? part->Find(member) : nullptr;
        return value ? value->Dump() : "(none)";
    }

    // These accessors ask for the record on each call instead of keeping a reference, so they
    // follow a record that is replaced.
    PlayerData& Main() { return PersistentData::Data(); }
    EventBoardSaveData& Board() { return EventsController::EventSaveData().EventBoardData; }
    SeasonalEventSaveData& Seasonal() { return EventsController::EventSaveData().SeasonalEventData; }
    bool OnEventBoard() const { return GetParam() == Place::EventBoard; }
};

TEST_P(SaveManagerTest, PiecesTasksAndEnergyGoToTheBoardInPlay) {
    auto piece = std::make_shared<SavePieceData>();
    piece->Type = MergeType::BoxGen;
    SaveManager::AddPieceSaveData(piece, true);
    auto task = std::make_shared<TaskSaveData>(TaskSaveData{"t1", TaskProgress::Available});
    SaveManager::AddTaskSave(task, true);
    SaveManager::SetEnergyTimestamp("3/1/2027 1:00:00 PM");

    // Only the event board has its own pieces, tasks and energy here. The seasonal room shares the
    // main save's, so two of the three places expect the main record.
    auto& pieces = OnEventBoard() ? Board().SavePieceData : Main().SavePieceData;
    auto& otherPieces = OnEventBoard() ? Main().SavePieceData : Board().SavePieceData;
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], piece) << "the list keeps the caller's record itself";
    EXPECT_TRUE(otherPieces.empty());
    EXPECT_EQ((OnEventBoard() ? Board().TaskSaves : Main().TaskSaves).size(), 1u);
    // Addresses are compared, so a copy with equal contents would not pass.
    EXPECT_EQ(&SaveManager::GetEnergyData(), OnEventBoard() ? &Board().EnergyData : &Main().EnergyData);

    // Written to the same record's file.
    const std::string mainPieces = Member(MainFile(), "", "SavePieceData");
    const std::string eventPieces = Member(EventFile(), "EventBoardData", "SavePieceData");
    EXPECT_EQ(OnEventBoard() ? eventPieces : mainPieces, "[" + ToJson(*piece) + "]");
    EXPECT_EQ(OnEventBoard() ? mainPieces : eventPieces, "[]");
    // The energy data lies at the top level of the main file but one level down, under
    // EventBoardData, in the event file. Picking the parent first lets one lookup serve both.
    const JsonValue energyRecord = OnEventBoard() ? *EventFile().Find("EventBoardData") : MainFile();
    EXPECT_EQ(Member(energyRecord, "EnergyData", "RefreshTimestamp"), R"("3/1/2027 1:00:00 PM")");

    // The call takes the record itself, not the shared pointer. The list checked next is a
    // reference to the live one, so it shows the removal without being fetched again.
    SaveManager::RemovePieceSaveData(*piece, true);
    EXPECT_TRUE(pieces.empty());
}

TEST_P(SaveManagerTest, UpgradesGoToTheRoomShown) {
    SaveManager::AddUpgradeSave(4, true);
    SaveManager::AddVacationUpgradeSave(9, true);

    // Upgrades have three destinations, unlike pieces: the seasonal room keeps its own list
    // instead of using the main one.
    std::vector<int>* target = &Main().PurchasedUpgrades;
    if (GetParam() == Place::EventBoard) target = &Board().PurchasedUpgrades;
    if (GetParam() == Place::SeasonalRoom) target = &Seasonal().PurchasedUpgrades;
    EXPECT_EQ(*target, std::vector<int>{4});
    // A total of one over the three lists proves that the upgrade did not also land in a second
    // record.
    EXPECT_EQ(Main().PurchasedUpgrades.size() + Board().PurchasedUpgrades.size() +
                  Seasonal().PurchasedUpgrades.size(),
              1u);
    EXPECT_EQ(SaveManager::GetPurchasedUpgradesCount(), 1);
    EXPECT_TRUE(SaveManager::CheckUpgradeUnlocked(4));
    // Id 9 was added as a vacation upgrade only, so the ordinary check must miss it: the two kinds
    // do not share their ids.
    EXPECT_FALSE(SaveManager::CheckUpgradeUnlocked(9));
    // Vacation upgrades belong to the main save everywhere.
    EXPECT_EQ(Main().purchasedVacationUpgrades, std::vector<int>{9});
    EXPECT_TRUE(SaveManager::CheckVacationUpgradeUnlocked(9));
    EXPECT_EQ(Member(MainFile(), "", "purchasedVacationUpgrades"), "[9]");

    const std::string written = GetParam() == Place::MainGame ? Member(MainFile(), "", "PurchasedUpgrades")
                                : GetParam() == Place::EventBoard
                                    ? Member(EventFile(), "EventBoardData", "PurchasedUpgrades")
                                    : Member(EventFile(), "SeasonalEventData", "PurchasedUpgrades");
    EXPECT_EQ(written, "[4]");
}

TEST_P(SaveManagerTest, AGeneralSaveWritesTheFilesOfThePlace) {
    // Each record gets its own value directly in memory, which writes nothing. Finding 77 or 5 in
    // a file afterwards therefore shows that the save below wrote that file.
    Main().Gems = 77;
    Board().Currency = 5;
    Seasonal().Currency = 6;
    SaveManager::Save(true, true);

    const bool mainWritten = Member(MainFile(), "", "Gems") == "77";
    const bool eventWritten = Member(EventFile(), "EventBoardData", "Currency") == "5";
    // The main game writes only the main file and the event board only the event file, while the
    // seasonal room passes both checks and so writes both.
    EXPECT_EQ(mainWritten, GetParam() != Place::EventBoard);
    EXPECT_EQ(eventWritten, GetParam() != Place::MainGame);
    // The board and seasonal records share one file, so writing it brings the seasonal value along
    // even when the board is in play.
    if (eventWritten) {
        EXPECT_EQ(Member(EventFile(), "SeasonalEventData", "Currency"), "6");
    }
}

TEST_P(SaveManagerTest, TheTaskListIndexIsTheMainSavesOffTheEventBoard) {
    Main().CurrentTaskListId = 3;
    SaveManager::SetTaskId(5);
    // Starting from 3, a request for 5 gives 5 off the event board. On it the main index stays 3
    // and the getter answers 0, whatever was asked for.
    EXPECT_EQ(Main().CurrentTaskListId, OnEventBoard() ? 3 : 5);
    EXPECT_EQ(SaveManager::GetTaskId(), OnEventBoard() ? 0 : 5);
    EXPECT_EQ(Member(MainFile(), "", "CurrentTaskListId"), "0") << "setting the index does not write";
}

TEST_P(SaveManagerTest, EnergyCountersChangeInMemoryUntilTheNextSave) {
    SaveManager::IncreaseEnergyPurchases(2);
    SaveManager::IncreaseFreeSpaceRVWatched(3);
    EXPECT_EQ(SaveManager::GetEnergyPurchases(), 2);
    EXPECT_EQ(SaveManager::GetFreeSpaceRVWatched(), 3);
    EXPECT_EQ(Member(MainFile(), "", "EnergyPurchases"), "0");

    // The duration is given in minutes and kept in seconds: 30 * 60 = 1800.
    SaveManager::SetInfiniteEnergyTimestamp("3/1/2027 1:00:00 PM", 30);
    EXPECT_EQ(SaveManager::GetEnergyData().InfiniteMaxTime, 1800);
    EXPECT_EQ(SaveManager::GetInfiniteEnergyTimestamp(), "3/1/2027 1:00:00 PM");

    // The getter returns a reference to the record in play, so these assignments change the save
    // itself and give the reset something to clear.
    SaveManager::GetEnergyData().RVTimestamp = "3/2/2027 10:00:00 AM";
    SaveManager::GetEnergyData().RVUses = 4;
    // The reset clears the purchase and free space counters, the RV timestamp and the RV uses, but
    // the infinite energy limit has to survive it, both in memory and in the file of the place.
    SaveManager::ResetEnergyData();
    EXPECT_EQ(SaveManager::GetFreeSpaceRVWatched(), 0);
    EXPECT_EQ(SaveManager::GetEnergyPurchases(), 0);
    EXPECT_EQ(SaveManager::GetEnergyData().RVTimestamp, "");
    EXPECT_EQ(SaveManager::GetEnergyData().RVUses, 0);
    EXPECT_EQ(SaveManager::GetEnergyData().InfiniteMaxTime, 1800);
    const JsonValue file = OnEventBoard() ? *EventFile().Find("EventBoardData") : MainFile();
    EXPECT_EQ(Member(file, "", "EnergyPurchases"), "0");
    EXPECT_EQ(Member(file, "EnergyData", "RVUses"), "0");
    EXPECT_EQ(Member(file, "EnergyData", "InfiniteMaxTime"), "1800");
}

INSTANTIATE_TEST_SUITE_P(Places, SaveManagerTest,
                         ::testing::Values(Place::MainGame, Place::EventBoard, Place::SeasonalRoom),
                         [](const auto& info) {
                             // GoogleTest appends these names to the test names, so they must be
                             // unique, not empty, and made of letters, digits or underscores.
                             switch (info.param) {
                                 case Place::MainGame:
                                     return "MainGame";
                                 case Place::EventBoard:
                                     return "EventBoard";
                                 case Place::SeasonalRoom:
                                     return "SeasonalRoom";
                             }
                             return "";
                         });

class SaveRoutingTest : public AppTest {};

TEST_F(SaveRoutingTest, RecordsAreFoundByIdentityAndNeverCached) {
    PersistentData::Load();
    auto first = std::make_shared<SavePieceData>();
    auto twin = std::make_shared<SavePieceData>(*first);  // equal in value, another record
    SaveManager::AddPieceSaveData(first, false);
    SaveManager::AddPieceSaveData(twin, false);
    // The twin was added second. A search by value would stop at the first record, which is equal,
    // and leave the twin in the list; the check on element 0 below tells the two apart.
    SaveManager::RemovePieceSaveData(*twin, false);
    ASSERT_EQ(SaveManager::GetPieceSaves().size(), 1u);
    EXPECT_EQ(SaveManager::GetPieceSaves()[0], first);

    // A record replaced whole (a cloud restore, an event that ends) is the one used next.
    PersistentData::Replace(PlayerData{});
    EXPECT_TRUE(SaveManager::GetPieceSaves().empty());
    SaveManager::SetEventBoard(true);
    // This puts an upgrade in the event board's record, so the count of 0 after the replacement
    // can only come from the new record.
    SaveManager::AddUpgradeSave(2, false);
    EventsController::SetEventSaveData(std::make_shared<EventSave>());
    EXPECT_EQ(SaveManager::GetPurchasedUpgradesCount(), 0);
    EXPECT_TRUE(SaveManager::GetEnergyData().ShouldAllowRefills) << "a new event board allows refills";
}

}  // namespace
}  // namespace nest::testing
