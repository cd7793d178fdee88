#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class VacationUIProgress;

/// The vacation home's entry in the album's Vacation tab: its picture, its name, how many of its
/// upgrades are bought, and the way in.
class VacationUI : public Component {
public:
    Handle<Button> _visitButton;
    Handle<VacationUIProgress> _progress;

    void Refresh();

protected:
    void Awake() override;

private:
    void Visit();
    bool wired_ = false;
};

}  // namespace nest
