/*
 * Turns a rectangle into a tap spot at its canvas centre, or into none while its object is
 * inactive or its canvas hidden; the album variant first checks which screens are open.
 */
#include "tutorials/display/album_button_spot.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/ui_view_home.h"
#include "home/album/ui_view_album.h"

namespace nest {

std::optional<HintSpot> VisibleSpot(const RectTransform* rect) {
    if (!rect || !rect->GetObject().ActiveInHierarchy()) return std::nullopt;
    const Canvas* canvas = rect->GetObject().GetComponentInParent<Canvas>();
    if (!canvas || !canvas->Visible()) return std::nullopt;
    const glm::vec2 at = rect->CanvasCenter();
    return HintSpot{at, at, false};
}

std::optional<HintSpot> AlbumButtonSpot(const RectTransform* button) {
    const UIViewHome* home = UIViewHome::Instance();
    // A button passed in wins. If none is found, `button` stays null and `VisibleSpot` answers
    // none.
    if (!button && home && home->AlbumButton) button = home->AlbumButton->GetComponent<RectTransform>();
    // Under the open album the button is out of reach.
    if (!UIViewHome::IsOpen() || UIViewAlbum::IsOpen()) return std::nullopt;
    return VisibleSpot(button);
}

}  // namespace nest
