// Storage keeps its records in the main save, in storing order, and sells slots from its table.
#include <gtest/gtest.h>

#include "board/storage/storage_controller.h"
#include "board/storage/storage_data.h"
#include "engine/data/record.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/save_piece_data.h"
#include "tests/game/foundation/scenes/game_scene_test.h"

namespace nest::testing {
namespace {

// Checks the controller's own bookkeeping without the storage view: prices, room, lookup and
// deletion. Records are placed in the save and in storage as the same shared object, so the tests
// can compare pointers to see which record was found, kept or removed. The table's parser is
// tested apart, without a game scene.
class StorageTest : public GameSceneTest {
protected:
    StorageController& Storage() { return StorageController::Instance(); }
    std::shared_ptr<SavePieceData> Stored(MergeType type, int level) {
        auto record = std::make_shared<SavePieceData>();
        record->Type = type;
        record->Level = level;
        record->Locked = LockState::Storage;
        PersistentData::Data().SavePieceData.push_back(record);
        Storage().LoadToStorage(record);
        return record;
    }
};

TEST_F(StorageTest, PricesComeFromTheTableAndBeyondItAreFree) {
    const std::vector<Cost>& table = StorageData::Get().SlotCost;
    // Stops the test here if the table is short, since table[15] is read below.
    ASSERT_EQ(table.size(), 16u);
    EXPECT_EQ(Storage().GetCost(3).Gems, table[3].Gems);
    EXPECT_EQ(Storage().GetCost(15).Gems, table[15].Gems);
    // Sixteen is one past the last index, 15, and gives a zero cost instead of reading outside the
    // table.
    const Cost beyond = Storage().GetCost(16);
    EXPECT_EQ(beyond.Currency, 0);
    EXPECT_EQ(beyond.Gems, 0);
}

TEST_F(StorageTest, ANewSaveOwnsThreeSlotsAndEachPurchaseAddsOneThatSurvivesARestart) {
    EXPECT_EQ(Storage().MaxStorage, 3);
    Stored(MergeType::CoolerItem, 0);
    Stored(MergeType::CoolerItem, 1);
    Stored(MergeType::BoxItem, 0);
    EXPECT_FALSE(Storage().HasRoom());
    Storage().PurchaseNewSlot();
    EXPECT_EQ(Storage().MaxStorage, 4);
    EXPECT_TRUE(Storage().HasRoom());
    Restart();
    // Loading again after the restart makes the count of 4 come from the save.
    PersistentData::Load();
    EXPECT_EQ(PersistentData::Data().StorageSpace, 4);
}

TEST_F(StorageTest, FindsAndDeletesByKindKeepingTheOrderOfTheRest) {
    auto first = Stored(MergeType::CoolerItem, 0);
    auto second = Stored(MergeType::BoxItem, 2);
    auto third = Stored(MergeType::BoxItem, 2);
    // A fourth record goes in although a new save owns three slots: LoadToStorage does not turn it
    // away for lack of room.
    auto fourth = Stored(MergeType::StrollerItem, 1);
    // Second and third match equally well, and the one stored earlier is returned.
    EXPECT_EQ(Storage().GetItemInStorage(MergeType::BoxItem, 2), second);
    EXPECT_EQ(Storage().GetItemInStorage(MergeType::BoxItem, 3), nullptr);
    EXPECT_EQ(Storage().GetStoragePiece(3), fourth);
    EXPECT_EQ(Storage().GetStoragePiece(4), nullptr);

    // Deletion goes by type alone and takes every match, here both boxes, from storage and from
    // the save. The fourth record then moves from index 3 to 1.
    Storage().DeleteTypeFromStorage(MergeType::BoxItem);
    ASSERT_EQ(Storage().InStorage.size(), 2u);
    EXPECT_EQ(Storage().InStorage[0], first);
    EXPECT_EQ(Storage().InStorage[1], fourth);
    const auto& saved = PersistentData::Data().SavePieceData;
    EXPECT_EQ(std::count(saved.begin(), saved.end(), second), 0);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), third), 0);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), first), 1);
}

TEST(StorageDataTest, ABadTableNamesItsFieldAndReason) {
    // Returns the error's text. If parsing succeeds there is no message to search, so the
    // expectations below fail.
    const auto failure = [](const char* json) {
        try {
            StorageData::Parse(json, "board/storage.json");
        } catch (const RecordError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_NE(failure(R"({"SlotCost":[{"Gems":5}]})").find("SlotCost: must have 16 entries"),
              std::string::npos);
    // Builds all sixteen entries so that the size check passes and the single negative price, at
    // index 7, is what gets reported.
    std::string negative = R"({"SlotCost":[)";
    for (int i = 0; i < 16; ++i)
        negative += std::string(i ? "," : "") + (i == 7 ? R"({"Gems":-1})" : R"({"Gems":1})");
    negative += "]}";
    EXPECT_NE(failure(negative.c_str()).find("SlotCost[7]"), std::string::npos);
}

}  // namespace
}  // namespace nest::testing
