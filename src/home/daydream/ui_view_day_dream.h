#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Button;
class DaydreamUI;
class ScrollView;

/// The album's Daydream tab: one entry per puzzle, and what the daydreams are about.
class UIViewDayDream : public UIView<UIViewDayDream> {
public:
    static constexpr float kInfoFontSize = 50.0f;

    /// Holds the entries (`DaydreamUI`), child n for puzzle n.
    Handle<RectTransform> UIContainer;
    Handle<Button> InfoButton;
    Handle<nest::ScrollView> Scroll;
    /// Gathered from the container's children when the screen is set up.
    std::vector<Handle<nest::DaydreamUI>> DaydreamUI;

    void Init(UIController& uiController) override;

protected:
    void OnOpen() override;

private:
    static void ShowInfo();
};

}  // namespace nest
