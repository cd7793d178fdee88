// The board played through the driver only, as a player does, from a new game or a prepared save:
// every action settles, then a restart must show the same board and balances.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board_game_test.h"
#include "engine/data/json.h"
#include "engine/data/record.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/lock_state.h"
#include "foundation/records/merge_type.h"

namespace nest {
namespace {

struct Piece {
    MergeType type;
    int level;
    int x;
    int y;
    LockState lock = LockState::None;
    std::string timeStamp;
    int uses = 0;
};

class BoardFlowTest : public testing::BoardGameTest {
protected:
    /// A new game's save, then these pieces in place of its board, these balances, and every chain
    /// made up to level 5 (so that pieces can be sold).
    void Prepare(const std::vector<Piece>& pieces, int gems, int energy, int stars = 0) {
        EditSave([&](PlayerData& save) {
            save.SavePieceData.clear();
            for (const Piece& piece : pieces) {
                auto record = std::make_shared<SavePieceData>();
                record->Type = piece.type;
                record->Level = piece.level;
                record->Position = {piece.x, piece.y};
                record->Locked = piece.lock;
                record->TimeStamp = piece.timeStamp;
                record->Uses = piece.uses;
                save.SavePieceData.push_back(std::move(record));
            }
            for (auto& [type, reached] : save.MergeLevels) reached.MaxLevelReached = 5;
            save.Gems = gems;
            save.Energy = energy;
            save.Currency = stars;
        });
    }

    /// What a restart must keep: the board and the three balances.
    std::string State() {
        const JsonValue look = Run("look");
        std::vector<std::string> pieces;
        for (const JsonValue& piece : look.Find("board")->Items()) pieces.push_back(piece.Dump());
        std::sort(pieces.begin(), pieces.end());  // a restart may list them in another order
        std::string state;
        for (const std::string& piece : pieces) state += piece + "\n";
        for (const char* key : {"stars", "gems", "energy"}) state += look.Find(key)->Dump() + " ";
        return state;
    }
    int Balance(const char* key) { return static_cast<int>(*Run("look").Find(key)->GetInt64()); }
    /// The piece on a tile as "Kind level lock", or "" for an empty tile.
    std::string At(int x, int y) {
        const JsonValue look = Run("look");
        for (const JsonValue& piece : look.Find("board")->Items())
            if (*piece.Find("x")->GetInt64() == x && *piece.Find("y")->GetInt64() == y)
                return *piece.Find("type")->GetString() + " " +
                       std::to_string(*piece.Find("level")->GetInt64()) + " " +
                       *piece.Find("lock")->GetString();
        return "";
    }
    int Count(const std::string& kind) {
        int n = 0;
        const JsonValue look = Run("look");
        for (const JsonValue& piece : look.Find("board")->Items())
            if (*piece.Find("type")->GetString() == kind) ++n;
        return n;
    }
    int PieceCount() { return static_cast<int>(Run("look").Find("board")->Items().size()); }
    /// Lets everything settle, restarts, and checks that nothing changed.
    void ExpectSameAfterRestart() {
        Run("wait 3");
        const std::string before = State();
        Start();
        EXPECT_EQ(State(), before);
        const JsonValue look = Run("look");
        EXPECT_TRUE(look.Find("errors")->Items().empty()) << look.Find("errors")->Dump();
    }
};

TEST_F(BoardFlowTest, AGeneratorSpendsEnergyOnAPieceAndTheMergesOpenTheWeb) {
    Start();
    const int pieces = PieceCount();
    // The first tap selects the generator, the second produces.
    Run("tap tile:1,2");
    Run("tap tile:1,2");
    Run("wait 1");
    EXPECT_EQ(PieceCount(), pieces + 1);
    EXPECT_EQ(Balance("energy"), 99);
    ExpectSameAfterRestart();

    // Two level-0 halves make level 1, that and the other level 1 make level 2, which merges onto
    // the webbed level 2 and frees it as a working generator.
    Run("drag tile:3,3 tile:3,4");
    Run("wait 1");
    EXPECT_EQ(At(3, 4), "CoolerGen 1 None");
    Run("drag tile:4,4 tile:3,4");
    Run("wait 1");
    EXPECT_EQ(At(3, 4), "CoolerGen 2 None");
    EXPECT_EQ(At(3, 5), "CoolerGen 2 Web");
    Run("drag tile:3,4 tile:3,5");
    Run("wait 1");
    EXPECT_EQ(At(3, 5), "CoolerGen 3 None");
    ExpectSameAfterRestart();
}

TEST_F(BoardFlowTest, ABubbleAndATimedChestOpenForGemsAndTheChestGivesItsItems) {
    Prepare({{MergeType::BoxItem, 3, 1, 1, LockState::Bubble},
             {MergeType::TreasureWoodenChest, 0, 5, 1, LockState::TimeLocked}},
            200, 100);
    Run("tap tile:1,1");
    Run("tap OpenButton");
    Run("wait 1");
    EXPECT_EQ(At(1, 1), "BoxItem 3 None");
    EXPECT_LT(Balance("gems"), 200);
    ExpectSameAfterRestart();

    Run("tap tile:5,1");
    Run("tap OpenButton");  // starts the unlock
    Run("wait 1");
    Run("tap tile:5,1");
    const int gems = Balance("gems");
    Run("tap OpenButton");  // skips it
    Run("wait 2");
    EXPECT_LT(Balance("gems"), gems);
    EXPECT_EQ(At(5, 1), "TreasureWoodenChest 0 None");
    // Still selected, so one tap takes an item.
    const int pieces = PieceCount();
    Run("tap tile:5,1");
    Run("wait 1");
    EXPECT_EQ(PieceCount(), pieces + 1);
    ExpectSameAfterRestart();
}

TEST_F(BoardFlowTest, EachBoosterActsOnItsTargetOnce) {
    Prepare({{MergeType::DuplicateItemBooster, 3, 0, 0},
             {MergeType::BoxItem, 2, 2, 0},
             {MergeType::SplitBooster, 3, 0, 2},
             {MergeType::PresentItem, 3, 2, 2},
             {MergeType::GeneratorRefillBooster, 3, 0, 4},
             {MergeType::BoxGen, 0, 2, 4, LockState::None, "", 0}},
            10, 100);
    Run("drag tile:0,0 tile:2,0");
    Run("wait 1");
    EXPECT_EQ(Count("BoxItem"), 2);
    EXPECT_EQ(Count("DuplicateItemBooster"), 0);
    Run("drag tile:0,2 tile:2,2");
    Run("wait 1");
    EXPECT_EQ(Count("PresentItem"), 3);
    EXPECT_EQ(Count("SplitBooster"), 0);
    Run("drag tile:0,4 tile:2,4");
    Run("wait 1");
    EXPECT_EQ(Count("GeneratorRefillBooster"), 0);
    // The supercharged generator produces again.
    const int pieces = PieceCount();
    Run("tap tile:2,4");
    Run("tap tile:2,4");
    Run("wait 1");
    EXPECT_EQ(PieceCount(), pieces + 1);
    ExpectSameAfterRestart();
}

TEST_F(BoardFlowTest, StoredPiecesLeaveTheBoardAndComeBackFromTheStorage) {
    Start();
    const int pieces = PieceCount();
    Run("drag tile:0,2 StorageButton");
    Run("wait 1");
    EXPECT_EQ(PieceCount(), pieces - 1);
    ExpectSameAfterRestart();
    Run("tap StorageButton");
    Run("wait 1");
    Run("tap Slot0");
    Run("wait 2");
    EXPECT_EQ(PieceCount(), pieces);
    ExpectSameAfterRestart();
}

TEST_F(BoardFlowTest, ASaleCanBeUndoneAndOtherwiseStaysMadeAcrossARestart) {
    Prepare({{MergeType::BoxItem, 2, 1, 1}, {MergeType::BoxItem, 3, 3, 1}, {MergeType::BoxGen, 0, 5, 5}}, 10,
            100, 50);
    Run("tap tile:1,1");
    Run("tap SellButton");
    Run("wait 2");
    const int paid = Balance("stars");
    EXPECT_GT(paid, 50);
    EXPECT_EQ(At(1, 1), "");
    Run("tap UndoButton");
    Run("wait 1");
    EXPECT_EQ(At(1, 1), "BoxItem 2 None");
    EXPECT_EQ(Balance("stars"), 50);
    ExpectSameAfterRestart();

    Run("tap tile:3,1");
    Run("tap SellButton");
    Run("wait 2");
    EXPECT_EQ(At(3, 1), "");
    ExpectSameAfterRestart();
    EXPECT_EQ(At(3, 1), "");
}

TEST_F(BoardFlowTest, RunningOutOfEnergyOpensTheFreeFirstRefill) {
    Prepare({{MergeType::BoxGen, 0, 3, 3}}, 10, 1);
    Run("tap tile:3,3");
    Run("tap tile:3,3");
    Run("wait 1");
    EXPECT_EQ(Balance("energy"), 0);
    // Before the first refill, running out opens nothing by itself: the energy counter does.
    const int pieces = PieceCount();
    Run("tap tile:3,3");
    Run("wait 1");
    EXPECT_EQ(PieceCount(), pieces);
    EXPECT_FALSE(HasTarget("FirstRefillButton"));
    Run("tap EnergyButton");
    Run("wait 1");
    ASSERT_TRUE(HasTarget("FirstRefillButton"));
    Run("tap FirstRefillButton");
    Run("wait 2");
    EXPECT_EQ(Balance("energy"), 100);
    ExpectSameAfterRestart();
}

}  // namespace
}  // namespace nest
