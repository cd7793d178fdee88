// Change-decor mode: the long press that opens it, the finger hint, the tags over styled upgrades and
// restyling the room of the home or of a flashback.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../home_room_test.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/save_manager.h"
#include "home/decor/change_decor_button.h"
#include "home/decor/change_tag.h"
#include "home/decor/premium_option_ui.h"
#include "home/decor/ui_view_change_decor.h"
#include "home/flashback/ui_view_flashback.h"
#include "home/upgrades/premium_upgrade_data.h"
#include "services/haptics/local_haptics.h"
#include "services/services.h"

namespace nest {
namespace {

using Selected = PremiumOptionUI::PremiumSelected;

// Plays the mode with real pointer events where the touch matters and with direct calls to buttons
// and the panel elsewhere. A hold on a ChangeDecorButton opens UIViewChangeDecor over the current
// room, a tag there opens the style panel for its upgrade, and confirming a style brings the
// controls back. Hold tests advance in frames of exactly one hold step, so thresholds can be
// checked to the step, while hints, tags and camera moves are checked in seconds. Rooms come from
// the game or, where exact combinations are needed, from MakeRoom and AddStyles.
class ChangeDecorTest : public testing::HomeRoomTest {
protected:
    // Frames of this length make one frame equal one step of the hold; any other length would
    // shift the step counts the tests rely on.
    static constexpr float kStep = ChangeDecorButton::kStep;

    // Passing true includes inactive objects, so the button is found even while the home screen is
    // closed.
    ChangeDecorButton& HomeButton() {
        return *UIViewHome::Instance()->GetObject().GetComponentInChildren<ChangeDecorButton>(true);
    }
    ChangeDecorButton& FlashbackButton() {
        return *UIViewFlashback::Instance()->GetObject().GetComponentInChildren<ChangeDecorButton>(true);
    }
    UIViewChangeDecor& Mode() { return *UIViewChangeDecor::Instance(); }
    // The cast is to a reference, so it throws if the service is not a LocalHaptics, instead of
    // giving a null to check.
    LocalHaptics& Motor() { return dynamic_cast<LocalHaptics&>(GetServices().GetHaptics()); }

    // Takes the centre of the control's rectangle in canvas units and lets its own canvas turn it
    // into a screen point. The component needs a RectTransform and a Canvas above it, as both are
    // dereferenced unchecked.
    glm::vec2 ScreenPoint(const Component& on) {
        const auto& rect = *on.GetObject().GetComponent<RectTransform>();
        return on.GetObject().GetComponentInParent<Canvas>()->CanvasToScreen(rect.CanvasCenter());
    }
    /// Puts the finger down on `on`; the hold's steps follow, one a frame of `kStep`.
    void Press(const Component& on) {
        // The frame that delivers the press is not one of the counted steps: those begin with the
        // next Steps call.
        GetApp().GetInput().Push({PointerEvent::Type::Down, 0, ScreenPoint(on)});
        Frames(1, kStep);
    }
    void Release(const Component& on) {
        GetApp().GetInput().Push({PointerEvent::Type::Up, 0, ScreenPoint(on)});
        Frames(1, kStep);
    }
    void Steps(int count) { Frames(count, kStep); }
    // Down and up arrive in separate frames, so the control sees a press before its release.
    void Tap(const Component& on) {
        Press(on);
        Release(on);
    }
    /// Opens the mode as a player does: a second and a bit on the button.
    void LongPress(const Component& on) {
        Press(on);
        // 40 steps leave the timer just short of its delay; the 41st opens the mode, and only then
        // is the finger lifted.
        Steps(41);
        Release(on);
    }

    // Clears the purchases before the room loads, so the new room starts with nothing bought. The
    // room is replaced, so places and references taken from the earlier one no longer apply.
    void AgeTo(int level) {
        PersistentData::Data().CurrentTaskListId = level;
        PersistentData::Data().PurchasedUpgrades.clear();
        Scenes().LoadNewRoom();
        Frames(1);
    }
    /// The places of a room's upgrades that have styles.
    static std::vector<int> Styled(const RoomSettings& room) {
        std::vector<int> places;
        for (std::size_t i = 0; i < room.Upgrades.size(); ++i)
            if (!room.Upgrades[i]->PremiumObjects.empty()) places.push_back(static_cast<int>(i));
        return places;
    }
    /// The places of the upgrades that carry a tag now shown in the mode.
    static std::vector<int> Tagged(const RoomSettings& room) {
        std::vector<int> places;
        for (std::size_t i = 0; i < room.Upgrades.size(); ++i) {
            // An upgrade may have no tag, so the handle is checked first. The tag counts only if
            // its parents are active too, which leaves out tags in a hidden container.
            const ChangeTag* tag = room.Upgrades[i]->ChangeTag.Get();
            if (tag && tag->GetObject().ActiveInHierarchy()) places.push_back(static_cast<int>(i));
        }
        return places;
    }
    // Reads the finger's own flag, whether or not the screen around it is open.
    static bool FingerShown(const ChangeDecorButton& button) { return button.Finger->ActiveSelf(); }

    /// Adds a video and a gem style, each with its own look, to an upgrade of a room made in code.
    static void AddStyles(UpgradeData& upgrade) {
        // The video style is added first, so PremiumObjects[0] is the video and [1] the gems;
        // tests depend on that order. The save name is the object's name plus the kind, such as
        // Upgrade0Video.
        for (PurchaseType type : {PurchaseType::Rv, PurchaseType::Currency}) {
            const std::string key =
                upgrade.GetObject().Name() + (type == PurchaseType::Rv ? "Video" : "Gems");
            Object& object = upgrade.GetObject().CreateChild(key);
            auto& style = object.AddComponent<PremiumUpgradeData>();
            style.SaveName = key;
            style.Type = type;
            style.Cost.Gems = 20;
            Object& look = object.CreateChild("Look");
            // The look starts hidden, so finding it active later shows that the style was applied.
            look.SetActive(false);
            style.ObjectToShow = look;
            upgrade.PremiumObjects.push_back(style);
        }
    }
};

TEST_F(ChangeDecorTest, AHoldOpensTheModeAtTheFortyFirstStepWithTheBarFromTheEighth) {
    PersistentData::Data().Vibrate = false;  // the hold's vibrations do not ask the setting
    const int before = Motor().PlayCount();
    ChangeDecorButton& button = HomeButton();
    Press(button);
    EXPECT_TRUE(button.Down);
    Steps(7);
    EXPECT_FALSE(button.FillBar->ActiveSelf());
    // One vibration comes every sixth step: 7 steps give one, and the 40 reached below give 40 / 6
    // = 6.
    EXPECT_EQ(Motor().PlayCount() - before, 1);
    Steps(1);
    EXPECT_TRUE(button.FillBar->ActiveSelf());
    // Eight steps of 0.025 s make 0.2 s, a fifth of the one-second hold.
    EXPECT_NEAR(button.Fill->fillAmount, 0.2f, 1e-5f);
    // The bar is drawn at the finger.
    const auto& bar = *button.FillBar->GetComponent<RectTransform>();
    EXPECT_LT(
        glm::distance(bar.CanvasCenter(), button.GetObject().GetComponent<RectTransform>()->CanvasCenter()),
        1.0f);

    // Forty steps of 0.025 stay just below a second.
    Steps(32);
    EXPECT_FALSE(UIViewChangeDecor::IsOpen());
    // 40 times 0.025 is 1 on paper, but added up step by step it falls a hair short of the delay,
    // which is why opening takes one step more.
    EXPECT_LT(button.Timer, button.Delay);
    EXPECT_EQ(Motor().PlayCount() - before, 6) << "a soft vibration every sixth step";
    EXPECT_EQ(Motor().LastPattern(), HapticPattern::SoftImpact);
    Steps(1);
    EXPECT_TRUE(UIViewChangeDecor::IsOpen());
    EXPECT_TRUE(button.Shown);
    EXPECT_FALSE(button.FillBar->ActiveSelf());
    EXPECT_EQ(button.Fill->fillAmount, 0.0f);
    EXPECT_FALSE(UIViewHome::IsOpen());

    Release(button);
    EXPECT_FALSE(button.Down);
    EXPECT_EQ(button.Timer, 0.0f);
    // Ten more steps after the release would bring at least one further vibration if the hold were
    // still running.
    Steps(10);
    EXPECT_EQ(Motor().PlayCount() - before, 6);
}

TEST_F(ChangeDecorTest, ReleasingEarlyOpensNothingAndTheNextHoldStartsAfresh) {
    ChangeDecorButton& button = HomeButton();
    Press(button);
    Steps(20);
    EXPECT_TRUE(button.FillBar->ActiveSelf());
    Release(button);
    EXPECT_FALSE(button.FillBar->ActiveSelf());
    EXPECT_EQ(button.Fill->fillAmount, 0.0f);
    EXPECT_FALSE(button.ShowRunning);
    // 60 steps are 1.5 s, well past the delay, so a hold that went on after the release would have
    // opened the mode.
    Steps(60);
    EXPECT_FALSE(UIViewChangeDecor::IsOpen());

    Press(button);
    Steps(40);
    EXPECT_FALSE(UIViewChangeDecor::IsOpen()) << "the earlier half second does not count";
    Steps(1);
    EXPECT_TRUE(UIViewChangeDecor::IsOpen());
    Release(button);

    // In the seasonal room the press does nothing at all.
    UIViewChangeDecor::Close();
    // Set only after the mode is closed, so that the press below lands on the home button and is
    // turned away by this flag alone.
    Home().InEvent = true;
    Press(button);
    Steps(60);
    EXPECT_FALSE(button.Down);
    EXPECT_FALSE(button.FillBar->ActiveSelf());
    EXPECT_FALSE(UIViewChangeDecor::IsOpen());
    Release(button);
}

TEST_F(ChangeDecorTest, TheHomeHintWaitsForAgeOneAndABoughtStyledUpgrade) {
    ChangeDecorButton& button = HomeButton();
    const std::vector<int> nursery = Styled(*Home().CurrentRoom);
    ASSERT_FALSE(nursery.empty());
    SaveManager::AddUpgradeSave(nursery[0], false);
    // Six seconds is more than twice the roughly 2.5 s the hint takes to appear further down, so
    // its absence here is no matter of timing.
    Run(6);
    EXPECT_FALSE(FingerShown(button)) << "a player below age 1 never sees it";

    AgeTo(1);
    Run(6);
    EXPECT_FALSE(FingerShown(button)) << "nothing to restyle yet";
    // Looked up again because AgeTo loaded another room; the nursery's places do not carry over.
    const std::vector<int> styled = Styled(*Home().CurrentRoom);
    ASSERT_FALSE(styled.empty());
    Upgrades().PurchaseUpgrade(*Home().CurrentRoom->Upgrades[static_cast<std::size_t>(styled[0])]);
    // The two waits bracket the delay: no finger at 2.45 s, a finger by 2.55 s.
    Run(2.45);
    EXPECT_FALSE(FingerShown(button));
    Run(0.1);
    EXPECT_TRUE(FingerShown(button));
    EXPECT_TRUE(button.Circle->ActiveSelf());
    Run(1.5);
    EXPECT_NEAR(button.Circle->GetTransform().localScale.x, 1.0f, 0.05f);
    EXPECT_TRUE(button.Shown);

    // A touch anywhere ends it, and it does not come back in this run of the game.
    GetApp().GetInput().Push({PointerEvent::Type::Down, 0, {5, 5}});
    Frames(1);
    EXPECT_FALSE(FingerShown(button));
    EXPECT_FALSE(button.Circle->ActiveSelf());
    // Cancel takes the finger off the screen without completing a tap, so the wait that follows
    // runs with no touch held.
    GetApp().GetInput().Push({PointerEvent::Type::Cancel, 0, {5, 5}});
    Run(8);
    EXPECT_FALSE(FingerShown(button));
}

TEST_F(ChangeDecorTest, TheFlashbackHintNeedsNoPurchase) {
    AgeTo(1);
    // AgeTo has emptied the purchases, so the hint that follows cannot come from a bought upgrade.
    Home().Flashback(0, false);
    ChangeDecorButton& button = FlashbackButton();
    Run(2.45);
    EXPECT_FALSE(FingerShown(button));
    Run(0.1);
    EXPECT_TRUE(FingerShown(button));
    EXPECT_FALSE(FingerShown(HomeButton())) << "the home screen is closed";
}

TEST_F(ChangeDecorTest, OnTheHomeOnlyBoughtStyledUpgradesGetTagsAndAChoiceComesBackAfterThePanel) {
    // 0 styled and bought; 1 styled, not bought; 2 plain and bought.
    RoomSettings& room = MakeRoom({{}, {}, {}});
    AddStyles(*room.Upgrades[0]);
    AddStyles(*room.Upgrades[1]);
    Object& zoom = room.Upgrades[0]->GetObject().CreateChild("Zoom");
    zoom.GetTransform().localPosition = {0, 1, 2};
    // The zoom point and the room's camera view lie far apart, so the position checks can tell a
    // camera at the upgrade from one back at the room.
    room.Upgrades[0]->ZoomCameraPosition = zoom.GetTransform();
    Object& view = room.GetObject().CreateChild("CameraView");
    view.GetTransform().localPosition = {6, 5, 6};
    room.CameraView = view.GetTransform();
    SaveManager::AddUpgradeSave(0, false);
    SaveManager::AddUpgradeSave(2, false);
    // Runs after the styles, camera points and saved purchases are in place, so the upgrades are
    // set up with all of them.
    Upgrades().Setup();
    Frames(1);

    LongPress(HomeButton());
    ASSERT_TRUE(UIViewChangeDecor::IsOpen());
    EXPECT_TRUE(Mode().isHome);
    // Upgrade 1 has styles but is not bought, and upgrade 2 is bought but has no styles, so each
    // condition is tested by itself.
    EXPECT_EQ(Tagged(room), std::vector<int>{0});
    ChangeTag& tag = *room.Upgrades[0]->ChangeTag;
    EXPECT_EQ(tag.Button->GetObject().Name(), "ChangeTag_Upgrade0");
    Run(0.7);
    EXPECT_NEAR(tag.GetTransform().localScale.x, 1.0f, 1e-4f);

    // The tags button hides and shows them, with its two looks.
    Tap(*Mode().TagsButton);
    // Hiding takes effect within the tap, by scale alone, whereas showing again grows the tag over
    // time, hence the 0.7 s wait before its full size is checked.
    EXPECT_EQ(tag.GetTransform().localScale.x, 0.0f);
    EXPECT_TRUE(Mode().HiddenIcon->ActiveSelf());
    EXPECT_FALSE(Mode().ShownIcon->ActiveSelf());
    Tap(*Mode().TagsButton);
    Run(0.7);
    EXPECT_NEAR(tag.GetTransform().localScale.x, 1.0f, 1e-4f);
    EXPECT_TRUE(Mode().ShownIcon->ActiveSelf());

    // A tag zooms to its upgrade and opens the style panel; the screen's own controls step aside.
    tag.Button->OnClick();
    PremiumOptionUI& panel = *Mode().PremiumOptionUI;
    ASSERT_TRUE(panel.GetObject().ActiveSelf());
    // The panel must point at the very upgrade whose tag was tapped, not at a copy or at the first
    // one in a list.
    EXPECT_EQ(panel.DefaultData.Get(), room.Upgrades[0].Get());
    EXPECT_EQ(panel.GemData->Type, PurchaseType::Currency);
    EXPECT_FALSE(Mode().CloseButton->GetObject().ActiveSelf());
    EXPECT_FALSE(Mode().ChangeTags->ActiveSelf());
    Run(0.6);
    const Transform& eye = Home().Camera->GetTransform();
    EXPECT_LT(glm::distance(eye.Position(), zoom.GetTransform().Position()), 1e-3f);

    // Enters the video style as already bought, under the name AddStyles gave it, before it is
    // selected and confirmed.
    PersistentData::Data().PurchasedPremium.push_back("Upgrade0Video");
    panel.Select(Selected::RvOption);
    panel.Confirm();
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
    // The controls stay away for about 1.5 s after the choice: still hidden at 1.45 s, back by
    // 1.55 s. The camera then gets 0.6 s to return to the room's view.
    Run(1.45);
    EXPECT_FALSE(Mode().TagsButton->GetObject().ActiveSelf());
    Run(0.1);
    EXPECT_TRUE(Mode().TagsButton->GetObject().ActiveSelf());
    EXPECT_TRUE(Mode().CloseButton->GetObject().ActiveSelf());
    EXPECT_TRUE(Mode().ChangeTags->ActiveSelf());
    Run(0.6);
    EXPECT_LT(glm::distance(eye.Position(), view.GetTransform().Position()), 1e-3f);

    Tap(*Mode().CloseButton);
    EXPECT_FALSE(UIViewChangeDecor::IsOpen());
    EXPECT_TRUE(UIViewHome::IsOpen());
    EXPECT_FALSE(tag.GetObject().ActiveSelf());
    // The chosen look has to stay after the mode is closed, not just while the panel previews it.
    EXPECT_TRUE(room.Upgrades[0]->PremiumObjects[0]->ObjectToShow->ActiveSelf());
}

TEST_F(ChangeDecorTest, OverAFlashbackEveryStyledUpgradeIsTaggedAndAChoiceIsKeptForLaterVisits) {
    AgeTo(1);
    Home().Flashback(0, false);
    Run(6);
    RoomSettings& visited = *Home().FlashbackRoom;
    LongPress(FlashbackButton());
    ASSERT_TRUE(UIViewChangeDecor::IsOpen());
    EXPECT_FALSE(Mode().isHome);
    // Unlike the home screen, which closes when the mode opens, the flashback screen stays open
    // beneath it and only its close button is hidden.
    EXPECT_TRUE(UIViewFlashback::IsOpen());
    EXPECT_FALSE(UIViewFlashback::Instance()->CloseButton->GetObject().ActiveSelf());
    // Nothing of the earlier room is bought now; the flashback shows it finished all the same.
    EXPECT_EQ(Tagged(visited), Styled(visited));

    const auto place = static_cast<std::size_t>(Styled(visited)[0]);
    UpgradeData& upgrade = *visited.Upgrades[place];
    // The name is copied, and the place is kept as a number, because the upgrade itself does not
    // outlive the restart below while both are needed after it.
    const std::string key = upgrade.PremiumObjects[0]->SaveName;
    Run(0.7);
    Tap(*upgrade.ChangeTag->Button);
    PremiumOptionUI& panel = *Mode().PremiumOptionUI;
    ASSERT_TRUE(panel.GetObject().ActiveSelf());
    // The room comes from the game, so the kind of its first style is read rather than assumed,
    // and the matching option is selected.
    const Selected option =
        upgrade.PremiumObjects[0]->Type == PurchaseType::Rv ? Selected::RvOption : Selected::GemOption;
    PersistentData::Data().PurchasedPremium.push_back(key);
    panel.Select(option);
    panel.Confirm();

    // Quitting before the tags come back keeps the choice: the panel wrote it.
    RestartGame();
    // The chosen style's name has to be in the data loaded after the restart, which shows that it
    // was saved and not merely held in memory.
    EXPECT_NE(std::find(PersistentData::Data().PremiumUpgades.begin(),
                        PersistentData::Data().PremiumUpgades.end(), key),
              PersistentData::Data().PremiumUpgades.end());
    Home().Flashback(0, false);
    Run(6);
    const UpgradeData& again = *Home().FlashbackRoom->Upgrades[place];
    // The style replaces the upgrade's default look, so one must be hidden and the other shown;
    // both visible would mean the choice was only added on top.
    EXPECT_FALSE(again.ObjectToShow->ActiveSelf());
    EXPECT_TRUE(again.PremiumObjects[0]->ObjectToShow->ActiveSelf());
}

}  // namespace
}  // namespace nest
