#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class VacationUI;

/// The album's Vacation tab: the vacation home's entry, drawn in the album's page.
class UIViewVacation : public UIView<UIViewVacation> {
public:
    /// Holds the entries.
    Handle<RectTransform> _uiContainer;
    /// Gathered from the container's children at `Init`.
    std::vector<Handle<VacationUI>> _vacationUIs;

    void Init(UIController& uiController) override;

protected:
    void OnOpen() override;
};

}  // namespace nest
