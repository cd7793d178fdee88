/*
 * Builds an on/off switch as a small tree of UI objects, a track picture with a raised knob over
 * it, sized by the theme. Only the first state is set here. The returned handles, sprites and knob
 * positions are what a caller needs to change the state later.
 */
#include "foundation/kit/toggle_switch_look.h"

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

ToggleSwitchLook BuildToggleSwitch(RectTransform& parent, bool on) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const glm::vec2 size = theme.widgets.switchSize;
    ToggleSwitchLook look;
    RectTransform& rect = AddUiChild(parent, "Switch", size);
    look.root = rect.GetObject();
    look.rect = rect;

    Image& track = AddPicture(AddStretchedChild(rect, "Track"), "kit/switch_on", size.x);
    look.onSprite = track.GetSprite();
    // Asks for the width the on sprite really has, so that a change of state swaps art of one
    // resolution.
    look.offSprite =
        parent.GetApp().GetAssets().GetSprite("kit/switch_off", static_cast<int>(track.GetSprite().size.x));
    // AddPicture keeps the art's proportions and ignores taps; the track instead fills its whole
    // rectangle and takes the press.
    track.preserveAspect = false;
    track.raycastTarget = true;
    track.SetSprite(on ? look.onSprite : look.offSprite);
    look.track = track;

    // The knob covers the end of the track away from the mark the track shows.
    const float knob = size.y - theme.widgets.lineWidth * 1.5f;
    // The knob's centre stops half the track's height short of the end: a 160 by 90 switch gives
    // 35 and -35.
    look.onX = (size.x - size.y) * 0.5f;
    look.offX = -look.onX;
    RectTransform& knobRect = AddUiChild(rect, "Knob", {knob, knob});
    knobRect.anchoredPosition = {on ? look.onX : look.offX, 0};
    look.knob = knobRect;
    look.knobShape = AddRaisedShape(knobRect, Lift::Control, theme.colors.knob, knob * 0.5f,
                                    theme.widgets.lineWidth, theme.colors.knobLine);
    look.knobShape->raycastTarget = false;  // presses land on the track
    return look;
}

}  // namespace nest
