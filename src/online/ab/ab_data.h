#pragma once

#include "engine/core/component.h"
#include "online/ab/ab_data_group.h"

namespace nest {

class BoardPiece;

/// Applies the experiment values to the game scene: the interstitial delay, the bubble and
/// generator-refill values and the task lists in play; and asks for an interstitial after a high
/// merge. Lives on the task controller's object of the game scene.
class ABData : public Component {
public:
    /// The main game's task lists (design data).
    ABDataGroup MainGroupData;

    /// Chooses the task lists (the event board's while it is the active board) and applies the ad
    /// and bubble values.
    void SetGameValues();
    /// Sets the interstitial delay: the A/B timer, doubled from task list 4 on for its group.
    static void CheckAdFreq();
    /// Sets the bubble life, the minutes between rewarded bubbles and the uses a rewarded refill gives.
    static void SetRVGroup();
    /// Listener of merges: a merge into a 0-based level of 5 or more may show an interstitial.
    static void ShowMergeInter(const BoardPiece& piece);

protected:
    void Start() override;

private:
    /// Connects the merge interstitial, the task interstitial and the review prompt to this scene's
    /// board, task controller and home screen; the review is asked at most once a run.
    void ConnectGameSceneListeners();
};

}  // namespace nest
