#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/ui_view.h"
#include "home/album/book_tabs.h"

namespace nest {

class BookHeaderButton;
class Button;
class CanvasGroup;
class Image;
class Object;
class PhotoRoomUI;
class ScrollView;

/// The album: the rooms of the life, the daydreams, the collections book, the events and the
/// vacation home, and the attention marks that point into it.
class UIViewAlbum : public UIView<UIViewAlbum> {
public:
    static constexpr const char* kHomeAloneCompletedKey = "HOME_ALONE_COMPLETED";
    static constexpr const char* kHomeAloneCompletedValue = "COMPLETED";
    static constexpr const char* kEventsStartedKey = "EventsStarted";
    /// The age room after which the event room's entry is listed.
    static constexpr int kEventEntryAfterAge = 3;
    static constexpr int kDaydreamLevel = 4;
    static constexpr int kEventsLevel = 4;
    static constexpr int kVacationLevel = 15;
    static constexpr float kScrollSeconds = 0.25f;
    /// The page has begun to open once it is this wide.
    static constexpr float kOpenedScale = 0.05f;
    /// The close area waits this long before it takes taps, so that the tap that opened the album
    /// does not close it.
    static constexpr float kCloseAreaDelay = 1.0f;
    static constexpr float kUnlockWait = 0.35f;
    static constexpr float kUnlockFade = 0.5f;
    static constexpr float kUnlockHold = 0.5f;

    Handle<Button> CloseButton;
    /// The full-screen close area; its image takes taps only after the delay.
    Handle<Button> FullCloseButton;
    /// TODO(events): the event play button is built with the events calendar.
    Handle<Button> EventPlayButton;
    Handle<ScrollView> Scroll;
    /// The Memories page.
    Handle<Object> Window;
    Handle<BookHeaderButton> DaydreamButton;
    Handle<BookHeaderButton> MemoriesButton;
    Handle<BookHeaderButton> CollectionsButton;
    Handle<BookHeaderButton> EventsCalendarButton;
    Handle<BookHeaderButton> VacationButton;
    Handle<Object> LockedIcon;
    Handle<Object> EventCalLockedIcon;
    Handle<Object> vacationLockedIcon;
    Handle<Object> DaydreamRewardNotification;
    Handle<Object> vacationRewardNotification;
    Handle<Object> vacationVisitRewardNotification;
    /// The age entries, built at the first Memories opening.
    std::vector<Handle<PhotoRoomUI>> PhotoUI;
    /// The album button's attention icon on the home screen.
    Handle<Object> NotificationIcon;
    BookTabs CurrentTab = BookTabs::Memories;
    /// The Memories list has been scrolled to the current room once this run.
    bool FirstOpen = false;

    void Init(UIController& uiController) override;

    void OpenTab(BookTabs tab);
    /// Lock state of the Daydream tab; `animate` fades the lock away.
    void RefreshDaydream(bool animate);
    /// Lock state of the Vacation tab; `animate` fades the lock away.
    void RefreshVacation(bool animate);
    void RefreshEventCalendar();
    /// Marks the album button: something new waits inside.
    void ShowNotification();
    /// Shows or hides the mark of a newly reached piece level.
    void TogglePieceNotification(bool toggle);
    void ShowPuzzleNotification();
    void HidePuzzleNotification();
    void ToggleDaydreamRewardNotify(bool toggle);
    void ToggleVacationRewardNotify(bool toggle);
    void ToggleVacationVisitRewardNotify(bool toggle);

    static bool DaydreamOpen();
    static bool VacationOpen();
    static bool EventsOpen();

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void CloseAll();
    void ShowMemories();
    /// Shows a tab header's lock, or takes it away (faded when `animate`).
    void SetLock(const Handle<BookHeaderButton>& header, const Handle<Object>& lock, bool open, bool animate);
    static Routine<> ScrollToCurrent(Handle<UIViewAlbum> self, float target);
    static Routine<> EnableCloseArea(Handle<UIViewAlbum> self);
    static Routine<> FadeLock(Handle<BookHeaderButton> header, Handle<Object> lock);

    RoutineHandle closeDelay_;
};

}  // namespace nest
