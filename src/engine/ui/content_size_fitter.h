#pragma once

#include "engine/core/component.h"

namespace nest {

/// Sizes its own rectangle to what its content asks: the layout group beside it (from its
/// children) or the graphic beside it (its preferred size).
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    /// Applies the fit along `axis` (0 = x, 1 = y); the layout rebuild calls this.
    void FitAxis(int axis);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nest
