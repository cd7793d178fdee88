#pragma once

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

protected:
    void Awake() override;

private:
    std::vector<IUIView*> _UIPanels;
};

}  // namespace nest
