#pragma once

#include "foundation/framework/ui_view.h"
#include "home/album/book_tabs.h"

namespace nest {

/// The album: the rooms of the life, the daydreams, the collections book, the events and the
/// vacation home, and the attention marks that point into it.
// TODO(home): the tabs, the Memories list, the collections book and the marks.
class UIViewAlbum : public UIView<UIViewAlbum> {
public:
    BookTabs CurrentTab = BookTabs::Memories;

    void OpenTab(BookTabs /*tab*/) {}
    /// Lock state of the Daydream tab; `animate` fades the lock away.
    void RefreshDaydream(bool /*animate*/) {}
    /// Lock state of the Vacation tab; `animate` fades the lock away.
    void RefreshVacation(bool /*animate*/) {}
    void RefreshEventCalendar() {}
    /// Marks the album button: something new waits inside.
    void ShowNotification() {}
    /// Shows or hides the mark of a newly reached piece level.
    void TogglePieceNotification(bool /*toggle*/) {}
    void ToggleDaydreamRewardNotify(bool /*toggle*/) {}
    void ToggleVacationRewardNotify(bool /*toggle*/) {}
    void ToggleVacationVisitRewardNotify(bool /*toggle*/) {}
};

}  // namespace nest
