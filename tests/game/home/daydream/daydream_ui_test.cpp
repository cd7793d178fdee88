// The album entry of a puzzle: its picture and covers, its progress, its lock, and once complete
// the energy reward with its four-hour countdown, kept across a restart.
#include <gtest/gtest.h>

#include "daydream_test.h"
#include "engine/data/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/records/merge_type.h"
#include "foundation/records/save_piece_data.h"
#include "home/daydream/daydream_ui.h"
#include "home/daydream/puzzle_art.h"
#include "home/daydream/ui_view_day_dream.h"

namespace nest {
namespace {

// Sets up saved progress with Own or Finish, opens the tab through Entry and compares the entry's
// objects and labels with that progress. Progress goes in before the entry is fetched, except
// where a test checks that an open entry follows a change. Time is moved by frames, by one very
// long frame or by RestartGame, so four hours pass without waiting for them.
class DaydreamUITest : public testing::DaydreamTest {
protected:
    // Opens the tab on every call and lets a frame pass. The list is indexed by puzzle id. The
    // reference belongs to the running game, so it must be fetched again after RestartGame.
    DaydreamUI& Entry(int id) {
        UIViewDayDream::Open();
        Frames(1);
        return *UIViewDayDream::Instance()->DaydreamUI.at(static_cast<std::size_t>(id));
    }
    static bool Active(const Handle<Object>& object) { return object->ActiveSelf(); }
    static bool Active(const Handle<Button>& button) { return button->GetObject().ActiveSelf(); }
    // Owns pieces 0 to Size - 1 with none left to show, so Own marks the puzzle completed and
    // nothing holds the reward back.
    void Finish(int id) {
        std::vector<int> all(
            static_cast<std::size_t>(Controller().Puzzles[static_cast<std::size_t>(id)].Size));
        for (std::size_t n = 0; n < all.size(); ++n) all[n] = static_cast<int>(n);
        Own(id, all);
    }
    // The added second keeps a fresh countdown on its full value: a frame after collecting,
    // 14399.98 + 1 still reads as four hours, as 14401 does here, where 14399.98 alone would drop
    // to 3h 59m.
    std::string Countdown(double secondsLeft) {
        return "Next Rewards:\n" + UIController::FormatTime(static_cast<float>(secondsLeft + 1));
    }
};

TEST_F(DaydreamUITest, AnUnfinishedPuzzleShowsItsOwnedPiecesOverTheBlurredPicture) {
    Own(2, {1}, {5});
    DaydreamUI& entry = Entry(2);
    const PuzzleArt& art = PuzzleArt::Of(GetApp(), Controller().Puzzles[2]);
    EXPECT_EQ(entry.PuzzleImage->GetSprite().texture, art.blur.texture);
    const auto covers = entry.Covers->GetObject().Children();
    ASSERT_EQ(covers.size(), 12u);
    for (std::size_t n = 0; n < covers.size(); ++n) EXPECT_EQ(covers[n]->ActiveSelf(), n == 1 || n == 5) << n;
    // Old and new pieces both count: 2 of 12 is 16.7%, rounded to 17, and the third piece below
    // makes it 25%.
    EXPECT_EQ(entry.Progress.label->text, "17%");
    EXPECT_TRUE(Active(entry.Notification));  // a piece waits to be shown
    EXPECT_FALSE(Active(entry.CollectButton));
    EXPECT_TRUE(entry.NameText->text.empty());

    // A piece granted while the tab is open shows at once.
    Controller().GivePuzzlePiece("debug", 2, 8);
    // No frame runs between the grant and this check, so the entry has to update within the call.
    EXPECT_TRUE(covers[8]->ActiveSelf());
    EXPECT_EQ(entry.Progress.label->text, "25%");

    // The visit hides the mark.
    entry.VisitButton->OnClick();
    EXPECT_FALSE(Active(entry.Notification));
}

TEST_F(DaydreamUITest, APuzzleOfALaterAgeIsLocked) {
    // Puzzle 9 unlocks at age 99 and puzzle 8 at age 0, so one list shows both states.
    DaydreamUI& locked = Entry(9);
    EXPECT_TRUE(Active(locked.Locked));
    EXPECT_FALSE(Active(locked.VisitButton));
    EXPECT_EQ(locked.LockedText->text, Strings::Get("DREAM_UNLOCKS") + " 99");
    DaydreamUI& open = Entry(8);
    EXPECT_FALSE(Active(open.Locked));
    EXPECT_TRUE(Active(open.VisitButton));
}

TEST_F(DaydreamUITest, TheRewardPaysEnergyAndComesBackFourHoursAfterEachCollectionAcrossARestart) {
    Finish(1);
    Own(0, {0, 1, 2, 3, 4}, {5});
    Progress(0).IsCompleted = true;
    DaydreamUI& waiting = Entry(0);  // finished, but its last piece is still to be shown
    EXPECT_FALSE(Active(waiting.CollectButton));
    EXPECT_EQ(waiting.Progress.label->text, "100%");

    DaydreamUI& entry = Entry(1);
    EXPECT_EQ(entry.NameText->text, "Dream 1");
    EXPECT_FALSE(entry.Covers->GetObject().ActiveSelf());
    ASSERT_TRUE(Active(entry.CollectButton));
    EXPECT_FALSE(Active(entry.NextRewards));
    entry.CollectButton->OnClick();

    const RewardController& rewards = RewardController::Instance();
    ASSERT_EQ(rewards.GetRewardCount(), 1);
    EXPECT_EQ(rewards.Rewards[0]->Type, MergeType::Energy);
    EXPECT_EQ(rewards.Rewards[0]->Level, 1);
    EXPECT_FALSE(Active(entry.CollectButton));
    EXPECT_TRUE(Active(entry.NextRewards));
    Frames(1);
    EXPECT_EQ(entry.NextRewardText->text, Countdown(DaydreamUI::SecondsToRefresh));
    // This key exists only while the countdown runs: it is what the restart relies on, and it must
    // be gone once the reward is back.
    EXPECT_TRUE(GetApp().GetPreferences().HasKey("Daydream1"));

    RestartGame(3600 - 2);  // the countdown shows whole minutes: keep it just over three hours
    DaydreamUI& again = Entry(1);
    EXPECT_FALSE(Active(again.CollectButton));
    EXPECT_EQ(again.NextRewardText->text, Countdown(DaydreamUI::SecondsToRefresh - 3600));
    // A single frame of 10800 - 5 = 10795 s jumps close to the end of the countdown without
    // reaching it; the short frames after it cross the end.
    Frames(1, DaydreamUI::SecondsToRefresh - 3600 - 5.0);
    Frames(1);
    EXPECT_FALSE(Active(again.CollectButton));
    Frames(6 * 60);
    EXPECT_TRUE(Active(again.CollectButton));
    EXPECT_FALSE(Active(again.NextRewards));
    EXPECT_FALSE(GetApp().GetPreferences().HasKey("Daydream1"));
}

}  // namespace
}  // namespace nest
