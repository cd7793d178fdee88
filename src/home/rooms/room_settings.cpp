/*
 * Finds an upgrade's place in its room and replays the furnishing of the room for a flashback. The
 * screens change at once, then a routine on this component waits for the loading screen, hides the
 * upgrades' objects and sets the upgrades up as bought, one after another.
 */
#include "home/rooms/room_settings.h"

#include <cstddef>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/scenes/loading_ui.h"
#include "home/album/ui_view_album.h"
#include "home/flashback/ui_view_flashback.h"
#include "home/upgrades/upgrade_data.h"

namespace nest {

namespace {
constexpr double kFlashbackPause = 0.25;
constexpr double kFlashbackStep = 0.35;
constexpr float kPopScale = 1.15f;
constexpr float kPopSeconds = 0.15f;

/// The upgrade's look grows from nothing past its size and settles back.
void PopIn(Object& object) {
    Tweens& tweens = App::Current().GetTweens();
    // Read before it is zeroed, because both tweens aim for it: an object authored at 2 grows to
    // 2.3, then returns to 2.
    const glm::vec3 scale = object.GetTransform().localScale;
    object.GetTransform().localScale = glm::vec3(0.0f);
    tweens.Sequence()
        .Append(tweens.Scale(object, scale * kPopScale, kPopSeconds))
        .Append(tweens.Scale(object, scale, kPopSeconds))
        .SetTarget(object);
}
}  // namespace

int RoomSettings::GetPlaceInList(const UpgradeData& data) const {
    for (std::size_t i = 0; i < Upgrades.size(); ++i)
        if (Upgrades[i].Get() == &data) return static_cast<int>(i);
    return -1;
}

void RoomSettings::Flashback() {
    UIViewHome::Close();
    UIViewFlashback::Open();
    StartRoutine(FlashbackRoutine());
}

Routine<> RoomSettings::FlashbackRoutine() {
    co_await LoadingUI::Instance().Show();
    UIViewAlbum::Close();
    for (const Handle<UpgradeData>& upgrade : Upgrades)
        if (upgrade && upgrade->ObjectToShow) upgrade->ObjectToShow->SetActive(false);
    co_await Seconds(kFlashbackPause);
    // A flashback shows the room finished, whatever the saves hold.
    for (std::size_t i = 0; i < Upgrades.size(); ++i) {
        UpgradeData* upgrade = Upgrades[i].Get();
        if (!upgrade) continue;
        // Comes before Setup with no wait between, so the object is already at zero scale if Setup
        // makes it visible.
        if (!upgrade->IgnoreFlashbackAnimate && upgrade->ObjectToShow) PopIn(*upgrade->ObjectToShow);
        upgrade->Setup(true);
        // Empty entries skip this wait too and leave no gap; six upgrades take 6 * 0.35 = 2.1
        // seconds.
        co_await Seconds(kFlashbackStep);
    }
}

}  // namespace nest
