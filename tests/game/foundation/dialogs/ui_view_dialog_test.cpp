// Story dialogs: entries in their sets, typing, taps, and what comes back when they end.
#include <gtest/gtest.h>

#include "../scenes/game_scene_test.h"
#include "board/board_screen/ui_view_board.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/hud/ui_view_home.h"

namespace nest {
namespace {

using Position = DialogInfo::Position;

// Plays short conversations through the dialog view and checks what is typed, what a tap does and
// which screens are open afterwards. Convo wraps a list of entries, ShowDialog starts them at a
// given entry, and Run or Frames moves time on between taps. The entries hold keys, so SetUp
// parses their sentences before a test shows a dialog. Progress is read from the view itself:
// index for the sentence, convoNumber for the entry and canSkip for the end of typing.
class UIViewDialogTest : public testing::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Strings::ParseStrings(
            "id,en\n"
            "DLG_HELLO,Hello there little one and welcome to your very first home!\n"
            "DLG_TIDY,Let us tidy up the nursery together.\n"
            "DLG_BYE,See you soon.\n",
            "dialog_test.csv");
    }

    static std::shared_ptr<const DialogData> Convo(std::vector<DialogInfo> entries) {
        auto data = std::make_shared<DialogData>();
        data->dialog = std::move(entries);
        return data;
    }
    UIViewDialog& View() { return *UIViewDialog::Instance(); }
    // Characters revealed so far; a sentence completed by a tap reads -1 instead, which stands for
    // no limit.
    int Shown() { return View().text->maxVisibleCharacters; }
    int Length() { return View().text->CharacterCount(); }
    void Tap() { View().SkipTextButton->OnClick(); }
    /// Frames until the sentence is typed out (and the typing has seen it end).
    void TypeOut() {
        // The bound of 600 frames keeps a sentence that never finishes from hanging the run; the
        // loop then gives up with canSkip still false.
        for (int i = 0; i < 600 && !View().canSkip; ++i) Frames(1);
    }
};

TEST_F(UIViewDialogTest, PlaysEntriesInTheirSetsAndEndsWhereThePlayerIs) {
    std::vector<int> changes;
    // Keeps the raised values in order: 1 when the talk moves to its second entry, -1 when it
    // ends.
    View().OnDialogChange.Add(GetApp().Host(), [&](int n) { changes.push_back(n); });
    auto convo = Convo({{GameScenes::Board, Position::Bottom, {"DLG_HELLO", "DLG_TIDY"}},
                        {GameScenes::Home, Position::Top, {"DLG_BYE"}}});
    UIViewDialog::ShowDialog(convo, 0, 0);
    EXPECT_TRUE(UIViewDialog::IsOpen());
    EXPECT_EQ(Scenes().CurrentGameScene, GameScenes::Board);  // before the window grows in
    EXPECT_FALSE(UIViewHome::IsOpen());
    EXPECT_FALSE(UIViewTop::IsOpen());
    EXPECT_FLOAT_EQ(View().window->anchoredPosition.y, UIViewDialog::kBottomY);

    Tap();  // the window is still growing: nothing is typed, the tap is lost
    EXPECT_EQ(Shown(), 0);
    Run(0.4);
    EXPECT_GT(Shown(), 0);
    EXPECT_LT(Shown(), Length());
    Tap();  // completes the sentence being typed
    EXPECT_EQ(Shown(), -1);
    // Two more frames show that the typing has really stopped and does not write a character count
    // over the -1.
    Frames(2);
    EXPECT_EQ(Shown(), -1);
    Tap();  // next sentence
    EXPECT_EQ(View().index, 1);
    EXPECT_EQ(View().text->text, "Let us tidy up the nursery together.");
    TypeOut();
    Tap();  // next entry, after its delay, at the top
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(View().convoNumber, 1);
    EXPECT_EQ(Scenes().CurrentGameScene, GameScenes::Home);
    EXPECT_FLOAT_EQ(View().window->anchoredPosition.y, UIViewDialog::kTopY);
    // Stops 0.1 s short of the delay, where nothing may be typed yet; the next 0.5 s ends 0.4 s
    // past it.
    Run(UIViewDialog::kNextEntryDelay - 0.1);
    EXPECT_EQ(Shown(), 0);
    Run(0.5);
    TypeOut();
    Tap();
    EXPECT_EQ(changes, (std::vector<int>{1, -1}));
    EXPECT_FALSE(UIViewDialog::IsOpen());
    // The dialog counts as closed right after the tap, but the screens are checked only once a
    // second has passed.
    Run(1.0);
    EXPECT_TRUE(UIViewHome::IsOpen());
    EXPECT_FALSE(UIViewBoard::IsOpen());
    EXPECT_TRUE(UIViewTop::IsOpen());
}

TEST_F(UIViewDialogTest, ATapJustAfterTheLastCharacterLeavesTheNextSentenceWhole) {
    UIViewDialog::ShowDialog(Convo({{GameScenes::Home, Position::Bottom, {"DLG_BYE", "DLG_TIDY"}}}), 0, 0);
    // From here the loop goes one frame at a time, because the gap between the last character and
    // canSkip turning true is easily stepped over.
    Run(0.3);
    while (Shown() >= 0 && Shown() < Length()) Frames(1);
    ASSERT_FALSE(View().canSkip);  // every character is on screen; the typing has not noticed yet
    // This tap may only complete the sentence. If it moved on already, the second tap would
    // complete the new sentence, and Shown would be -1 where a positive count is expected.
    Tap();
    Frames(1);
    Tap();  // moves on
    ASSERT_EQ(View().index, 1);
    Frames(3);
    EXPECT_GT(Shown(), 0);  // the new sentence is typing, not blank
    Tap();
    EXPECT_EQ(Shown(), -1);
    Tap();
    EXPECT_FALSE(UIViewDialog::IsOpen());
}

TEST_F(UIViewDialogTest, ClosingBringsBackOnlyTheScreenOfThePlaceShown) {
    Object& vacation = GetApp().GetScenes().Current()->CreateObject("VacationSet");
    // The Vacation case needs a set to show, so an empty object with a Set component is assigned
    // by hand.
    Scenes().vacationSet = vacation.AddComponent<Set>();
    struct Case {
        GameScenes scene;
        bool seasonalRoom;
        bool home, board;
    };
    // The cases share one scene, so each also checks that the screen brought back by the case
    // before is gone: Home after the first, Board after the second.
    for (const Case& c :
         {Case{GameScenes::Home, false, true, false}, Case{GameScenes::Board, false, false, true},
          Case{GameScenes::Vacation, false, false, false}, Case{GameScenes::Home, true, false, false}}) {
        // Written on every pass, before the dialog starts, so the last case's seasonal room cannot
        // leak into another.
        Home().InEvent = c.seasonalRoom;
        UIViewDialog::ShowDialog(Convo({{c.scene, Position::Bottom, {"DLG_BYE"}}}), 0, 0);
        Run(1.0);
        TypeOut();
        Tap();
        EXPECT_EQ(UIViewHome::IsOpen(), c.home) << static_cast<int>(c.scene) << c.seasonalRoom;
        EXPECT_EQ(UIViewBoard::IsOpen(), c.board) << static_cast<int>(c.scene) << c.seasonalRoom;
        EXPECT_TRUE(UIViewTop::IsOpen());
    }
}

TEST_F(UIViewDialogTest, AnEntryWithoutSentencesWaitsForTheNextCall) {
    auto convo = Convo({{GameScenes::Home, Position::Bottom, {"DLG_BYE"}},
                        {GameScenes::Home, Position::Bottom, {}},
                        {GameScenes::Home, Position::Top, {"DLG_TIDY"}}});
    UIViewDialog::ShowDialog(convo, 0, 0);
    Run(0.4);
    TypeOut();
    Tap();
    // Covers the delay before the entry and the one before the window shrinks, with half a second
    // to spare for the shrinking itself.
    Run(UIViewDialog::kNextEntryDelay + UIViewDialog::kEmptyEntryShrinkDelay + 0.5);
    EXPECT_TRUE(UIViewDialog::IsOpen());
    EXPECT_FLOAT_EQ(View().window->GetTransform().localScale.x, 0.0f);
    // A tap on the shrunken window must not move the talk on: convoNumber stays at the empty
    // entry, 1.
    Tap();
    EXPECT_EQ(View().convoNumber, 1);

    UIViewDialog::ToggleSkippable(false);
    EXPECT_FALSE(View().SkipText->ActiveSelf());
    EXPECT_FALSE(View().SkipTextButton->GetObject().ActiveSelf());
    // Takes up the same conversation at entry 2, past the empty one, and types although skipping
    // is off.
    UIViewDialog::ShowDialog(convo, 2, 0.1f);
    Run(0.6);
    EXPECT_GT(Shown(), 0);
    // Back on before the closing tap, since Tap presses the very button that was hidden.
    UIViewDialog::ToggleSkippable(true);
    TypeOut();
    Tap();
    EXPECT_FALSE(UIViewDialog::IsOpen());
}

}  // namespace
}  // namespace nest
