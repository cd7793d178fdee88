#pragma once

#include "engine/core/app.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace nest {

/// The purchase panel of one vacation upgrade.
// TODO(home): the goal's progress, the purchase and its presentation.
class VacationQuestPanel : public Component {
public:
    using OnVacationQuestPanelShownDeletegate = Event<>;

    /// Raised whenever a vacation quest panel is shown.
    static OnVacationQuestPanelShownDeletegate& onVacationQuestPanelShown() {
        return App::Current().Static<Statics>().shown;
    }

private:
    struct Statics {
        OnVacationQuestPanelShownDeletegate shown;
    };
};

}  // namespace nest
