#pragma once

#include "economy/levels/age_meter.h"

namespace nest {

/// The board screen's small age meter: always animates; its button opens the age-up view and, when
/// the age-up is ready, goes home to it.
class AgeMeterMini : public AgeMeter {
public:
    AgeMeterMini() { ShouldAnimate = true; }

protected:
    void OnButton() override;
};

}  // namespace nest
