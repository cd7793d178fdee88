// The home set's rooms: loading the age's room, camera moves, flashbacks and the seasonal visit.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../home_room_test.h"
#include "engine/core/app.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/scenes/loading_ui.h"
#include "home/character/player_holder.h"
#include "home/flashback/ui_view_flashback.h"
#include "home/rooms/room_controller.h"
#include "home/upgrades/premium_upgrade_data.h"
#include "home/upgrades/upgrade_tag.h"

namespace nest {
namespace {

class HomeSetTest : public testing::HomeRoomTest {
protected:
    Transform& CameraTransform() { return Home().Camera->GetTransform(); }
    bool IrisShown() { return LoadingUI::Instance().Canvas->Enabled(); }
    // Passing true counts switched-off rooms too. The current room is hidden during a flashback,
    // so without it a leftover hidden copy would go unnoticed.
    int RoomCopies() {
        std::vector<RoomSettings*> rooms;
        Home().GetObject().GetComponentsInChildren(rooms, true);
        return static_cast<int>(rooms.size());
    }
    // Compares positions only; where the camera looks is not checked.
    void ExpectCameraAt(const RoomSettings& room) {
        const glm::vec3 at = CameraTransform().Position();
        const glm::vec3 view = room.CameraView->Position();
        EXPECT_NEAR(glm::distance(at, view), 0.0f, 1e-4f);
    }
    /// The look the upgrade shows now: its base look or a style's.
    bool Shown(const UpgradeData& upgrade) {
        if (upgrade.ObjectToShow->ActiveSelf()) return true;
        for (const auto& style : upgrade.PremiumObjects)
            if (style->ObjectToShow->ActiveSelf()) return true;
        return false;
    }
    // Finds the rect's centre in screen pixels and sends a press and a release there through the
    // real input queue, so whatever blocks input also blocks this tap. The two events fall in
    // separate frames, which means a tap moves the clock on by two frames.
    void Tap(const RectTransform& rect) {
        const glm::vec2 at =
            rect.GetObject().GetComponentInParent<Canvas>()->CanvasToScreen(rect.CanvasCenter());
        GetApp().GetInput().Push({PointerEvent::Type::Down, 0, at});
        Frames(1);
        GetApp().GetInput().Push({PointerEvent::Type::Up, 0, at});
        Frames(1);
    }
    /// Ages the player up to level `level` as the age-up does.
    void AgeTo(int level) {
        // The level serves as both task list id and room number. Purchases are stored as indices
        // into the room's upgrades, so they must be cleared before the new room loads or they
        // would count as bought there.
        PersistentData::Data().CurrentTaskListId = level;
        PersistentData::Data().PurchasedUpgrades.clear();
        Scenes().LoadNewRoom();
        Frames(1);
    }
};

TEST_F(HomeSetTest, ShowsTheRoomOfThePlayersAgeAndReplacesItAtTheAgeUp) {
    // This reference is good only until AgeTo below, which replaces the room; nothing reads it
    // afterwards.
    RoomSettings& nursery = *Home().CurrentRoom;
    EXPECT_EQ(nursery.Id, RoomController::Instance().GetRoom(0)->Id());
    ExpectCameraAt(nursery);
    EXPECT_EQ(UpgradeController::Instance().GetCurrentUpgradeCount(),
              static_cast<int>(nursery.Upgrades.size()));
    UpgradeTag* cotTag = nursery.Upgrades[0]->Tag.Get();
    ASSERT_NE(cotTag, nullptr);
    EXPECT_EQ(cotTag->Button->GetObject().Name(), "Tag_" + nursery.Upgrades[0]->GetObject().Name());

    AgeTo(1);
    // Hidden rooms are counted, so a count of one shows that the nursery was removed and not
    // merely switched off.
    EXPECT_EQ(RoomCopies(), 1);
    EXPECT_EQ(Home().CurrentRoom->Id, RoomController::Instance().GetRoom(1)->Id());
    ExpectCameraAt(*Home().CurrentRoom);
    // The controller must follow the new room too, or purchases would go to upgrades of the room
    // that is gone.
    EXPECT_EQ(UpgradeController::Instance().RoomUpgradeList, Home().CurrentRoom->Upgrades);
    EXPECT_NEAR(Home().Camera->fieldOfView, Home().CurrentRoom->FOV, 1e-3f);
}

TEST_F(HomeSetTest, AsksForARoomPastTheLastAge) {
    // One room for each of the life's fifteen ages.
    ExpectError("Room out of range: 15");
    // Rooms are numbered 0 to 14, so 15 is the first number without a room. The result is null
    // together with the logged error announced above.
    EXPECT_EQ(RoomController::Instance().GetRoom(15), nullptr);
    EXPECT_EQ(RoomController::Instance().RoomCount(), 15);
}

TEST_F(HomeSetTest, ACameraMoveEndsOnceAndTurnsTheShortWay) {
    int completed = 0;
    Home().OnCameraMoveCompleted.Add(GetApp().Host(), [&] { ++completed; });
    // A move of zero seconds must still raise the completed event. Three frames are run to show
    // that it is raised once and not again on each later frame.
    Home().MoveCamera({1, 2, 3}, {0, 170, 0}, 0.0f);
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(glm::distance(CameraTransform().Position(), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);

    // From 170 degrees to -170 the short way passes 180, not 0.
    Home().MoveCamera({1, 2, 5}, {0, -170, 0}, 0.5f);
    // Stops halfway through the 0.5 s move. The short way stays within 10 degrees of 180, and a
    // dot product above 0.95 allows about 18; the long way would be facing near 0 by now, with a
    // dot product close to -1.
    Run(0.25);
    const glm::vec3 facing = CameraTransform().Rotation() * glm::vec3(0, 0, -1);
    const glm::vec3 at180 = glm::quat(glm::radians(glm::vec3(0, 180, 0))) * glm::vec3(0, 0, -1);
    EXPECT_GT(glm::dot(facing, at180), 0.95f);
    EXPECT_EQ(completed, 1);
    // Brings the total to 0.55 s, just past the end of the move.
    Run(0.3);
    EXPECT_EQ(completed, 2);
}

TEST_F(HomeSetTest, AFlashbackRebuildsTheEarlierRoomUpgradeByUpgrade) {
    AgeTo(1);
    RoomSettings& current = *Home().CurrentRoom;

    Home().Flashback(0, false);
    ASSERT_TRUE(Home().FlashbackRoom);
    RoomSettings& visited = *Home().FlashbackRoom;
    // The save name can be read only once the visited room exists, and it must be stored before
    // the rebuild reaches the first upgrade, which then shows this style.
    PersistentData::Data().PremiumUpgades = {visited.Upgrades[0]->PremiumObjects[0]->SaveName};
    EXPECT_FALSE(current.GetObject().ActiveSelf());
    EXPECT_TRUE(UIViewFlashback::IsOpen());
    EXPECT_FALSE(UIViewHome::IsOpen());
    EXPECT_TRUE(IrisShown());

    // Taps while the iris runs go nowhere, and a second visit is refused.
    Tap(*UIViewFlashback::Instance()->CloseButton->GetComponent<RectTransform>());
    ExpectCameraAt(visited);
    Home().Flashback(1, false);
    // The refused visit must leave the first one untouched: the same room object, and still two
    // copies in all.
    EXPECT_EQ(Home().FlashbackRoom.Get(), &visited);
    EXPECT_EQ(RoomCopies(), 2);

    // The iris ends at 0.5 s; a 0.25 s pause; then one upgrade every 0.35 s.
    Run(0.5 + 0.25 + 0.05 - 2.0 / 60);
    // About 0.8 s have passed since the visit began; the 2.0 / 60 taken off above is the two
    // frames spent by Tap. The first upgrade appears at 0.75 s and the second is due at 1.10 s, so
    // just one shows. After another 0.35 s the clock is at 1.15 s, ahead of the third at 1.45 s.
    const auto& upgrades = visited.Upgrades;
    EXPECT_TRUE(Shown(*upgrades[0]));
    EXPECT_FALSE(Shown(*upgrades[1]));
    Run(0.35);
    EXPECT_TRUE(Shown(*upgrades[1]));
    EXPECT_FALSE(Shown(*upgrades[2]));
    // Long enough for one more step per upgrade in the room, whatever their number.
    Run(0.35 * static_cast<double>(upgrades.size()));
    for (const auto& upgrade : upgrades) EXPECT_TRUE(Shown(*upgrade)) << upgrade->GetObject().Name();
    EXPECT_FALSE(upgrades[0]->ObjectToShow->ActiveSelf()) << "the chosen style shows, not the base look";
    EXPECT_TRUE(upgrades[0]->PremiumObjects[0]->ObjectToShow->ActiveSelf());
    // By now the upgrade must have settled at its full size.
    EXPECT_NEAR(upgrades[1]->ObjectToShow->GetTransform().localScale.x, 1.0f, 1e-4f);
    EXPECT_TRUE(UIViewFlashback::IsOpen());
}

TEST_F(HomeSetTest, ClosingTheFlashbackMidRebuildReturnsToTheCurrentRoom) {
    AgeTo(1);
    RoomSettings& current = *Home().CurrentRoom;
    Home().Flashback(0, false);
    // At 1.3 s the second upgrade is showing and the third is still to come, so the close lands in
    // the middle of the rebuild.
    Run(1.3);
    Tap(*UIViewFlashback::Instance()->CloseButton->GetComponent<RectTransform>());
    // The view closes with the tap itself, while the rooms change back only as the next second
    // runs.
    EXPECT_FALSE(UIViewFlashback::IsOpen());
    Run(1.0);
    EXPECT_FALSE(Home().FlashbackRoom);
    EXPECT_EQ(RoomCopies(), 1);
    EXPECT_TRUE(current.GetObject().ActiveSelf());
    EXPECT_TRUE(UIViewHome::IsOpen());
    EXPECT_FALSE(IrisShown());
    ExpectCameraAt(current);

    // The way is clear for the next visit.
    Home().Flashback(0, false);
    // A visit is refused while another is under way, so a new room here shows that closing early
    // cleared that state.
    EXPECT_TRUE(Home().FlashbackRoom);
}

TEST_F(HomeSetTest, LeavingTheSeasonalRoomTagsWhatAPurchaseOpenedMeanwhile) {
    RoomSettings& nursery = *Home().CurrentRoom;
    // The cot's purchase sequence would tag what the cot opens; it ends while the seasonal room shows.
    UpgradeController::Instance().PurchaseUpgrade(*nursery.Upgrades[0]);
    Home().SeasonalEvent();
    // The iris closes between 0.3 and 0.6 s after the call, and the two checks stand on either
    // side of that moment.
    Run(0.3);
    EXPECT_FALSE(Home().InEvent) << "only once the iris has closed";
    Run(0.3);
    EXPECT_TRUE(Home().InEvent);
    EXPECT_FALSE(nursery.GetObject().ActiveSelf());
    EXPECT_FALSE(UIViewHome::IsOpen());
    // The close-up stays the character's, not the seasonal room's view.
    Home().SetCameraPosition(false, 0.0f);
    Frames(2);
    EXPECT_NEAR(glm::distance(CameraTransform().Position(), PlayerHolder::Instance().PlayerView->Position()),
                0.0f, 1e-4f);

    Home().ExitSeasonalEventRoom();
    // Leaving clears the flag at once, whereas the nursery and the home view are back only after
    // the run below.
    EXPECT_FALSE(Home().InEvent);
    Run(1.0);
    EXPECT_TRUE(nursery.GetObject().ActiveSelf());
    EXPECT_TRUE(UIViewHome::IsOpen());
    ExpectCameraAt(nursery);
    // These are the upgrades that the cot's purchase opens. They must have visible tags although
    // the purchase sequence ended while the nursery was hidden.
    for (int place : {1, 2}) {
        const UpgradeTag* tag = nursery.Upgrades[place]->Tag.Get();
        EXPECT_TRUE(tag && tag->GetObject().ActiveSelf()) << place;
    }
}

}  // namespace
}  // namespace nest
