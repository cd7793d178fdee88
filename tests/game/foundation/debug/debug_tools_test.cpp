// The testers' screen in the main scene: the hidden button and the password, the cheats through
// their buttons, the local-clock switch, the task pieces, the level jumps and the request tester.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scenes/game_scene_test.h"
#include "economy/energy/energy_manager.h"
#include "economy/levels/level_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/request_ui.h"
#include "economy/tasks/task_controller.h"
#include "economy/tasks/task_data.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "foundation/debug/debug_hand_controller.h"
#include "foundation/debug/debug_level_select.h"
#include "foundation/debug/debug_password.h"
#include "foundation/debug/request_tester.h"
#include "foundation/debug/ui_view_debug.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/records/save_piece_data.h"
#include "home/rooms/room_controller.h"
#include "online/clock/network_time.h"
#include "services/services.h"
#include "store/offers/ui_view_special_offer.h"

namespace nest {
namespace {

// Nine characters with the space, which is the number of bullets the masked field is expected to
// show.
constexpr const char* kPassword = "pale moss";

// Fixture on the full main scene. The helpers press and type through the app's input and advance
// frames, so a button that is covered or inactive fails as it would for a player. Calls made
// straight on View() skip that path.
class DebugToolsTest : public testing::GameSceneTest {
protected:
    // Fetched anew at each call, so no test holds on to a view across scenes.
    UIViewDebug& View() { return *UIViewDebug::Instance(); }
    // Finds inactive objects as well, which is why tests can ask for a closed panel and check that
    // it is inactive.
    Object& Find(const std::string& name) {
        Object* object = GetApp().GetScenes().Current()->FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    /// A press and a release on the middle of the object, through the real hit-testing.
    void Tap(const std::string& name) {
        // The centre is in canvas units while the pointer works in screen units, so it goes
        // through the canvas that holds the object.
        const auto& rect = *Find(name).GetComponent<RectTransform>();
        const glm::vec2 at =
            rect.GetObject().GetComponentInParent<Canvas>()->CanvasToScreen(rect.CanvasCenter());
        GetApp().GetInput().Push({PointerEvent::Type::Down, 0, at});
        // The press gets a frame of its own, so the release arrives as a separate step and the
        // pair counts as a click.
        Frames(1);
        GetApp().GetInput().Push({PointerEvent::Type::Up, 0, at});
        Frames(1);
    }
    void Type(const std::string& text) {
        // Appends to the frame's text input, and the focused field takes it in the next frame.
        // Text typed with no field in focus has no effect on the password.
        GetApp().GetInput().text += text;
        Frames(1);
    }
    // The object's own chain must be active and the screen open; either one alone is not enough.
    bool Shown(const std::string& name) { return Find(name).ActiveInHierarchy() && UIViewDebug::IsOpen(); }
    /// Ten taps and the password: the protected view, open.
    void Unlock() {
        // The hash comes before the typing, because the comparison happens as text arrives.
        View().PasswordHash = debug_password::Hash(kPassword);
        for (int i = 0; i < UIViewDebug::kTapsToOpen; ++i) Tap("DebugButton");
        Type(kPassword);
        Run(0.5);
        // A failed assertion leaves just this helper, so the calling test goes on and fails at its
        // own checks.
        ASSERT_TRUE(Shown("DebugProtected"));
    }
    /// One more tap on the unlocked screen's button, and its panel settled. A new room's story
    /// covers the button until it is over.
    void Reopen() {
        // The order matters: the offer appears after the story is closed, so the second check has
        // to wait for the frames between them.
        if (UIViewDialog::IsOpen()) UIViewDialog::Close();
        Run(1);
        // The new age's offer follows its story.
        if (UIViewSpecialOffer::IsOpen()) UIViewSpecialOffer::Close();
        Tap("DebugButton");
        Run(0.5);
    }
    std::string LocalTimeLabel() { return View().LocalTimeText->text; }
};

TEST_F(DebugToolsTest, TheHashIsTheStandardOneAndAnUnsetHashMatchesNothing) {
    // Known values of the 128-bit XXH3, high half first.
    EXPECT_EQ(debug_password::Hash(""), "99cccca6ea6133434a3ef057a11e8fdb");
    // An empty password has a hash like any other text, so it matches that hash. What keeps an
    // unset build locked is the rule that an empty expected hash matches nothing.
    EXPECT_TRUE(debug_password::Matches("", "99cccca6ea6133434a3ef057a11e8fdb"));
    EXPECT_FALSE(debug_password::Matches("", ""));
    EXPECT_TRUE(GetServices().GetSettings().debugPasswordHash.empty());
    EXPECT_TRUE(View().PasswordHash.empty()) << "taken from the shipped settings, which set none";
}

TEST_F(DebugToolsTest, TheTenthTapAsksForThePasswordAndOnlyTheRightOneUnlocks) {
    // Runs from 1 to one below the goal, so the screen must stay closed on each of these taps.
    for (int tap = 1; tap < UIViewDebug::kTapsToOpen; ++tap) {
        Tap("DebugButton");
        EXPECT_FALSE(UIViewDebug::IsOpen()) << "tap " << tap;
    }
    EXPECT_EQ(View().TapCount, UIViewDebug::kTapsToOpen - 1);
    Tap("DebugButton");
    EXPECT_TRUE(Shown("DebugPassword"));
    EXPECT_FALSE(Find("DebugProtected").ActiveSelf());
    EXPECT_TRUE(View().PasswordInput->Focused());

    // Unset, nothing unlocks, not even an empty or a typed text.
    Type(kPassword);
    EXPECT_FALSE(View().DebugOpened);
    EXPECT_EQ(View().PasswordMask->text, "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022")
        << "what is typed shows masked";

    // Set: every keystroke is compared, and only the whole password opens.
    View().PasswordHash = debug_password::Hash(kPassword);
    Tap("DebugPasswordClose");
    EXPECT_FALSE(UIViewDebug::IsOpen());
    // The count has already reached its goal, so from now on one tap brings the password back.
    Tap("DebugButton");
    EXPECT_TRUE(View().PasswordInput->Value().empty()) << "a showing starts empty";
    Type("pale mos");
    // Differs from the password in case alone, so the comparison is case-sensitive.
    Type("S");
    EXPECT_FALSE(View().DebugOpened);
    // Puts the field back to one letter short. The next keystroke completes the password and opens
    // the view with no confirm button.
    View().PasswordInput->SetValue("pale mos");
    Type("s");
    EXPECT_TRUE(View().DebugOpened);
    EXPECT_TRUE(Shown("DebugProtected"));
    EXPECT_FALSE(Find("DebugPassword").ActiveSelf());
    EXPECT_TRUE(View().PasswordInput->Value().empty()) << "the password is not kept";
    EXPECT_EQ(View().UserIdText->text, "UID: " + GetServices().GetDevice().UniqueIdentifier());
    // A prefix test: rfind from position 0 gives 0 only if the text starts with it. The figures
    // after it depend on the device.
    EXPECT_EQ(View().ResText->text.rfind("resolution: ", 0), 0u);
    EXPECT_EQ(View().GameVersionText->text, "Nestgrove : v" + GetServices().GetSettings().version);
    // The time text is checked after a few frames, and just up to the reset time, whose value is
    // left open.
    Run(0.1);
    EXPECT_EQ(View().TimeText->text.rfind("TIME: " + NetworkTime::Now().ToString() + "\n RESET TIME: ", 0),
              0u);

    // Closed and tapped once more: the protected view at once.
    Tap("DebugCloseButton");
    EXPECT_FALSE(UIViewDebug::IsOpen());
    EXPECT_FALSE(Find("DebugProtected").ActiveSelf());
    Tap("DebugButton");
    EXPECT_TRUE(Shown("DebugProtected"));
    EXPECT_FALSE(Find("DebugPassword").ActiveSelf());
}

TEST_F(DebugToolsTest, TheCheatButtonsMoveTheBalances) {
    Unlock();
    struct Case {
        const char* button;
        int (*balance)();
        // The sign tells the two kinds apart: -1000 means before + 1000, while 0 is taken as the
        // exact balance.
        int expected;  // below 0: the balance before plus -expected
    };
    // Each add comes before its zero, so the zero button starts from a balance that is not 0.
    const Case cases[] = {
        {"DebugAddCoins", &CurrencyManager::Currency, -1000},
        {"DebugZeroCoins", &CurrencyManager::Currency, 0},
        {"DebugAddGems", &CurrencyManager::Gems, -100},
        {"DebugZeroGems", &CurrencyManager::Gems, 0},
        {"DebugAddEnergy", &EnergyManager::Energy, -100},
        {"DebugZeroEnergy", &EnergyManager::Energy, 0},
    };
    // The rows share one game, and the balance is read again before each press, so a row does not
    // rely on the result of the last.
    for (const Case& c : cases) {
        const int before = c.balance();
        Tap(c.button);
        EXPECT_EQ(c.balance(), c.expected < 0 ? before - c.expected : c.expected) << c.button;
    }
    Tap("DebugCloseButton");
    // Reads the file and not the live data, to show that the zeroed balances were written.
    PlayerData saved;
    ASSERT_TRUE(PersistentData::LoadJson(PersistentData::FilePath(), saved));
    EXPECT_EQ(saved.Currency, 0);
    EXPECT_EQ(saved.Gems, 0);
}

TEST_F(DebugToolsTest, TheLocalClockSwitchChangesThePreferenceOncePerOpening) {
    Unlock();
    Preferences& preferences = GetApp().GetPreferences();
    ASSERT_FALSE(preferences.HasKey(NetworkTime::kUseLocalTimePref));
    EXPECT_EQ(LocalTimeLabel(), UIViewDebug::kEnableLocalTime);
    Tap("DebugLocalTime");
    // The first press turns the label to RESTART GAME. This one finds that label and does nothing;
    // a plain toggle would have removed the key again.
    Tap("DebugLocalTime");
    EXPECT_TRUE(preferences.HasKey(NetworkTime::kUseLocalTimePref)) << "the second press sees RESTART GAME";
    EXPECT_EQ(LocalTimeLabel(), UIViewDebug::kRestartGame);

    // The clock still runs as it started, so the next opening offers the switch again, and it undoes.
    Tap("DebugCloseButton");
    Reopen();
    EXPECT_EQ(LocalTimeLabel(), UIViewDebug::kEnableLocalTime);
    // The label offers enabling, yet the key is already set, so this press removes it. The button
    // toggles the preference while the label follows the running clock.
    Tap("DebugLocalTime");
    EXPECT_FALSE(preferences.HasKey(NetworkTime::kUseLocalTimePref));
}

TEST_F(DebugToolsTest, TaskPiecesAreOnePerRequirementWhateverItsCount) {
    TaskController& tasks = TaskController::Instance();
    ASSERT_GT(tasks.TrackedTasks(), 0);
    // A count of 3 would give three pieces if the cheat multiplied by it; one is expected.
    tasks.GetTaskTracking(0)->ItemTracking.front().Req.Count = 3;
    TaskTracking daily;
    // The daily task asks for two pieces of level 4 and must also give a single one.
    daily.ItemTracking.push_back({.Req = {MergeType::ScienceItem, 4, 2}});
    tasks.DailyTaskTracking = daily;

    // The expected pieces in the order they must be stacked: the tracked tasks by index, each with
    // its requirements in order, then the daily task.
    std::vector<std::pair<MergeType, int>> wanted;
    for (int i = 0; i < tasks.TrackedTasks(); ++i)
        for (const TaskItemTracking& item : tasks.GetTaskTracking(i)->ItemTracking)
            wanted.emplace_back(item.Req.RequestedType, item.Req.RequestedLevel);
    wanted.emplace_back(MergeType::ScienceItem, 4);

    RewardController& rewards = RewardController::Instance();
    const std::size_t before = rewards.Rewards.size();
    View().GiveTaskItems();
    // Has to stop the test on a mismatch, because the loop reads that many entries past the old
    // end.
    ASSERT_EQ(rewards.Rewards.size(), before + wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // New rewards are appended, so the first new one sits at the old size.
        const SavePieceData& piece = *rewards.Rewards[before + i];
        EXPECT_EQ(std::pair(piece.Type, piece.Level), wanted[i]) << i;
    }

    // On the event board the side requests are left out.
    SaveManager::SetEventBoard(true);
    const std::size_t eventBefore = rewards.Rewards.size();
    // Nothing at all is added here, although the tracked and daily tasks used above are still in
    // place.
    View().GiveTaskItems();
    EXPECT_EQ(rewards.Rewards.size(), eventBefore);
    SaveManager::SetEventBoard(false);
}

TEST_F(DebugToolsTest, AgingUpOnTheLastLevelDoesNothingAndTheRequestTesterSkipsIt) {
    PlayerData& save = PersistentData::Data();
    // Ages count from 0, so the last one is one below their number.
    const int last = LevelController::GetAllAges() - 1;
    save.CurrentTaskListId = last;
    // Bought upgrades serve as a witness: a real age-up empties this list, so finding {0, 1}
    // afterwards shows that none began.
    save.PurchasedUpgrades = {0, 1};
    Unlock();
    Tap("DebugLevelUp");
    EXPECT_EQ(save.CurrentTaskListId, last);
    EXPECT_EQ(save.PurchasedUpgrades, (std::vector<int>{0, 1}));
    // A successful level-up closes the screen, so its staying open is part of doing nothing.
    EXPECT_TRUE(UIViewDebug::IsOpen());

    // With no card left, the tester would wait for an age-up that never comes.
    BoardTaskView::Instance().ResetList();
    ASSERT_TRUE(BoardTaskView::Instance().TaskUIList.empty());
    // The tester starts from the board, so a trip home would show as a change of scene.
    Scenes().SetScene(GameScenes::Board);
    Run(2);
    View().Tester->RunTaskCheck();
    // Long enough for a wrong trip home to show before the scene is checked.
    Run(3);
    EXPECT_EQ(save.CurrentTaskListId, last);
    EXPECT_EQ(Scenes().CurrentGameScene, GameScenes::Board) << "no trip home for an age-up";
}

TEST_F(DebugToolsTest, AgeUpAndTheRoomListJumpThroughTheLevelUp) {
    PlayerData& save = PersistentData::Data();
    // One upgrade is bought, so the age-up has something to clear.
    save.PurchasedUpgrades = {0};
    Unlock();
    Tap("DebugLevelUp");
    EXPECT_EQ(save.CurrentTaskListId, 1);
    EXPECT_TRUE(save.PurchasedUpgrades.empty());
    EXPECT_FALSE(UIViewDebug::IsOpen());
    // Lets the level-up play before Reopen closes what it leaves on the screen.
    Run(3);

    Reopen();
    ASSERT_TRUE(Shown("DebugRooms"));
    Tap("DebugRooms");
    ASSERT_TRUE(Shown("DebugRoomList"));
    RoomController& rooms = RoomController::Instance();
    auto& buttons = *View().LevelSelect->ButtonParent;
    // The list holds one button per room in room order, so child 4 must carry the id of room 4.
    ASSERT_EQ(static_cast<int>(buttons.GetObject().Children().size()), rooms.RoomCount());
    EXPECT_EQ(buttons.GetObject().Children()[4]->GetComponentInChildren<Text>()->text,
              rooms.GetRoom(4)->Id());
    EXPECT_FALSE(buttons.GetObject().Children()[0]->GetComponentInChildren<Button>()->interactable)
        << "no age-up leads into the first room";
    // The first room's button is disabled, so the tap goes through hit-testing and leaves the
    // level at 1.
    Tap("DebugLevel0");
    EXPECT_EQ(save.CurrentTaskListId, 1);
    // A jump may skip levels: this goes from 1 to 7 in one step and then closes the screen like a
    // normal level-up.
    Tap("DebugLevel7");
    EXPECT_EQ(save.CurrentTaskListId, 7);
    EXPECT_FALSE(UIViewDebug::IsOpen());
    Run(3);

    Reopen();
    // A second showing reuses the buttons. Building them again would double the number of
    // children.
    View().LevelSelect->Show();  // made once
    EXPECT_EQ(static_cast<int>(buttons.GetObject().Children().size()), rooms.RoomCount());
}

TEST_F(DebugToolsTest, TheRequestTesterCompletesEveryOpenCard) {
    Scenes().SetScene(GameScenes::Board);
    Run(2);
    // The ids are copied out first, so the check afterwards does not depend on cards that may be
    // gone by then.
    std::vector<std::string> open;
    for (const Handle<RequestUI>& card : BoardTaskView::Instance().TaskUIList)
        open.push_back(card->_TaskData->Id);
    // With no open card the loop at the end would check nothing and pass.
    ASSERT_FALSE(open.empty());
    View().Tester->RunTaskCheck();
    // The tester works over several frames, so the progress is read after it has had time to go
    // through the cards.
    Run(3);
    for (const std::string& id : open)
        EXPECT_EQ(TaskController::Instance().GetTaskProgress(id), TaskProgress::Complete) << id;
}

TEST_F(DebugToolsTest, TheHandFollowsThePointerAndSqueezesWhilePressing) {
    Unlock();
    Tap("DebugHand");
    ASSERT_TRUE(View().Hand);
    EXPECT_EQ(View().Hand->GetObject().Parent()->Name(), UIViewDebug::kSharedCanvas);
    auto& hand = *View().Hand->GetComponent<RectTransform>();
    const Canvas& canvas = *hand.GetObject().GetComponentInParent<Canvas>();
    // The pointer is given in screen units and the hand is placed in canvas units, so the target
    // is converted before they are compared.
    const glm::vec2 target = canvas.ScreenToCanvas({100, 300});
    GetApp().GetInput().MovePointer({100, 300});
    Run(1);
    // A distance below one unit is accepted, since the hand follows the pointer and need not land
    // on it exactly.
    EXPECT_LT(glm::distance(hand.anchoredPosition, target), 1.0f);

    GetApp().GetInput().Push({PointerEvent::Type::Down, 0, {100, 300}});
    // By now the squeeze must be finished, as the scale is compared with its end value and not
    // with one on the way.
    Run(0.3);
    EXPECT_FLOAT_EQ(hand.GetObject().GetTransform().localScale.x, DebugHandController::kPressedScale);
    GetApp().GetInput().Push({PointerEvent::Type::Up, 0, {100, 300}});
    Run(0.3);
    EXPECT_FLOAT_EQ(hand.GetObject().GetTransform().localScale.x, 1.0f);

    // Toggling again removes the hand, and the view's handle to it then tests as empty.
    View().ToggleDebugHand();
    EXPECT_FALSE(View().Hand);
}

}  // namespace
}  // namespace nest
