/*
 * Plays the banner of one finished mission on two parallel tracks. A tween sequence drops the bar,
 * holds it and lifts it away, while a routine waits on its own clock and then pays the owed coins.
 * The delays of both tracks count from the call to Show, so changing one means checking it against
 * the others.
 */
#include "economy/daily_missions/mission_complete_ui.h"

#include "economy/daily_missions/banner_slide.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace nest {

namespace {
constexpr int kIconPixels = 256;

// Starts the object at zero scale at once, so it stays unseen until its delay has passed; z stays
// 1.
void PopIn(const Handle<RectTransform>& rect, float delay) {
    if (!rect) return;
    Handle<Object> target(&rect->GetObject());
    target->GetTransform().localScale = glm::vec3(0, 0, 1);
    App::Current()
        .GetTweens()
        .Scale(target, glm::vec3(1), MissionCompleteUI::kPopSeconds)
        .SetDelay(delay)
        .SetEase(Ease::OutBack);
}
}  // namespace

void MissionCompleteUI::Show(const std::string& title, const std::string& icon, int owedCoins) {
    if (_missionText) _missionText->text = title;
    if (_missionIcon && !icon.empty())
        _missionIcon->SetSprite(App::Current().GetAssets().GetSprite(icon, kIconPixels));
    PopIn(_check, kCheckDelay);
    PopIn(_coinIcon, kCoinDelay);
    if (_complete) {
        SequenceRef slide = App::Current().GetTweens().Sequence();
        // The drop runs from 0.5 to 1.0 seconds, the bar then rests for 1.0, and the rise runs
        // from 2.0 to 2.5. The rest is a difference of constants, so kRiseDelay must not be less
        // than kDropDelay plus kSlideSeconds.
        slide.AppendInterval(kDropDelay);
        slide.Append(SlideBanner(*_complete, kShownHeight, kSlideSeconds));
        // The rise starts `kRiseDelay` after showing, so one banner is gone before the next drops.
        slide.AppendInterval(kRiseDelay - kDropDelay - kSlideSeconds);
        slide.Append(SlideBanner(*_complete, kHiddenHeight, kSlideSeconds));
        Handle<CanvasGroup> shown = _shown;
        if (shown) shown->alpha = 1;
        slide.AppendCallback([shown] {
            if (shown) shown->alpha = 0;
        });
        slide.SetTarget(*this);
    }
    StartRoutine(PayLater(Handle<MissionCompleteUI>(this), owedCoins));
}

Routine<> MissionCompleteUI::PayLater(Handle<MissionCompleteUI> self, int owedCoins) {
    // At 1.5 seconds the bar is down, and the coin picture, popping from 1.25 for 0.25, has just
    // reached full size.
    co_await Seconds(kPaySeconds);
    // Paid before the banner is looked at: the grant does not depend on the picture, while the
    // coin flight needs a start point and is skipped without one.
    OwedRewards::Pay(owedCoins);
    if (self && self->_rewardIcon)
        UIViewTop::ExplodeCurrency(glm::vec3(self->_rewardIcon->CanvasCenter(), 0), kCoins, MergeType::Coins,
                                   kCoinFlightSeconds);
}

}  // namespace nest
