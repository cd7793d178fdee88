// Vibrations through the one controller: the player's switch and the window after each vibration.
#include <gtest/gtest.h>

#include "app_test.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "services/haptics/local_haptics.h"
#include "services/services.h"

namespace nest {
namespace {

// Fixture on the running test app. The save is loaded after the app is set up and before any
// request, because the controller obeys its Vibrate switch.
class HapticControllerTest : public testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        PersistentData::Load();
    }
    // The reference cast throws if the services hand out another haptics implementation, so a
    // wrong setup fails here and not in a count.
    LocalHaptics& Motor() { return dynamic_cast<LocalHaptics&>(GetServices().GetHaptics()); }
};

TEST_F(HapticControllerTest, EachTypePlaysItsKind) {
    struct Case {
        HapticType type;
        HapticPattern pattern;
    };
    const Case cases[] = {
        {HapticType::Light, HapticPattern::LightImpact},   {HapticType::Medium, HapticPattern::MediumImpact},
        {HapticType::Heavy, HapticPattern::HeavyImpact},   {HapticType::Rigid, HapticPattern::RigidImpact},
        {HapticType::Soft, HapticPattern::SoftImpact},     {HapticType::Failure, HapticPattern::Failure},
        {HapticType::Success, HapticPattern::Success},     {HapticType::Warning, HapticPattern::Warning},
        {HapticType::Selection, HapticPattern::Selection},
    };
    for (const Case& c : cases) {
        HapticController::Haptic(c.type);
        EXPECT_EQ(Motor().LastPattern(), c.pattern) << static_cast<int>(c.type);
        // Steps past the default window. Without it the next row's request would be dropped and
        // LastPattern would still show the previous row.
        Frames(1, 0.11);
    }
    EXPECT_EQ(Motor().PlayCount(), 9);
}

TEST_F(HapticControllerTest, ARequestInsideTheWindowIsDroppedEvenWhenItInterrupts) {
    HapticController::Haptic(HapticType::Light);
    Frames(1, 0.05);
    // Only 0.05 s into the first window, so Heavy is not played although its interrupt flag is
    // set.
    HapticController::Haptic(HapticType::Heavy, 0.2f, true);
    EXPECT_EQ(Motor().PlayCount(), 1);
    EXPECT_EQ(Motor().StopCount(), 1);  // it stopped the running vibration all the same
    EXPECT_EQ(Motor().LastPattern(), HapticPattern::LightImpact);
    // Now 0.11 s have passed since Light. The dropped Heavy asked for 0.2 s, so an open window
    // here would mean that it had restarted the timer.
    Frames(1, 0.06);
    EXPECT_FALSE(HapticController::IsWaiting());
    HapticController::Haptic(HapticType::Soft, 0.2f, true);
    EXPECT_EQ(Motor().PlayCount(), 2);
    // 0.15 s is still inside the 0.2 s that Soft asked for; the 0.06 s further down bring it to
    // 0.21 s and let Success through.
    Frames(1, 0.15);
    HapticController::Haptic(HapticType::Success);
    EXPECT_EQ(Motor().PlayCount(), 2);  // 0.2 s window of the merge
    Frames(1, 0.06);
    HapticController::Haptic(HapticType::Success);
    EXPECT_EQ(Motor().LastPattern(), HapticPattern::Success);
}

TEST_F(HapticControllerTest, AnUnknownTypeVibratesNothingButOpensTheWindow) {
    // The value 3 matches none of the types in the table above. The window opens all the same, so
    // the Light right after it is swallowed.
    HapticController::Haptic(static_cast<HapticType>(3));
    EXPECT_EQ(Motor().PlayCount(), 0);
    EXPECT_TRUE(HapticController::IsWaiting());
    HapticController::Haptic(HapticType::Light);
    EXPECT_EQ(Motor().PlayCount(), 0);
}

TEST_F(HapticControllerTest, VibrationOffNeitherVibratesNorStops) {
    PersistentData::Data().Vibrate = false;
    // The switch is tested before anything else, so even an interrupting request leaves the motor
    // and the window untouched.
    HapticController::Haptic(HapticType::Heavy, 0.1f, true);
    EXPECT_EQ(Motor().PlayCount(), 0);
    EXPECT_EQ(Motor().StopCount(), 0);
    EXPECT_FALSE(HapticController::IsWaiting());
}

TEST_F(HapticControllerTest, TheWindowRunsOnGameTime) {
    HapticController::Haptic(HapticType::Light);
    GetApp().SetFocus(false);
    // A full second passes without focus and the window stays open. After focus returns, a single
    // frame of 0.2 s closes it.
    Frames(10, 0.1);
    EXPECT_TRUE(HapticController::IsWaiting());
    GetApp().SetFocus(true);
    Frames(1, 0.2);
    EXPECT_FALSE(HapticController::IsWaiting());
}

}  // namespace
}  // namespace nest
