#pragma once

#include "foundation/framework/ui_view.h"

namespace nest {

/// The album of collections and its button's attention marks.
// TODO(home): the collections book, its rewards and the marks on the home screen's album button.
class UIViewAlbum : public UIView<UIViewAlbum> {
public:
    /// Marks the album button: something new waits inside.
    void ShowNotification() {}
    /// Shows or hides the mark of a newly reached piece level.
    void TogglePieceNotification(bool /*toggle*/) {}
};

}  // namespace nest
