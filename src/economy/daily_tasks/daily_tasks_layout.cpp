/*
 * Builds the card from nested rectangles and hands their handles to the DailyTasks component,
 * which later fills, shows and hides them. Two panels overlap on the card, one for the open
 * request and one for the wait, and ShowWaiting shows one at a time. The progress row sits outside
 * both, so its bar and jar are registered as separate parts to hide.
 */
#include "economy/daily_tasks/daily_tasks_layout.h"

#include <string>

#include "economy/daily_tasks/daily_task_group.h"
#include "economy/daily_tasks/daily_tasks.h"
#include "economy/task_cards/board_task_view_layout.h"
#include "economy/task_cards/merge_object_ui.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/countdown_label.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"

namespace nest {

namespace {
constexpr float kPad = 14;
constexpr float kTitleHeight = 56;
constexpr float kTitleFont = 34;
constexpr float kProgressHeight = 40;
constexpr float kProgressWidth = 190;
constexpr float kProgressInset = 4;
constexpr float kJarSize = 56;
// 14 + 56 + 40 + 10 = 120, so the slots begin 10 units below the progress row and, at 156 high,
// end at 276.
constexpr float kSlotsTop = kPad + kTitleHeight + kProgressHeight + 10;
constexpr float kSlotsHeight = 156;
constexpr float kFootHeight = 76;
constexpr float kWaitTextHeight = 150;
}  // namespace

DailyTasks& BuildDailyTasks(RectTransform& row) {
    const Theme& theme = Theme::Get();
    const glm::vec2 size = kTaskCardSize;
    RectTransform& card = AddUiChild(row, "DailyTasks", size);
    auto& group = AddCardFace(card);
    auto& daily = card.GetObject().AddComponent<DailyTasks>();
    daily.cg = Handle<CanvasGroup>(&group);

    RectTransform& title = Pinned(card, "Title", {0.5f, 1}, {0, -kPad}, {size.x - 4 * kPad, kTitleHeight});
    AddLabel(title, Strings::Get("DAILY_TASK_TITLE"), kTitleFont, theme.colors.cocoa);

    // The day's progress, with the jar it leads to at its right.
    RectTransform& progress =
        Pinned(card, "Progress", {0.5f, 1}, {0, -kPad - kTitleHeight}, {size.x - 2 * kPad, kProgressHeight});
    RectTransform& barPlace =
        Pinned(progress, "Bar", {0, 0.5f}, {kProgressInset, 0}, {kProgressWidth, kProgressHeight});
    daily.Fill =
        BuildProgressBar(barPlace, kProgressWidth, 0, "0/" + std::to_string(DailyTaskGroup::kTasksPerDay));
    // The bar's own label doubles as the progress text, so later counts replace the starting
    // "0/5".
    daily.ProgressText = daily.Fill.label;
    daily.ProgressContainer = Handle<Object>(&barPlace.GetObject());
    RectTransform& jar = Pinned(progress, "Jar", {1, 0.5f}, {-kProgressInset, 0}, {kJarSize, kJarSize});
    AddPicture(jar, "pieces/TreasureJar_0", kJarSize);
    daily.RewardContainer = Handle<Object>(&jar.GetObject());

    // The open request: its slot, and the time left for it over the foot.
    RectTransform& active = AddStretchedChild(card, "ActiveTasks");
    RectTransform& slots =
        Pinned(active, "Slots", {0.5f, 1}, {0, -kSlotsTop}, {size.x - 2 * kPad, kSlotsHeight});
    // DailyTasks fills slots up to the smaller of the slot and item counts, so with this single
    // slot only the first tracked item is shown.
    daily.MergeObjectUI.push_back(Handle<MergeObjectUI>(&BuildTaskSlot(slots, 0)));
    RectTransform& foot = Pinned(active, "Foot", {0.5f, 0}, {0, kPad}, {size.x - 2 * kPad, kFootHeight});
    CountdownLabel timer = BuildCountdownLabel(foot, {size.x - 2 * kPad, kFootHeight}, "");
    daily.TimerText = timer.text;
    // The button shares the timer's place and size; CheckCompleted shows or hides it as the
    // request's state changes.
    daily.CompleteButton = BuildCompleteButton(foot, "Complete_daily", {size.x - 2 * kPad, kFootHeight});
    daily.ActiveTasks = Handle<Object>(&active.GetObject());

    // After the day's last request: the wait until the next day's first.
    RectTransform& waiting = AddStretchedChild(card, "WaitingForTasks");
    // The text starts at 14 + 56 = 70, where the progress row also starts; they don't collide
    // because ShowWaiting hides the bar and the jar.
    RectTransform& done =
        Pinned(waiting, "Done", {0.5f, 1}, {0, -kPad - kTitleHeight}, {size.x - 2 * kPad, kWaitTextHeight});
    BuildBodyText(done, Strings::Get("DAILY_TASKS_DONE"), {size.x - 2 * kPad, kWaitTextHeight});
    RectTransform& next = Pinned(waiting, "Next", {0.5f, 0}, {0, kPad}, {size.x - 2 * kPad, kFootHeight});
    CountdownLabel wait = BuildCountdownLabel(next, {size.x - 2 * kPad, kFootHeight}, "");
    daily.WaitingTimerText = wait.text;
    daily.WaitingForTasks = Handle<Object>(&waiting.GetObject());
    // The card starts on its request side; CheckTotalProgress switches the panels if the day is
    // already done.
    waiting.GetObject().SetActive(false);
    return daily;
}

}  // namespace nest
