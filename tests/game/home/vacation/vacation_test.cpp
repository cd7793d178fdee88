// The vacation home: goal keys, what play feeds them, purchases and the energy milestones.
#include "vacation_test.h"

#include <gtest/gtest.h>

#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/pieces/board_piece.h"
#include "engine/data/data_folder.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/save_manager.h"
#include "home/vacation/goal_prereq_progress.h"
#include "home/vacation/vacation_goal_prereq.h"
#include "home/vacation/vacation_upgrade_progress.h"
#include "services/analytics/analytics_log.h"
#include "services/services.h"
#include "store/shop/ui_view_shop.h"

namespace nest::testing {
namespace {

using Category = VacationGoalPrereqCategory;

// Builds a goal to look up or to feed to the controller. The parameters put the kind and level
// before the name and amount, unlike the struct, because a lookup of a merge needs only the first
// three and other lookups only the first.
VacationGoalPrereqData Key(Category category, MergeType type = MergeType::CoolerItem, int level = 0,
                           const char* name = "", float amount = 0) {
    return {.name = name, .amount = amount, .category = category, .mergeType = type, .level = level};
}

TEST(VacationGoalKeyTest, OnlyTheCategoryAndForMergesTheKindAndLevelMatch) {
    struct Case {
        VacationGoalPrereqData a, b;
        bool same;
    };
    // The equal pairs differ on purpose in name and amount, and the energy pair in merge kind and
    // level too, to show that those fields are ignored there.
    const Case cases[] = {
        {Key(Category::Energy, MergeType::CoolerItem, 0, "Energy", 5),
         Key(Category::Energy, MergeType::BoxItem, 7, "Sun", 500), true},
        {Key(Category::Energy), Key(Category::Bubble), false},
        {Key(Category::MergeItem, MergeType::BoxItem, 4, "a", 1),
         Key(Category::MergeItem, MergeType::BoxItem, 4, "b", 9), true},
        {Key(Category::MergeItem, MergeType::BoxItem, 4), Key(Category::MergeItem, MergeType::BoxItem, 5),
         false},
        {Key(Category::MergeItem, MergeType::BoxItem, 4), Key(Category::MergeItem, MergeType::CoolerItem, 4),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Equals(&c.b), c.same);
        // Asked in both directions, so a comparison that looks at only one side's category would
        // be noticed.
        EXPECT_EQ(c.b.Equals(&c.a), c.same);
    }
    EXPECT_FALSE(Key(Category::Task).Equals(nullptr));
}

TEST_F(VacationTest, PlayOfAKeyWithoutATrackerCountsNothingAndSavesNothing) {
    Visit();
    // Four upgrades give two trackers: the hammock and the parasol share the energy key, the
    // lantern counts tasks, and the shell still waits for the hammock.
    ASSERT_EQ(Save().vacationGoalPrereqTrackersList.size(), 2u) << "energy and tasks; the shell is not open";
    // Saving first makes the file match the state in memory, so a difference found below could
    // only come from the two calls in between.
    PersistentData::Save(false, false);
    const auto visited = GetApp().GetDataFolder().Read(PersistentData::kFileName);
    VacationUpgradeController::AddToGoalPrereqs(Key(Category::Bubble, MergeType::CoolerItem, 0, "Bubble", 1));
    // This is the shell's own key, but the shell is not open yet, so it has no tracker either.
    VacationUpgradeController::AddToGoalPrereqs(
        Key(Category::MergeItem, MergeType::BoxItem, 4, "MergeItem", 1));
    EXPECT_EQ(GetApp().GetDataFolder().Read(PersistentData::kFileName), visited);
    EXPECT_EQ(Save().vacationGoalPrereqTrackersList.size(), 2u);
    // 0 and not -1: the task tracker exists and was left alone.
    EXPECT_EQ(Counted(Category::Task), 0);
}

TEST_F(VacationTest, TrackersCountFromTheVisitOnAndShowTheirOvershoot) {
    Spend(4);  // before any tag: not counted
    Visit();
    EXPECT_EQ(Counted(Category::Energy), 0);

    // While energy is infinite, Use takes nothing from the store, yet the 12 must still reach the
    // tracker.
    EnergyManager::SetupInfiniteTimestamp(30);
    const int energy = EnergyManager::Energy();
    Spend(12);
    EXPECT_EQ(EnergyManager::Energy(), energy);
    EXPECT_EQ(Counted(Category::Energy), 12) << "infinite energy still counts";

    Upgrade(0).vacationTag->_button->OnClick();
    EXPECT_TRUE(Panel()._doItButton->GetObject().ActiveSelf()) << "10 of 10 reached";
    Panel().Close();
    // One tracker serves both upgrades, and each panel holds it against its own amount: 12 is
    // enough for the hammock's 10 but short of the parasol's 20.
    Upgrade(1).vacationTag->_button->OnClick();
    EXPECT_FALSE(Panel()._doItButton->GetObject().ActiveSelf()) << "the same tracker against its own 20";
    EXPECT_EQ(Panel()._prereqProgress->_progressText->text, "(12 / 20)");
    EXPECT_EQ(GoalPrereqProgress::ProgressText(12, 10), "(12 / 10)");
    EXPECT_EQ(GoalPrereqProgress::ProgressText(2.5f, 10), "(2.5 / 10)");
}

TEST_F(VacationTest, BuyingOneOfTwoUpgradesOfAKeyLeavesTheOtherCountingAgainFromZero) {
    CurrencyManager::SetGems(100);
    Visit();
    // 15 meets the hammock's goal of 10 and stays below the parasol's 20.
    Spend(15);
    // Two goals for three open upgrades, since the hammock and the parasol share one key.
    EXPECT_EQ(Save().vacationGoalPrereqsList.size(), 2u);
    Buy(0);
    EXPECT_EQ(CurrencyManager::Gems(), 95);
    EXPECT_TRUE(SaveManager::CheckVacationUpgradeUnlocked(0));
    // The 5 energy spent beyond the hammock's goal is not carried over to the parasol.
    EXPECT_EQ(Counted(Category::Energy), 0) << "the parasol's tracker is made again at once";
    VacationGoalPrereqData energy = Key(Category::Energy);
    ASSERT_NE(energy.GetGoal(), nullptr);
    EXPECT_EQ(energy.GetGoal()->amount, 20) << "now the parasol's own goal";
    Spend(5);
    EXPECT_EQ(Counted(Category::Energy), 5);
    // Lets the purchase sequence run out before the test ends; the next test shows that it takes
    // about 1.5 s.
    Run(2);
}

TEST_F(VacationTest, APurchaseOpensTheUpgradesAfterItAtOnceAndPopsItsLookIn) {
    CurrencyManager::SetGems(100);
    Visit();
    EXPECT_FALSE(Upgrade(3).vacationTag) << "the shell waits for the hammock";
    Spend(10);
    Buy(0);
    EXPECT_TRUE(Upgrade(0).Unlocked);
    EXPECT_TRUE(Upgrade(0).ObjectToShow->ActiveSelf());
    EXPECT_FALSE(Upgrade(0).vacationTag->GetObject().ActiveSelf());
    // Checked before any time has run, and asserted because the tag's absence would mean the shell
    // was never opened.
    ASSERT_TRUE(Upgrade(3).vacationTag) << "tagged in the purchase, before its sequence ends";
    EXPECT_TRUE(Upgrade(3).PreReqsMet);
    EXPECT_FALSE(Panel().GetObject().ActiveSelf());
    EXPECT_FALSE(View()._closeButton->GetObject().ActiveSelf());
    // Just past the 1.5 s after which the close button returns, so a noticeably longer sequence
    // would fail here.
    Run(1.6);
    EXPECT_TRUE(View()._closeButton->GetObject().ActiveSelf()) << "back 1.5 s after the purchase";
}

TEST_F(VacationTest, MainBoardMergesIntoTheAskedKindAndLevelFeedTheirGoal) {
    CurrencyManager::SetGems(100);
    Visit();
    Spend(10);
    Buy(0);  // the shell, after the hammock, asks for two box merges at level 4
    nest::Board& board = nest::Board::Instance();
    BoardPiece* piece = nullptr;
    // Takes the first piece found on the board. Both loops stop as soon as there is one.
    for (int x = 0; x < board.Width && !piece; ++x)
        for (int y = 0; y < board.Height && !piece; ++y) piece = board.PieceAt(x, y);
    ASSERT_NE(piece, nullptr);
    // The piece belongs to the live board and is given other kinds and levels below, so its own
    // are kept to be put back.
    const PieceData* kind = piece->Data;
    const int level = piece->Level;
    struct Case {
        MergeType type;
        int level;
        float counted;
    };
    // The order matters, since the counts are a running total: a wrong level and a wrong kind
    // leave it at 0, then three matching merges bring it to 3, one past the goal of 2.
    const Case cases[] = {{MergeType::BoxItem, 3, 0},
                          {MergeType::CleanerItem, 4, 0},
                          {MergeType::BoxItem, 4, 1},
                          {MergeType::BoxItem, 4, 2},
                          {MergeType::BoxItem, 4, 3}};
    for (const Case& c : cases) {
        piece->Data = board.GetPieceData(c.type);
        piece->Level = c.level;
        // The merge is only reported, not played, so the board's other pieces stay where they are.
        board.OnMergePiece(*piece);
        const VacationGoalPrereqData* tracker = Key(Category::MergeItem, MergeType::BoxItem, 4).GetTracker();
        ASSERT_NE(tracker, nullptr);
        EXPECT_EQ(tracker->amount, c.counted);
    }
    // Restored before Run lets the board go on with the piece.
    piece->Data = kind;
    piece->Level = level;
    EXPECT_TRUE(Upgrade(3).goalPrereq->prereqData.CheckGoalPrereqMet());
    // The goal is met already, but the tag's hammer icon is expected only once the purchase has
    // run its course, hence the wait between the two checks.
    Run(2);
    EXPECT_TRUE(Upgrade(3).vacationTag->_hammerIcon->ActiveSelf()) << "the status pass after the purchase";
}

TEST_F(VacationTest, AFreeUpgradeSaysSoAndCostsNothing) {
    CurrencyManager::SetGems(7);
    Visit();
    Upgrade(2).vacationTag->_button->OnClick();
    EXPECT_EQ(Panel()._panelPriceText->text, Strings::Get("FREE"));
    EXPECT_EQ(Panel()._buttonPriceText->text, Strings::Get("FREE"));
    Panel().Close();
    // Three single tasks add up to the lantern's goal of 3, without which it could not be bought.
    for (int task = 0; task < 3; ++task)
        VacationUpgradeController::AddToGoalPrereqs(Key(Category::Task, MergeType::CoolerItem, 0, "Task", 1));
    Buy(2);
    EXPECT_TRUE(SaveManager::CheckVacationUpgradeUnlocked(2));
    EXPECT_EQ(CurrencyManager::Gems(), 7);
    Run(2);
}

TEST_F(VacationTest, APlayerShortOfGemsIsSentToTheShopAndBuysNothing) {
    // Started before the visit, because the test ends by looking for an event in the log file.
    GetServices().GetProductAnalytics().StartSdk(GetServices().GetDevice().UniqueIdentifier());
    Object& shopObject = GetApp().GetScenes().Current()->CreateObject("Shop");
    shopObject.AddComponent<UIViewShop>();
    CurrencyManager::SetGems(2);
    Visit();
    // The hammock's goal is met, so the only thing in the way is its price of 5 gems against the 2
    // in the wallet.
    Spend(10);
    Buy(0);
    EXPECT_FALSE(SaveManager::CheckVacationUpgradeUnlocked(0));
    EXPECT_EQ(CurrencyManager::Gems(), 2);
    EXPECT_TRUE(Panel().GetObject().ActiveSelf()) << "the panel stays";
    const auto log = GetApp().GetDataFolder().Read(AnalyticsLog::kFileName);
    ASSERT_TRUE(log);
    EXPECT_NE(log->find("VisitVacationView"), std::string::npos);
}

TEST_F(VacationTest, EachTenthPurchaseRaisesTheLimitOnceAndNeverLowersEnergy) {
    struct Case {
        int purchases;
        int energyBefore;
        int limitAfter;
        int energyAfter;
    };
    // From a limit of 100 and no milestone yet.
    const Case cases[] = {{9, 40, 100, 40}, {10, 40, 110, 110}, {10, 150, 110, 150}, {30, 90, 125, 125}};
    Visit();
    VacationUpgradeProgress& bar = *View()._progressBar;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchases);
        // Milestone, limit, purchases and energy are all set anew, so no case depends on the one
        // before it.
        Save().vacationUpgradeMilestone = 0;
        Save().energyLimit = 100;
        // Every entry is the same place 0, as the progress bar goes by the number of purchases and
        // not by which they are.
        Save().purchasedVacationUpgrades.assign(static_cast<std::size_t>(c.purchases), 0);
        EnergyManager::SetEnergy(c.energyBefore);
        bar.UpdateUpgradeProgress();
        EXPECT_EQ(Save().energyLimit, c.limitAfter);
        EXPECT_EQ(EnergyManager::Energy(), c.energyAfter);
        // The message appears only when the limit has changed. It is closed before the second
        // update, so that one opened again would be seen.
        EXPECT_EQ(UIViewMessage::IsOpen(), c.limitAfter != 100);
        UIViewMessage::Close();
        bar.UpdateUpgradeProgress();  // again, as at the next visit: nothing more
        EXPECT_EQ(Save().energyLimit, c.limitAfter);
        EXPECT_FALSE(UIViewMessage::IsOpen());
    }
    // The board's energy data must follow the saved limit; 125 is what the last case left behind.
    EXPECT_EQ(MergePieceController::Instance().EnergyData.EnergyLimit, 125);
}

TEST_F(VacationTest, ClosingReturnsHomeAndAPurchaseSurvivesARestart) {
    CurrencyManager::SetGems(100);
    Visit();
    EXPECT_EQ(Scenes().CurrentGameScene, GameScenes::Vacation);
    EXPECT_TRUE(UIViewVisitVacation::IsOpen());
    ASSERT_TRUE(Vacation().vacationSet->Player) << "she came along";
    EXPECT_TRUE(Vacation().vacationSet->Player->ActiveInHierarchy());
    Spend(10);
    Buy(0);
    Run(2);
    View()._closeButton->OnClick();
    // Gives the way home a second to finish before the current set is compared.
    Run(1);
    EXPECT_EQ(Scenes().GetCurrentSet(), &Home());
    EXPECT_FALSE(UIViewVisitVacation::IsOpen());

    RestartGame();
    // Visit names the room file again for the restarted game. The file is still there, since only
    // TearDown removes its folder.
    Visit();
    EXPECT_TRUE(Upgrade(0).Unlocked);
    EXPECT_TRUE(Upgrade(0).ObjectToShow->ActiveSelf());
    // A bought upgrade gets no tag on a new visit, unlike right after the purchase, when its tag
    // still exists but is hidden.
    EXPECT_FALSE(Upgrade(0).vacationTag);
    EXPECT_TRUE(Upgrade(3).vacationTag);
    EXPECT_EQ(Counted(Category::Energy), 0) << "the parasol's tracker, kept";
}

}  // namespace
}  // namespace nest::testing
