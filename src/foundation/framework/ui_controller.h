#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class IUIView;
class ObjectPooler;
class RectTransform;
class ScrollView;

/// Root of the UI canvases: initialises every screen beneath it when the scene starts, open or not.
class UIController : public Component {
public:
    /// The pool of display objects that screens share (flying icons, tags, cards).
    Handle<ObjectPooler> UIPool;

    const std::vector<IUIView*>& Panels() const { return _UIPanels; }

    /// Whether the pointer is over any UI.
    static bool IsPointerOverUIObject();
    /// The vertical normalized scroll position (1 = top) that brings `rectToScrollTo`, an item of the
    /// list's content, into view. Within the last half-viewport it also puts the list at the bottom.
    static float GetPosOfContent(ScrollView& scroll, const RectTransform& rectToScrollTo);
    /// The one text of a remaining time of `timeLeft` seconds: "2d 5h", "2d", "5h 3m", "24h",
    /// "12m 5s", "12m", or below a minute "45s " (with a trailing space). The unit letters are not
    /// translated. A time that has passed shows as "0s ".
    static std::string FormatTime(float timeLeft);

protected:
    void Awake() override;

private:
    std::vector<IUIView*> _UIPanels;
};

}  // namespace nest
