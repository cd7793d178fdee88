// The floating tags: where they stand over the room, and how they take a tap.
#include <gtest/gtest.h>

#include "../home_room_test.h"
#include "economy/wallets/currency_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/ui_view_message.h"
#include "home/upgrades/upgrade_tag.h"

namespace nest {
namespace {

class UpgradeTagTest : public testing::HomeRoomTest {
protected:
    RectTransform& RectOf(const UpgradeData& upgrade) { return *upgrade.Tag->GetComponent<RectTransform>(); }
    /// The tag's foot (its pivot) in screen pixels.
    glm::vec2 FootOnScreen(const UpgradeData& upgrade) {
        RectTransform& rect = RectOf(upgrade);
        // The foot lies on the edge between corners 0 and 3, at the share given by the pivot; a
        // pivot.x of 0.5 gives the middle. It is then turned from canvas units into pixels, to
        // compare with the camera's result.
        glm::vec2 corners[4];
        rect.CanvasCorners(corners);
        const glm::vec2 foot = glm::mix(corners[0], corners[3], rect.pivot.x);
        return rect.GetObject().GetComponentInParent<Canvas>()->CanvasToScreen(foot);
    }
};

TEST_F(UpgradeTagTest, StandsOverItsPointAndClearOfANeighbourOnTheSamePoint) {
    RoomSettings& room = LoadRoom({{10}, {10}, {10}});
    // With no rotation the camera looks along negative z, so the points set below lie 6 units in
    // front of it and half a unit to either side.
    const glm::vec3 view = Home().CurrentRoom->GetTransform().Position() + glm::vec3(0, 1, -6);
    Home().MoveCamera(view, {0, 0, 0}, 0.0f);
    room.Upgrades[0]->TagPos->SetPosition(view + glm::vec3(-0.5f, 0, -6));
    room.Upgrades[1]->TagPos->SetPosition(view + glm::vec3(0.5f, 0, -6));
    room.Upgrades[2]->TagPos->SetPosition(view + glm::vec3(0.5f, 0, -6));
    // The tags need frames to follow the moved camera and points before they are measured.
    Frames(2);

    const glm::vec3 expected = Home().Camera->WorldToScreen(room.Upgrades[0]->TagPos->Position());
    EXPECT_NEAR(glm::distance(FootOnScreen(*room.Upgrades[0]), glm::vec2(expected)), 0.0f, 1.0f);
    // Two upgrades on one point: the later tag stands above the earlier, both in reach.
    const glm::vec2 lower = RectOf(*room.Upgrades[1]).CanvasCenter();
    const glm::vec2 upper = RectOf(*room.Upgrades[2]).CanvasCenter();
    EXPECT_NEAR(upper.x, lower.x, 0.5f);
    // The centres must be at least one tag height apart, so the two do not overlap and each can be
    // tapped.
    EXPECT_GE(upper.y - lower.y, RectOf(*room.Upgrades[1]).Size().y);
}

TEST_F(UpgradeTagTest, ATagThePlayerCannotPayForAsksForStarsInstead) {
    // The balance of 5 is below the price of 10, and also too low for the room's prices to be
    // raised as it loads.
    CurrencyManager::SetCurrency(5);
    RoomSettings& room = LoadRoom({{10}});
    // Calls the button's handler directly, so this test does not depend on where the tag stands on
    // screen.
    room.Upgrades[0]->Tag->Button->OnClick();
    EXPECT_TRUE(UIViewMessage::IsOpen());
    EXPECT_EQ(UIViewMessage::Instance()->TitleText->text, Strings::Get("STARS_CAPS"));
}

}  // namespace
}  // namespace nest
