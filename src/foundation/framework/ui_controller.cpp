#include "foundation/framework/ui_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/framework/ui_view.h"

namespace nest {

void UIController::Awake() {
    GetObject().GetComponentsInChildren<IUIView>(_UIPanels, true);
    for (IUIView* view : _UIPanels) view->Init(*this);
}

bool UIController::IsPointerOverUIObject() {
    return App::Current().GetEventSystem().IsPointerOverUI();
}

float UIController::GetPosOfContent(ScrollView& scroll, const RectTransform& rectToScrollTo) {
    const float h = scroll.viewport ? scroll.viewport->Size().y : 0.0f;
    const float a = -h / 2.0f;
    // The item's position inside the content, 0 at the top and negative downwards.
    const RectTransform& content = *scroll.content;
    const glm::vec4 item = rectToScrollTo.LocalRect();
    const glm::vec4 box = content.PivotRect();
    const float y = (item.y + item.w) / 2.0f - box.w;
    if (y > a) return 1.0f;
    const float c = content.Size().y;
    if (y < -c - a) {
        scroll.SetVerticalNormalizedPosition(0.0f);
        return 0.0f;
    }
    const float t = std::clamp((y - a) / ((-c - a) - a), 0.0f, 1.0f);
    return 1.0f - t;
}

std::string UIController::FormatTime(float timeLeft) {
    // A span in whole milliseconds; a past (or unreadable) time shows as none left, and the top is
    // far beyond any timer of the game.
    constexpr double kMaxMilliseconds = 1e15;
    const double ms =
        std::isnan(timeLeft) ? 0.0 : std::clamp(std::round(timeLeft * 1000.0), 0.0, kMaxMilliseconds);
    const auto total = static_cast<std::int64_t>(ms);
    const std::int64_t totalSeconds = total / 1000;
    const std::int64_t days = totalSeconds / 86400;
    const std::int64_t hours = totalSeconds / 3600 % 24;
    const std::int64_t minutes = totalSeconds / 60 % 60;
    const std::int64_t seconds = totalSeconds % 60;
    const double totalHours = ms / 3'600'000.0;
    if (totalHours > 24) return hours > 0 ? fmt::format("{}d {}h", days, hours) : fmt::format("{}d", days);
    if (totalHours >= 1) {
        // Whole hours up to 24, so that exactly a day reads 24h.
        const std::int64_t wholeHours = totalSeconds / 3600;
        return minutes > 0 ? fmt::format("{}h {}m", wholeHours, minutes) : fmt::format("{}h", wholeHours);
    }
    if (minutes <= 0) return fmt::format("{}s ", seconds);
    return seconds > 0 ? fmt::format("{}m {}s", minutes, seconds) : fmt::format("{}m", minutes);
}

}  // namespace nest
