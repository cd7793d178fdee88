// The item panel under the board: what it says and offers for each kind of selection, the prices of
// speed-ups, the sale with its undo across a restart, and the bubble video that is not watched.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/board_screen/ui_view_board.h"
#include "board/chests/treasure_piece.h"
#include "board/generators/generator_data.h"
#include "board/generators/generator_piece.h"
#include "board/info_panel/item_info_panel.h"
#include "economy/wallets/currency_manager.h"
#include "engine/data/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_case.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/persistence/player_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "online/ads/ad_mgr.h"
#include "services/ads/local_ad_mediation.h"
#include "services/services.h"
#include "tests/game/board/generators/piece_kinds_fixture.h"

namespace nest {
namespace {

// The lookup goes through the loaded string tables, so expectations follow the shipped wording
// instead of repeating it. An edited translation does not break these tests.
const std::string& L(const char* key) {
    return Strings::Get(key);
}

// The tests select pieces through the real board, step frames and then read the panel's widgets.
// Buttons are pressed by calling OnClick directly, without input events. Nothing here builds a
// panel by hand, so the scene's own instance is under test.
class ItemInfoPanelTest : public testing::PieceKindsTest {
protected:
    ItemInfoPanel& Panel() { return *UIViewBoard::Instance()->GetItemInfoPanel(); }
    std::string PanelText() { return Panel().ItemNameText->text; }
    // The piece must already stand on a tile. The frame after the selection lets the panel settle
    // before a test reads it. Selecting the same piece again is also how the tests make the panel
    // pick up changed data.
    void Select(BoardPiece& piece) {
        TheBoard().SelectBoardTile(piece.MyTile.Get(), true);
        Frames(1);
    }
    /// Lets the player sell the first levels of every ordinary chain.
    void ReachLevel(MergeType type, int level) {
        // Writes the collection record directly, since no merge runs here to raise it. Levels
        // count from 0, so a value of 3 means the fourth level has been reached.
        PersistentData::Data().MergeLevels[type].MaxLevelReached = level;
    }
    /// A box generator out of charges, recharging over a minute.
    GeneratorPiece& Recharging(ProductionMode mode, int x = 3, int y = 4) {
        // The order matters: mode, refill time, spent charges and the end time 60 seconds ahead
        // are all in place before UnlockPiece runs, and the check on InRefillState then confirms
        // that the piece took them up. The default tile (3, 4) keeps clear of (2, 2), which most
        // cases use.
        GeneratorPiece& gen = Put<GeneratorPiece>(MergeType::BoxGen, GeneratorLevel(MergeType::BoxGen), x, y);
        gen.GeneratorData->Mode = mode;
        gen.GeneratorData->SecondsToRefill = 60;
        gen.GeneratorData->DestroyOnMaxUses = false;
        Record(gen).Uses = 0;
        Record(gen).TimeStamp = In(60);
        gen.UnlockPiece(LockState::None);
        EXPECT_TRUE(gen.InRefillState);
        return gen;
    }
    // Drops the selection first, so that the panel is not left showing a piece that is about to
    // go. The two frames let the removals finish before the next piece takes the same tile.
    void ClearBoard() {
        TheBoard().ClearCurrentSelected();
        // A copy of the list, because removing a piece may change AllPieces during the loop. The
        // handles are tested one by one, as a piece may be gone by the time its turn comes.
        const std::vector<Handle<BoardPiece>> pieces = TheBoard().AllPieces;
        for (const Handle<BoardPiece>& piece : pieces)
            if (piece) piece->Remove();
        Frames(2);
    }
    // Two overloads are needed because the undo button is a plain Button handle, while the sell,
    // open, video and info buttons are KitButtons that wrap one.
    static bool Shown(const KitButton& button) { return ItemInfoPanel::IsShown(button); }
    static bool Shown(const Handle<Button>& button) { return ItemInfoPanel::IsShown(button); }
    // Counts 60 frames to the second. The added half rounds to the nearest frame before the cast
    // cuts the fraction, so 5.2 seconds gives 312 frames even if the product lands just below it.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // The cast is unchecked, so it holds only as long as the services under test are built with
    // the local mediation.
    LocalAdMediation& Ads() { return static_cast<LocalAdMediation&>(GetServices().GetAds()); }
    // The SDK comes up first, then the manager that uses it, and the last 60 frames give a video
    // time to become ready. A test that skips this call runs with no video on offer.
    void StartAds() {
        GetServices().GetAds().InitializeSdk();
        Frames(2);
        AdMgr::Instance().Init();
        Frames(60);
    }
};

// One table covers the whole range of selections. Each case starts on an empty board, places its
// piece, selects it, compares text and buttons, and clears up for the next.
TEST_F(ItemInfoPanelTest, TextAndButtonsFollowWhatIsSelected) {
    // The piece is made by a function rather than stored, because most cases use tile (2, 2) and
    // it must be free when their turn comes. The strings in has must all occur in the panel text,
    // and those in lacks must not.
    struct Case {
        const char* name;
        std::function<BoardPiece&()> put;
        std::vector<std::string> has;
        std::vector<std::string> lacks;
        // Here main stands for OpenButton, which changes its job with the selection: it buys off a
        // web, opens a bubble, unlocks a chest or speeds up a generator. The word video stands for
        // RVButton.
        bool sell, main, video, info;
        std::string mainLabel = "";  // checked when not empty
    };
    MergePieceController& merge = MergePieceController::Instance();
    const PieceData& box = *merge.GetPieceData(MergeType::BoxItem);
    // With level 3 reached, the free box pieces in the table can be sold. The webbed and bubbled
    // ones still expect no sell button, which shows that the lock decides there and not the
    // collection.
    ReachLevel(MergeType::BoxItem, 3);
    const auto boxName = [&](int level) { return L(box.Info[level].Name.c_str()); };
    // Both prices come from the game's own formulas for the same rarity and level as the piece in
    // the case. The table therefore checks that the button shows the right price, not what the
    // price should be.
    const int webPrice =
        MergePieceController::GetGemStorePrice(MergePieceController::GetRarity(box.Rarity, 1), 1);
    const int bubblePrice =
        MergePieceController::GetBubblePrice(MergePieceController::GetRarity(box.Rarity, 0), 0);
    ASSERT_LE(bubblePrice, merge.BubbleData.GemToRV) << "a cheap bubble, so that the video is offered";

    Handle<TreasurePiece> unlocking;
    const std::vector<Case> cases = {
        {"ordinary piece",
         [&]() -> BoardPiece& { return Put(MergeType::BoxItem, 1, 2, 2); },
         {boxName(1), " - " + L("LEVEL") + " 2", L("MERGE_TO_NEXT")},
         {L("MAX_LEVEL")},
         true,
         false,
         false,
         true},
        {"top level",
         [&]() -> BoardPiece& { return Put(MergeType::BoxItem, box.MaxLevel, 2, 2); },
         {boxName(box.MaxLevel), L("MAX_LEVEL")},
         {L("MERGE_TO_NEXT")},
         true,
         false,
         false,
         true},
        {"a star",
         [&]() -> BoardPiece& { return Put(MergeType::Coins, 0, 2, 2); },
         {L("COINS_0_DESC") + " " + std::to_string(MergePieceController::GetCurrencyCollectValue(0, true)) +
          " " + L("STAR") + ". "},
         {},
         false,
         false,
         false,
         true},
        {"stars",
         [&]() -> BoardPiece& { return Put(MergeType::Coins, 2, 2, 2); },
         {std::to_string(MergePieceController::GetCurrencyCollectValue(2, true)) + " " + L("STARS") + ". "},
         {},
         false,
         false,
         false,
         true},
        {"gems",
         [&]() -> BoardPiece& { return Put(MergeType::Gems, 1, 2, 2); },
         {std::to_string(MergePieceController::GetCurrencyCollectValue(1, false)) + " " + L("GEM_3") + ". "},
         {},
         false,
         false,
         false,
         true},
        {"energy",
         [&]() -> BoardPiece& { return Put(MergeType::Energy, 0, 2, 2); },
         {std::to_string(MergePieceController::GetEnergyCollectValue(0)) + " " + L("ENERGY") + ". "},
         {},
         false,
         false,
         false,
         true},
        {"recharging generator",
         [&]() -> BoardPiece& { return Recharging(ProductionMode::Free); },
         {},
         {},
         false,
         true,
         true,
         true},
        {"empty-space generator on a full board",
         [&]() -> BoardPiece& {
             // The generator has to take its tile before FillBoard uses up the rest. With no tile
             // free, neither the speed-up nor the video is expected, although the generator is
             // recharging just like the one in the case above.
             GeneratorPiece& gen = Recharging(ProductionMode::EmptySpace);
             FillBoard();
             return gen;
         },
         {},
         {},
         false,
         false,
         false,
         true},
        {"web",
         [&]() -> BoardPiece& { return Put(MergeType::BoxItem, 1, 2, 2, LockState::Web); },
         {boxName(1), ToLower(" (" + L("BLOCKED") + ")")},
         {},
         false,
         true,
         false,
         true,
         Cost{0, webPrice}.MakeString()},
        {"blocked",
         [&]() -> BoardPiece& { return Put(MergeType::BoxItem, 1, 2, 2, LockState::Blocked); },
         {L("HIDDEN_BLOCKED"), L("WHAT_COULD_BE")},
         {boxName(1), L("LEVEL"), L("MERGE_TO_NEXT")},
         false,
         false,
         false,
         false},
        {"bubble",
         [&]() -> BoardPiece& { return Put(MergeType::BoxItem, 0, 2, 2, LockState::Bubble); },
         {boxName(0), ToLower(" (" + L("BUBBLE_1") + ")"), L("UNLOCK_BUBBLE")},
         {L("MERGE_TO_NEXT")},
         false,
         true,
         true,
         true,
         Cost{0, bubblePrice}.MakeString()},
        {"bubble for a video",
         [&]() -> BoardPiece& { return Put(MergeType::BoxItem, 0, 2, 2, LockState::Bubble, "RV"); },
         {L("UNLOCK_BUBBLE")},
         {},
         false,
         false,
         true,
         true},
        {"waiting chest",
         [&]() -> BoardPiece& { return Put(MergeType::TreasureWoodenChest, 0, 2, 2, LockState::TimeLocked); },
         {ToLower(" (" + L("LOCKED") + ")"), L("UNLOCK_TO_SEE")},
         {L("CAN_ONLY_UNLOCK")},
         false,
         true,
         false,
         true},
        {"unlocking chest",
         [&]() -> BoardPiece& {
             // The typed Put is needed because StartUnlock belongs to TreasurePiece and not to the
             // general BoardPiece that the case returns.
             auto& chest = Put<TreasurePiece>(MergeType::TreasureWoodenChest, 0, 2, 2, LockState::TimeLocked);
             chest.StartUnlock();
             return chest;
         },
         {L("CHEST_IS_UNLOCKING")},
         {L("CAN_ONLY_UNLOCK")},
         false,
         true,
         false,
         true},
        {"welcome chest, one level only",
         [&]() -> BoardPiece& {
             // The tag picks the chest's table. The lacks entry of this case is the bare key, not
             // its text, so a panel that printed an untranslated key would fail here.
             return Put(MergeType::TreasureTutorial, 0, 2, 2, LockState::TimeLocked, "tut_2");
         },
         {L("TREASURE_TUTORIAL_0_DESC"), L("UNLOCK_TO_SEE")},
         {"TREASURE_TUTORIAL_0_DESC"},
         false,
         true,
         false,
         true},
        {"chest waiting while another unlocks",
         [&]() -> BoardPiece& {
             // A second chest in the corner takes the one unlock slot before the selected chest is
             // placed. The selected chest then explains the wait and offers no main button.
             Put<TreasurePiece>(MergeType::TreasureWoodenChest, 0, 0, 0, LockState::TimeLocked).StartUnlock();
             return Put(MergeType::TreasureWoodenChest, 0, 2, 2, LockState::TimeLocked);
         },
         {L("CAN_ONLY_UNLOCK")},
         {L("CHEST_IS_UNLOCKING")},
         false,
         false,
         false,
         true},
    };

    // With nothing selected the panel shows its hint and none of the five buttons. This is checked
    // before the table runs, while no piece has been shown yet.
    TheBoard().ClearCurrentSelected();
    Frames(1);
    EXPECT_EQ(PanelText(), L("TAP_FOR_INFO"));
    EXPECT_FALSE(Shown(Panel().SellButton) || Shown(Panel().OpenButton) || Shown(Panel().RVButton) ||
                 Shown(Panel().InfoButton) || Shown(Panel().UndoButton));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The piece is created at this point, on a board the previous round has emptied. The
        // reference is good until ClearBoard removes the piece at the end of the round.
        BoardPiece& piece = c.put();
        Select(piece);
        const std::string text = PanelText();
        for (const std::string& part : c.has)
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        for (const std::string& part : c.lacks)
            EXPECT_EQ(text.find(part), std::string::npos) << part << " in " << text;
        EXPECT_EQ(Shown(Panel().SellButton), c.sell);
        EXPECT_EQ(Shown(Panel().OpenButton), c.main);
        EXPECT_EQ(Shown(Panel().RVButton), c.video);
        EXPECT_EQ(Shown(Panel().InfoButton), c.info);
        // No case sells anything, so an undo button here could only be left over from somewhere
        // else.
        EXPECT_FALSE(Shown(Panel().UndoButton));
        if (!c.mainLabel.empty()) {
            EXPECT_EQ(Panel().OpenButtonText->text, c.mainLabel);
        }
        // Clearing must also end a running unlock. If it did not, the welcome chest that follows
        // the unlocking one would be told to wait and would lose its main button.
        ClearBoard();
    }
}

TEST_F(ItemInfoPanelTest, TheUnlockingChestCountsDownOnTheCaptionAndASkipCostsGemsForTheTimeLeft) {
    auto& chest = Put<TreasurePiece>(MergeType::TreasureWoodenChest, 0, 2, 2, LockState::TimeLocked);
    Select(chest);
    ASSERT_TRUE(Shown(Panel().OpenButton));
    EXPECT_EQ(Panel().OpenTopText->text, L("UNLOCK"));
    Panel().OpenButton.button->OnClick();
    Frames(1);
    // The controller keeps a single handle for the chest being unlocked, and pressing the button
    // must have put this chest there.
    ASSERT_EQ(MergePieceController::Instance().TreasureUnlock.Get(), &chest);
    Run(10);
    // The caption was written at the start of this frame.
    const float left = chest.UnlockSecondsLeft();
    const std::string caption = Panel().OpenTopText->text;
    // Two readings are accepted because the clock moves on within the frame. With 50.99 seconds
    // left now, the caption was written at about 51.01, which can format as a different second.
    EXPECT_TRUE(caption == UIController::FormatTime(left) ||
                caption == UIController::FormatTime(left + 1.0f / 60))
        << caption;
    // The price is worked out from whole seconds, with exact halves going to the even number, so
    // 2.5 counts as 2 and 3.5 as 4. The label must use the same rounding or the two could differ
    // near a price step.
    const int price = MergePieceController::GetTimeGemCost(RoundHalfEven(chest.UnlockSecondsLeft()));
    Select(chest);
    EXPECT_EQ(Panel().OpenButtonText->text, (Cost{0, price}.MakeString()));

    // The wallet holds exactly the price, so a balance of 0 afterwards shows that this amount was
    // taken.
    CurrencyManager::SetGems(price);
    Panel().OpenButton.button->OnClick();
    Frames(2);
    EXPECT_EQ(CurrencyManager::Gems(), 0);
    EXPECT_EQ(chest.LockState, LockState::None);
}

TEST_F(ItemInfoPanelTest, ASelectedRewardPieceLeavesThePanelAsItWas) {
    ReachLevel(MergeType::BoxItem, 3);
    BoardPiece& piece = Put(MergeType::BoxItem, 1, 2, 2);
    Select(piece);
    const std::string before = PanelText();
    // On its way from the reward stack, before it lands and unlocks.
    TheBoard().SpawnPiece(MergeType::CoolerItem, 2, LockState::Reward, Tile(4, 4), nullptr, -1, "", true);
    // No frame has run since the spawn, so the piece is still in its Reward state. The asserts
    // below make sure of that, as the rest of the test would mean nothing for a landed piece.
    BoardPiece* reward = Tile(4, 4).BoardPiece.Get();
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->LockState, LockState::Reward);
    // Calls the board directly because Select would run a frame, and the piece must not move on
    // from its Reward state before the panel is read.
    TheBoard().SelectBoardTile(&Tile(4, 4), true);
    EXPECT_EQ(PanelText(), before);
    // The button still belongs to the box piece that was selected first.
    EXPECT_TRUE(Shown(Panel().SellButton));
}

TEST_F(ItemInfoPanelTest, SpeedUpsCostMoreWithEachRefillUpToTheLastJump) {
    GeneratorPiece& gen = Recharging(ProductionMode::Free);
    GeneratorData& table = *gen.GeneratorData;
    table.UseSpeedUpCost = true;
    table.IncreaseCostWithRefills = true;
    table.SpeedUpCost = 5;
    table.costJumps = 2;
    table.totalJumps = 3;
    // The price is 5 plus 2 for each earlier refill, with at most 3 increases counted. Refills of
    // 0, 1, 2 and 3 give 5, 7, 9 and 11, and a fourth stays at 11.
    const int expected[] = {5, 7, 9, 11, 11};
    for (int refills = 0; refills < 5; ++refills) {
        // The refill count is written straight into the saved record, and the selection that
        // follows makes the panel work out its price again.
        Record(gen).totalRefills = refills;
        Select(gen);
        EXPECT_EQ(Panel().OpenButtonText->text, (Cost{0, expected[refills]}.MakeString()))
            << refills << " refills";
    }

    // Paid: the price goes, the charges come back and the generator stays selected.
    CurrencyManager::SetGems(11);
    // The loop ended with four refills, so the button asks 11 gems, just what the wallet holds.
    Panel().OpenButton.button->OnClick();
    Frames(2);
    EXPECT_EQ(CurrencyManager::Gems(), 0);
    EXPECT_FALSE(gen.InRefillState);
    EXPECT_TRUE(TheBoard().IAmSelected(gen.MyTile.Get()));
    EXPECT_TRUE(Shown(Panel().InfoButton));
}

TEST_F(ItemInfoPanelTest, EmptySpaceVideosStopBeingOfferedAfterFiveUntilTheCounterResets) {
    GeneratorPiece& gen = Recharging(ProductionMode::EmptySpace);
    for (int watched = 0; watched <= 5; ++watched) {
        // IncreaseFreeSpaceRVWatched adds to the count, so it is set back first. Without the reset
        // the rounds would run through 0, 1, 3 and 6 instead of 0, 1, 2 and 3.
        SaveManager::ResetFreeSpaceRVWatched();
        SaveManager::IncreaseFreeSpaceRVWatched(watched);
        Select(gen);
        // With 4 watched, the fifth video is still offered; with 5 watched, it is not. The gem
        // speed-up stays in every round, since the board has free tiles.
        EXPECT_EQ(Shown(Panel().RVButton), watched <= 4) << watched << " watched";
        EXPECT_TRUE(Shown(Panel().OpenButton));
    }
}

TEST_F(ItemInfoPanelTest, ASaleLeavesTheSaveAtOnceAndPaysOnceAcrossARestart) {
    ReachLevel(MergeType::BoxItem, 3);
    BoardPiece& piece = Put(MergeType::BoxItem, 2, 2, 2);
    // Copied now, because the restart destroys the piece and the type is needed after it.
    const MergeType type = piece.Data->Type;
    const int value =
        MergePieceController::GetSellPrice(MergePieceController::GetRarity(piece.Data->Rarity, 2), 2);
    // With a value of 0 the later balance checks would pass even if nothing were paid.
    ASSERT_GT(value, 0);
    const int starsBefore = CurrencyManager::Currency();
    Select(piece);
    Panel().SellButton.button->OnClick();
    EXPECT_EQ(PanelText(), L("SOLD_MISTAKE"));
    EXPECT_TRUE(Shown(Panel().UndoButton));
    EXPECT_FALSE(Shown(Panel().SellButton) || Shown(Panel().InfoButton));

    // Before the coins land, the game ends.
    RestartGame();
    EXPECT_EQ(CountOnBoard(type, 2), 0) << "the sold piece does not come back";
    Frames(30);
    EXPECT_EQ(CurrencyManager::Currency(), starsBefore + value) << "paid once, on the next start";
    // The first start has paid the sale. A second one shows that the pending payment was also
    // struck from the save.
    RestartGame();
    Frames(30);
    EXPECT_EQ(CurrencyManager::Currency(), starsBefore + value) << "and never again";
}

TEST_F(ItemInfoPanelTest, AnUndoneSaleGivesThePieceBackAndTakesTheStarsBackAcrossARestart) {
    ReachLevel(MergeType::BoxItem, 3);
    BoardPiece& piece = Put(MergeType::BoxItem, 2, 2, 2);
    const int starsBefore = CurrencyManager::Currency();
    Select(piece);
    Panel().SellButton.button->OnClick();
    Run(2);  // the coins land
    EXPECT_GT(CurrencyManager::Currency(), starsBefore);
    Panel().UndoButton->OnClick();
    Frames(20);
    EXPECT_EQ(CurrencyManager::Currency(), starsBefore);
    EXPECT_TRUE(TheBoard().IAmSelected(&Tile(2, 2)));
    // The very same object returns, so until the sale is final the sold piece is kept and not
    // rebuilt from its type and level.
    EXPECT_EQ(Tile(2, 2).BoardPiece.Get(), &piece);

    // The restart checks that the save agrees with the screen. From here on the piece reference is
    // dead, so the test counts pieces by type and level.
    RestartGame();
    Frames(30);
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 2), 1);
    EXPECT_EQ(CurrencyManager::Currency(), starsBefore);
}

TEST_F(ItemInfoPanelTest, SellingThenSelectingAnotherPieceRemovesTheSoldOneForGood) {
    ReachLevel(MergeType::BoxItem, 3);
    BoardPiece& sold = Put(MergeType::BoxItem, 2, 2, 2);
    BoardPiece& other = Put(MergeType::BoxItem, 1, 4, 4);
    Select(sold);
    Panel().SellButton.button->OnClick();
    Frames(20);
    // Selecting another piece is what makes the sale final: nothing is pending any more, the tile
    // is empty and the undo button goes.
    Select(other);
    EXPECT_FALSE(Panel().SalePending());
    EXPECT_FALSE(Tile(2, 2).HasPiece());
    EXPECT_FALSE(Shown(Panel().UndoButton));
    // Called directly, as the button is no longer shown. A late undo must report an error and
    // leave the board as it is.
    Panel().Undo(&Tile(2, 2), 5);
    EXPECT_EQ(CountOnBoard(MergeType::BoxItem, 2), 0);
    ExpectError("Undo Broke - No Cached Piece");
}

TEST_F(ItemInfoPanelTest, ABusyPieceCannotBeSold) {
    ReachLevel(MergeType::BoxItem, 3);
    BoardPiece& piece = Put(MergeType::BoxItem, 2, 2, 2);
    Select(piece);
    // The button has to be on screen before the piece turns busy, since the test is about a click
    // on a panel that is out of date.
    ASSERT_TRUE(Shown(Panel().SellButton));
    // The merge starts while the panel still shows the sell button.
    piece.SetBusy(true);
    const int stars = CurrencyManager::Currency();
    Panel().SellButton.button->OnClick();
    // A full second passes, so that coins from a wrongly started sale would have time to reach the
    // balance.
    Run(1);
    EXPECT_FALSE(Panel().SalePending());
    EXPECT_FALSE(piece.IsHidden());
    EXPECT_EQ(CurrencyManager::Currency(), stars);
    Select(piece);
    EXPECT_FALSE(Shown(Panel().SellButton));
    piece.SetBusy(false);
}

TEST_F(ItemInfoPanelTest, ABubbleWhoseVideoIsNotWatchedGetsItsTimeBack) {
    // The restarted timer's time stamp keeps whole seconds.
    constexpr double kStampSeconds = 1.5;
    // Ten seconds of ageing make the check count: a timer restarted at its full length would be
    // about 10 seconds off, far outside the tolerance of 1.5.
    const auto bubbleFor = [&](int x) -> BoardPiece& {
        BoardPiece& bubble = Put(MergeType::BoxItem, 0, x, 2, LockState::Bubble);
        Run(10);
        Select(bubble);
        EXPECT_TRUE(Shown(Panel().RVButton));
        return bubble;
    };

    // No video is ready: the timer goes on at once.
    BoardPiece& first = bubbleFor(1);
    const double firstLeft = first.TimeTracker->SecondsToNext();
    Panel().RVButton.button->OnClick();
    Frames(1);
    ASSERT_TRUE(first.TimeTracker && first.TimeTracker->IsCounting());
    EXPECT_NEAR(first.TimeTracker->SecondsToNext(), firstLeft, kStampSeconds);
    EXPECT_EQ(first.LockState, LockState::Bubble);

    // The video is closed early: the timer waits while it plays, then goes on.
    StartAds();
    BoardPiece& second = bubbleFor(4);
    const double left = second.TimeTracker->SecondsToNext();
    Panel().RVButton.button->OnClick();
    ASSERT_TRUE(Ads().Screen().IsShowing());
    // Read before any frame runs after the click. The bubble may either drop its tracker or keep a
    // stopped one while the video plays; both count as paused.
    EXPECT_FALSE(second.TimeTracker && second.TimeTracker->IsCounting());
    Run(1);
    Ads().Screen().Close();
    Frames(3);
    ASSERT_TRUE(second.TimeTracker && second.TimeTracker->IsCounting());
    EXPECT_NEAR(second.TimeTracker->SecondsToNext(), left, kStampSeconds);
    EXPECT_EQ(second.LockState, LockState::Bubble);

    // Watched to the end: the bubble opens, and nothing restarts its timer later.
    Run(2);
    Select(second);
    Panel().RVButton.button->OnClick();
    // Long enough for the video to reach its end, unlike the single second in the part before, so
    // closing it now earns the reward.
    Run(5.2);
    Ads().Screen().Close();
    Frames(3);
    EXPECT_EQ(second.LockState, LockState::None);
}

}  // namespace
}  // namespace nest
