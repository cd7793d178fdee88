/*
 * Runs the album window and its tabs. Each tab change goes through `OpenTab`, which closes every
 * page, opens the chosen one and logs the view. Memories is built here from pooled entries, while
 * the daydream, collection and vacation pages are views of their own. Locks are worked out from
 * the saves and the player's level, and either snap into place or fade. Routines that outlive a
 * frame hold handles and test them again after each wait.
 */
#include "home/album/ui_view_album.h"

#include <algorithm>

#include "economy/levels/level_controller.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/presentation/object_pooler.h"
#include "home/album/book_header_button.h"
#include "home/album/event_photo_room_ui.h"
#include "home/album/photo_room_ui.h"
#include "home/album/ui_view_book.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/ui_view_day_dream.h"
#include "home/vacation/ui_view_vacation.h"
#include "home/vacation/vacation_save_data.h"
#include "online/analytics/analytics.h"

namespace nest {

namespace {

// Indexed by the value of `BookTabs`, so the order must follow the enum: `Vacation` = 4 picks the
// fifth name.
constexpr const char* kTabNames[] = {"Memories", "Daydream", "Collection", "Events", "Vacation"};

void Show(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Select(const Handle<BookHeaderButton>& header) {
    if (header) header->Select();
}

// The area's taps are switched through its image's `raycastTarget`; null when the button is
// unassigned or has no image.
Image* CloseAreaImage(const Handle<Button>& area) {
    return area ? area->GetObject().GetComponent<Image>() : nullptr;
}

/// The header's face: hidden while the tab is locked, so that only the lock shows.
Object* Face(BookHeaderButton& header) {
    // Found by position, so the face must stay the header's first child.
    const auto& children = header.GetObject().Children();
    return children.empty() ? nullptr : children.front();
}

}  // namespace

void UIViewAlbum::Init(UIController& uiController) {
    UIView::Init(uiController);
    auto close = [] { UIViewAlbum::Close(); };
    if (CloseButton) CloseButton->OnClick.Add(*this, close);
    if (FullCloseButton) FullCloseButton->OnClick.Add(*this, close);
    if (EventPlayButton) EventPlayButton->OnClick.Add(*this, close);
    const std::pair<Handle<BookHeaderButton>*, BookTabs> headers[] = {
        {&MemoriesButton, BookTabs::Memories},
        {&DaydreamButton, BookTabs::Daydream},
        {&CollectionsButton, BookTabs::Collection},
        {&EventsCalendarButton, BookTabs::Events},
        {&VacationButton, BookTabs::Vacation}};
    // Each listener captures its own copy of `tab`, as the table is gone once `Init` returns.
    for (const auto& [header, tab] : headers)
        if (*header && (*header)->Button)
            (*header)->Button->OnClick.Add(*this, [this, tab] { OpenTab(tab); });
    DayDreamController::Instance().OnGetPuzzlePiece.Add(*this,
                                                        [this](int, int) { ShowPuzzleNotification(); });
    // Opening the daydream view clears the mark that a new puzzle piece sets. The link is made
    // only if that view already exists here.
    if (UIViewDayDream* daydream = UIViewDayDream::Instance())
        daydream->OnViewOpened.Add(*this, [this] { HidePuzzleNotification(); });
}

// Returns to the tab last chosen. The locks snap without a fade, and the events refresh comes last
// because it may switch to the Events tab, which an `OpenTab` after it would undo.
void UIViewAlbum::OnOpen() {
    UIView::OnOpen();
    Show(NotificationIcon, false);
    OpenTab(CurrentTab);
    RefreshDaydream(false);
    RefreshVacation(false);
    RefreshEventCalendar();
}

void UIViewAlbum::OnClose() {
    UIView::OnClose();
    CloseAll();
    // Stopped so that a pending `EnableCloseArea` cannot turn the tap area back on after the album
    // has closed.
    closeDelay_.Stop();
    if (Image* area = CloseAreaImage(FullCloseButton)) area->raycastTarget = false;
}

// Leaves `CurrentTab` untouched, which is what lets the next opening return to the same tab.
void UIViewAlbum::CloseAll() {
    if (UIViewBook* book = UIViewBook::Instance()) book->GetObject().SetActive(false);
    Show(Window, false);
    UIViewBook::Close();
    UIViewDayDream::Close();
    // TODO(events): close the events calendar.
    UIViewVacation::Close();
    for (const Handle<BookHeaderButton>* header :
         {&MemoriesButton, &DaydreamButton, &CollectionsButton, &EventsCalendarButton, &VacationButton})
        if (*header) (*header)->Deselect();
}

void UIViewAlbum::OpenTab(BookTabs tab) {
    CurrentTab = tab;
    CloseAll();
    switch (tab) {
        case BookTabs::Memories:
            ShowMemories();
            break;
        case BookTabs::Daydream:
            Select(DaydreamButton);
            Show(DaydreamRewardNotification, false);
            UIViewDayDream::Open();
            break;
        case BookTabs::Collection:
            TogglePieceNotification(false);
            // `CloseAll` has just switched the book's object off, so it must be active again
            // before the view is opened.
            if (UIViewBook* book = UIViewBook::Instance()) book->GetObject().SetActive(true);
            Select(CollectionsButton);
            if (UIViewBook::Instance()) UIViewBook::Open();
            break;
        case BookTabs::Events:
            Select(EventsCalendarButton);
            // TODO(events): open the events calendar.
            break;
        case BookTabs::Vacation:
            Select(VacationButton);
            Show(vacationRewardNotification, false);
            UIViewVacation::Open();
            break;
    }
    // Logged on every pass, not only on taps: an opening that moves on to Events logs two views.
    Analytics::DDNA_LogEvent_uiInteraction("view", "home", "album", "", kTabNames[static_cast<int>(tab)], "");
}

// Builds the entries on the first call that has a pool; later calls only refresh them, so their
// states follow the save without spawning again.
void UIViewAlbum::ShowMemories() {
    Select(MemoriesButton);
    int extra = 0;
    ObjectPooler* pool = _UIController ? _UIController->UIPool.Get() : nullptr;
    if (PhotoUI.empty() && pool) {
        const glm::vec3 at = GetTransform().Position();
        const bool eventDone =
            GetApp().GetPreferences().GetString(kHomeAloneCompletedKey) == kHomeAloneCompletedValue;
        for (int i = 0; i < LevelController::GetAllAges(); ++i) {
            Handle<Object> copy = pool->SpawnFromPool(PhotoRoomUI::kPoolTag, at);
            if (PhotoRoomUI* entry = copy ? copy->GetComponent<PhotoRoomUI>() : nullptr) {
                entry->TaskListId = i;
                // Newest on top: each entry goes above the ones before it.
                copy->SetSiblingIndex(0);
                entry->Refresh();
                PhotoUI.emplace_back(entry);
            }
            // Inserted right after this age and before the next, so the event entry ends up
            // between the two in the list.
            if (i == kEventEntryAfterAge && eventDone) {
                Handle<Object> event = pool->SpawnFromPool(EventPhotoRoomUI::kPoolTag, at);
                if (EventPhotoRoomUI* entry = event ? event->GetComponent<EventPhotoRoomUI>() : nullptr) {
                    entry->TaskListId = 1;
                    event->SetSiblingIndex(0);
                    // Makes the scroll target below count the event entry, which is not in
                    // `PhotoUI`.
                    extra = 1;
                }
            }
        }
    } else {
        for (const Handle<PhotoRoomUI>& entry : PhotoUI)
            if (entry) entry->Refresh();
    }
    Show(Window, true);
    // `FirstOpen` is false until the scroll has been started, so the scroll runs once for this
    // view. The list is not empty here, which also keeps the divisor above zero.
    if (!FirstOpen && !PhotoUI.empty()) {
        FirstOpen = true;
        // The oldest room is at the bottom, so the share of entries below the current one is its
        // height: room 3 of 10 with no event entry gives 3 / 10 = 0.3.
        const float target = static_cast<float>(extra + PersistentData::Data().CurrentTaskListId) /
                             static_cast<float>(extra + static_cast<int>(PhotoUI.size()));
        StartRoutine(ScrollToCurrent(Handle<UIViewAlbum>(this), target));
    }
    // The old delay is dropped first; otherwise, on a quick return to Memories, it would enable
    // the tap area before the new delay is over.
    closeDelay_.Stop();
    if (Image* area = CloseAreaImage(FullCloseButton)) area->raycastTarget = false;
    closeDelay_ = StartRoutine(EnableCloseArea(Handle<UIViewAlbum>(this)));
}

Routine<> UIViewAlbum::ScrollToCurrent(Handle<UIViewAlbum> self, float target) {
    // Waits for the window's opening to grow it far enough. A lost view or window also ends the
    // wait, so the routine cannot hang on it.
    auto opening = Until([self] {
        return !self || !self->Window || self->Window->GetTransform().localScale.x >= kOpenedScale;
    });
    co_await opening;
    float t = 0;
    while (self && self->Scroll && t < 1) {
        t = std::min(1.0f, t + static_cast<float>(App::Current().GetClock().DeltaTime()) / kScrollSeconds);
        // Moves evenly from 1 down to `target`: for 0.3, halfway gives 1 - 0.7 * 0.5 = 0.65. As
        // `t` is capped at 1, the last step lands on the target.
        self->Scroll->SetVerticalNormalizedPosition(1 + (target - 1) * t);
        if (t < 1) co_await NextFrame();
    }
}

Routine<> UIViewAlbum::EnableCloseArea(Handle<UIViewAlbum> self) {
    co_await Seconds(kCloseAreaDelay);
    // The view may have gone during the delay, so the handle is tested before use.
    if (self)
        if (Image* area = CloseAreaImage(self->FullCloseButton)) area->raycastTarget = true;
}

// Either condition is enough: a saved unlock keeps the tab open whatever the level. The two checks
// below follow the same rule.
bool UIViewAlbum::DaydreamOpen() {
    return DayDreamSaveData::Load()->Unlocked || LevelController::GetLevel() >= kDaydreamLevel;
}

bool UIViewAlbum::VacationOpen() {
    return VacationSaveData::Load()->unlocked || LevelController::GetLevel() >= kVacationLevel;
}

bool UIViewAlbum::EventsOpen() {
    return PersistentData::Data().EventsStarted || LevelController::GetLevel() >= kEventsLevel;
}

void UIViewAlbum::SetLock(const Handle<BookHeaderButton>& header, const Handle<Object>& lock, bool open,
                          bool animate) {
    if (!header) return;
    // Fades only when the lock is still showing; an open tab whose lock is already hidden takes
    // the direct path below.
    if (open && animate && lock && lock->ActiveSelf()) {
        StartRoutine(FadeLock(header, lock));
        return;
    }
    if (lock) {
        lock->SetActive(!open);
        // `FadeLock` leaves the alpha at 0, so without this a lock shown again would be invisible.
        if (auto* group = lock->GetComponent<CanvasGroup>()) group->alpha = 1;
    }
    if (Object* face = Face(*header)) face->SetActive(open);
    if (header->Button) header->Button->interactable = open;
}

// Waits, fades the lock out, holds, and only then reveals the face and accepts taps. A lock
// without a `CanvasGroup` skips the fade but keeps both waits.
Routine<> UIViewAlbum::FadeLock(Handle<BookHeaderButton> header, Handle<Object> lock) {
    co_await Seconds(kUnlockWait);
    CanvasGroup* group = lock ? lock->GetComponent<CanvasGroup>() : nullptr;
    for (float t = 0; group && t < 1;) {
        t = std::min(1.0f, t + static_cast<float>(App::Current().GetClock().DeltaTime()) / kUnlockFade);
        group->alpha = 1 - t;
        if (t < 1) {
            co_await NextFrame();
            // Fetched again after each frame, since the lock may have been destroyed meanwhile and
            // the old pointer would dangle.
            group = lock ? lock->GetComponent<CanvasGroup>() : nullptr;
        }
    }
    co_await Seconds(kUnlockHold);
    if (lock) lock->SetActive(false);
    if (!header) co_return;
    if (Object* face = Face(*header)) face->SetActive(true);
    if (header->Button) header->Button->interactable = true;
}

void UIViewAlbum::RefreshDaydream(bool animate) {
    SetLock(DaydreamButton, LockedIcon, DaydreamOpen(), animate);
}

void UIViewAlbum::RefreshVacation(bool animate) {
    SetLock(VacationButton, vacationLockedIcon, VacationOpen(), animate);
}

void UIViewAlbum::RefreshEventCalendar() {
    const bool open = EventsOpen();
    SetLock(EventsCalendarButton, EventCalLockedIcon, open, false);
    // Closed, the album shows the events at its next opening instead.
    if (!open || !IsOpen()) return;
    Preferences& preferences = GetApp().GetPreferences();
    // Only the key's presence counts.
    if (preferences.HasKey(kEventsStartedKey)) return;
    // The first time the events are there, the album shows them.
    preferences.SetString(kEventsStartedKey, "");
    // Written out before the tab opens, so the jump to Events is not repeated after a restart.
    preferences.Save();
    OpenTab(BookTabs::Events);
}

// Stays on until the album is next opened.
void UIViewAlbum::ShowNotification() {
    Show(NotificationIcon, true);
}

// Opening the Collection tab turns this mark off.
void UIViewAlbum::TogglePieceNotification(bool toggle) {
    if (CollectionsButton) CollectionsButton->ToggleAttention(toggle);
}

void UIViewAlbum::ShowPuzzleNotification() {
    if (DaydreamButton) DaydreamButton->ToggleAttention(true);
}

void UIViewAlbum::HidePuzzleNotification() {
    if (DaydreamButton) DaydreamButton->ToggleAttention(false);
}

// Cleared when the Daydream tab opens; the vacation reward mark below works likewise with its own
// tab.
void UIViewAlbum::ToggleDaydreamRewardNotify(bool toggle) {
    Show(DaydreamRewardNotification, toggle);
}

void UIViewAlbum::ToggleVacationRewardNotify(bool toggle) {
    Show(vacationRewardNotification, toggle);
}

// `OpenTab` does not touch this mark, so it stays until a caller passes false.
void UIViewAlbum::ToggleVacationVisitRewardNotify(bool toggle) {
    Show(vacationVisitRewardNotification, toggle);
}

}  // namespace nest
