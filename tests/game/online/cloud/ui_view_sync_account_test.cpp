/*
 * Checks the dialog that lets a player pick between the cloud save and the local one. The fixture
 * builds the dialog and the loading spinner in a scene, and Show hands the dialog a callback that
 * starts Choose instead of a real server call. Choose records each answer in the shared Choices
 * and can be told to throw, so the tests read back what the buttons asked for and whether the
 * dialog closed.
 */
#include "online/cloud/ui_view_sync_account.h"
#include "online/cloud/ui_view_sync_account_layout.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app_test.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/framework/ui_view_loading_spinner.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {
namespace {

/// What the dialog asked for, and how the fake choice should end.
struct Choices {
    std::vector<bool> asked;
    bool fail = false;
};

// The answer is recorded before the first suspension, so even a choice that later throws leaves
// its entry. The shared pointer is taken by value, so the coroutine frame keeps the record alive
// across the wait.
Routine<> Choose(bool saveFromCloud, std::shared_ptr<Choices> choices) {
    choices->asked.push_back(saveFromCloud);
    // Staying suspended for a frame keeps the choice running, so a second click can arrive in the
    // middle of it.
    co_await NextFrame();
    EXPECT_TRUE(UIViewLoadingSpinner::IsOpen()) << "the spinner covers the screen while a choice runs";
    if (choices->fail) throw std::runtime_error("the server said no");
}

class UIViewSyncAccountTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Strings::LoadTables(std::filesystem::path(NEST_SOURCE_DATA_DIR) / "text" / "files.json");
        PersistentData::Load();
        LoadScene(5, [](Scene& scene) {
            Object& ui = scene.CreateObject("UI");
            BuildUIViewSyncAccount(ui);
            AddScreenCanvas(ui, "UIViewLoadingSpinner", 90).GetObject().AddComponent<UIViewLoadingSpinner>();
            ui.AddComponent<UIController>();
        });
    }

    UIViewSyncAccount& View() { return *UIViewSyncAccount::Instance(); }
    void Show() {
        UIViewSyncAccount::Show({4, 3, 120, "3/1/2027 9:15:00 AM", false},
                                [choices = choices_](bool fromCloud) { return Choose(fromCloud, choices); });
    }

    std::shared_ptr<Choices> choices_ = std::make_shared<Choices>();
};

TEST_F(UIViewSyncAccountTest, ItShowsBothGamesSideBySide) {
    PlayerData& local = PersistentData::Data();
    local.CurrentTaskListId = 1;
    local.PurchasedUpgrades = {0, 1, 2, 3, 4, 5, 6};
    local.Gems = 10;
    local.Timestamp = "last Tuesday";
    Show();
    EXPECT_TRUE(UIViewSyncAccount::IsOpen());
    // The level shown is one above the stored task list: 4 gives 5 here, and 1 gives 2 for the
    // local game. The time of day is dropped from the date, and a timestamp that is no date reads
    // UNKNOWN.
    EXPECT_EQ(View()._cloudGameText->text, "Level: 5\nUpgrades: 3\nGems: 120\nLast Update: 3/1/2027");
    EXPECT_EQ(View()._localGameText->text, "Level: 2\nUpgrades: 7\nGems: 10\nLast Update: UNKNOWN");
}

TEST_F(UIViewSyncAccountTest, AChoiceRunsUnderTheSpinnerAndClosesTheDialogUnlessItFails) {
    Show();
    choices_->fail = true;
    View()._loadGameButton->OnClick();
    View()._keepCurrentButton->OnClick();  // ignored while the first runs
    // Three frames outlast the one-frame wait in Choose and leave time for the failure to be
    // handled.
    Frames(3);
    EXPECT_EQ(choices_->asked, std::vector<bool>{true});
    EXPECT_TRUE(UIViewSyncAccount::IsOpen()) << "a failed choice can be tried again";
    EXPECT_FALSE(UIViewLoadingSpinner::IsOpen());

    choices_->fail = false;
    View()._keepCurrentButton->OnClick();
    Frames(3);
    EXPECT_EQ(choices_->asked, (std::vector<bool>{true, false}));
    EXPECT_FALSE(UIViewSyncAccount::IsOpen());
    EXPECT_FALSE(UIViewLoadingSpinner::IsOpen());
}

}  // namespace
}  // namespace nest
