#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/kit/progress_bar.h"

namespace nest {

class Text;

/// The count of the vacation home's purchases on its album entry.
class VacationUIProgress : public Component {
public:
    static constexpr int TOTAL_TASKS = 30;

    ProgressBar _fill;
    Handle<Text> _progressText;

    void UpdateUpgradeProgress();

protected:
    void Start() override;
};

}  // namespace nest
