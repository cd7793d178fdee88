#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace nest {

class CanvasGroup;
class Image;
class RectTransform;
class Text;

/// The banner that drops in when a daily mission is done and pays its coins.
class MissionCompleteUI : public Component {
public:
    static constexpr int kCoins = 5;
    static constexpr float kShownHeight = -200;
    static constexpr float kHiddenHeight = 200;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kDropDelay = 0.5f;
    static constexpr float kRiseDelay = 2.0f;
    static constexpr float kCheckDelay = 0.75f;
    static constexpr float kCoinDelay = 1.25f;
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kPaySeconds = 1.5f;
    static constexpr float kCoinFlightSeconds = 0.2f;

    Handle<Text> _missionText;
    Handle<Image> _missionIcon;
    /// Where the coins start.
    Handle<RectTransform> _rewardIcon;
    Handle<RectTransform> _complete;
    /// Shows the banner only while it is out: parked above the screen, its shadow would peek in.
    Handle<CanvasGroup> _shown;
    Handle<RectTransform> _check;
    Handle<RectTransform> _coinIcon;

    /// Shows the banner; `owedCoins` is the owed grant of the mission's coins, paid as they fly.
    void Show(const std::string& title, const std::string& icon, int owedCoins);

private:
    static Routine<> PayLater(Handle<MissionCompleteUI> self, int owedCoins);
};

}  // namespace nest
