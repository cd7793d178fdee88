#pragma once

#include "engine/core/component.h"
#include "foundation/kit/popup_frame.h"

namespace nest {

/// The grow-up lesson's question: what the child dreams of becoming, one big button per career.
/// It pops in each time it shows.
class CareerChoice : public Component {
public:
    PopupFrame Frame;

protected:
    void OnEnable() override;
};

}  // namespace nest
