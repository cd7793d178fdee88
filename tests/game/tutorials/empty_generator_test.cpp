// The empty-generator lessons played through the driver: a generator with one charge left empties,
// the player taps it again and speeds it up for free; the second lesson waits for the first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_screen/ui_view_board.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/request_ui.h"
#include "engine/data/json.h"
#include "engine/ui/canvas_group.h"
#include "foundation/persistence/player_data.h"
#include "foundation/records/merge_type.h"
#include "tutorial_look.h"

namespace nest {
namespace {

// The start board's energy generator.
constexpr const char* kGenerator = "tile:1,2";

class EmptyGeneratorTutorialTest : public testing::TutorialGameTest {
protected:
    void SetUp() override {
        BoardGameTest::SetUp();
        tutorials_ = true;
        // Everything that could take the board first counts done; the two lessons stay.
        doneTutorials_ = {"FirstMerge",   "FirstRenovation", "UnlockedChest", "LockedChest",
                          "CoinCollect",  "GoToHome",        "MergeChest",    "EnergyCollect",
                          "EnergyRefill", "ItemInfo",        "AgeUp"};
    }
    /// A new game whose energy generator has `uses` charges left.
    void PrepareCharges(int uses) {
        EditSave([uses](PlayerData& save) {
            for (const auto& piece : save.SavePieceData)
                if (piece->Type == MergeType::BoxGen) piece->Uses = uses;
        });
    }
    /// Selects the generator and spends its last charge.
    void EmptyTheGenerator() {
        Run("tap " + std::string(kGenerator));
        Run("wait 0.3");
        Run("tap " + std::string(kGenerator));
        Run("wait 0.5");
    }
    /// The save id of the sequence playing, "" when none.
    std::string Tutorial() {
        const JsonValue look = Run("look");
        const JsonValue* playing = look.Find("tutorial");
        return playing->IsNull() ? std::string() : *playing->GetString();
    }
    std::vector<JsonValue> Pointers() { return Run("look").Find("pointers")->Items(); }
    JsonValue Target(const std::string& name) {
        const JsonValue look = Run("look");
        for (const JsonValue& target : look.Find("targets")->Items())
            if (*target.Find("name")->GetString() == name) return target;
        return nullptr;
    }
    bool Charging() {
        const JsonValue look = Run("look");
        for (const JsonValue& piece : look.Find("board")->Items())
            if (*piece.Find("type")->GetString() == "BoxGen") return *piece.Find("charging")->GetBool();
        return false;
    }
};

TEST_F(EmptyGeneratorTutorialTest, TheEmptiedGeneratorIsTappedAgainAndSpedUpForFree) {
    PrepareCharges(1);
    const int gems = static_cast<int>(*Run("look").Find("gems")->GetInt64());
    EmptyTheGenerator();
    ASSERT_EQ(Tutorial(), "EmptyGenerator");
    EXPECT_TRUE(Charging());
    // The finger stays on the generator through step 0, and within its first second the generator
    // ignores the tap.
    const std::vector<JsonValue> onGenerator = Pointers();
    ASSERT_EQ(onGenerator.size(), 1u);
    EXPECT_FALSE(HasTarget("TutorialCatcher"));
    Run("tap " + std::string(kGenerator));
    Run("wait 0.3");
    EXPECT_EQ(Pointers().front().Dump(), onGenerator.front().Dump()) << "still step 0";
    Run("wait 1");
    Run("tap " + std::string(kGenerator));
    Run("wait 0.5");
    EXPECT_EQ(Tutorial(), "EmptyGenerator");
    const JsonValue button = Target("OpenButton");
    ASSERT_FALSE(button.IsNull()) << "the free speed-up is offered";
    EXPECT_FALSE(HasTarget("RVButton")) << "no video while it is free";
    const std::vector<JsonValue> pointers = Pointers();
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_NEAR(*pointers[0].Find("x")->GetInt64(), *button.Find("x")->GetInt64(), 2);
    EXPECT_NEAR(*pointers[0].Find("y")->GetInt64(), *button.Find("y")->GetInt64(), 2);
    EXPECT_FALSE(HasTarget("ToHomeButton")) << "the board screen is blocked but for the item panel";

    Run("tap OpenButton");
    Run("wait 1");
    EXPECT_TRUE(Tutorial().empty());
    EXPECT_FALSE(Charging());
    EXPECT_EQ(*Run("look").Find("gems")->GetInt64(), gems) << "the speed-up was free";
    EXPECT_TRUE(Pointers().empty());
    EXPECT_TRUE(HasTarget("ToHomeButton"));
    // The board screen was blocked twice in a row; its task cards take taps again all the same.
    const BoardTaskView* tasks = UIViewBoard::Instance()->GetBoardTaskView();
    ASSERT_FALSE(tasks->TaskUIList.empty());
    for (const Handle<RequestUI>& card : tasks->TaskUIList) EXPECT_TRUE(card->cg->blocksRaycasts);
    EXPECT_TRUE(Run("look").Find("errors")->Items().empty());

    // Marked complete at its begin, it does not come back after a restart; the second lesson waits.
    PrepareCharges(1);
    EmptyTheGenerator();
    ASSERT_EQ(Tutorial(), "EmptyGeneratorTwo");
}

}  // namespace
}  // namespace nest
