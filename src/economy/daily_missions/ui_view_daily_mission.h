#pragma once

#include "foundation/framework/ui_view.h"

namespace nest {

/// The daily missions screen.
// TODO(economy): the missions, their milestones and the screen.
class UIViewDailyMission : public UIView<UIViewDailyMission> {
public:
    /// Evaluates the missions again; nothing to evaluate yet.
    static void CheckMissionCompletion(bool /*fromOpen*/) {}
    static int GetMergeLevel() { return 0; }
    /// Whether the home screen has the daily-mission button; it has none yet.
    static bool HomeHasButton() { return false; }
};

}  // namespace nest
