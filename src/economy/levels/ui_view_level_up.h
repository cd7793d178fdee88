#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/popup_frame.h"

namespace nest {

class AgeMeter;
class AgeUpCameraPosition;
class Button;
class Image;
class Object;
class RectTransform;
class TakePhoto;
class Text;
struct LevelUpData;

/// The age-up pop-up: the room's progress, what the next age pays, and the button that starts the
/// age-up sequence once every upgrade of the room is bought.
class UIViewLevelUp : public UIView<UIViewLevelUp> {
public:
    static constexpr float kButtonScale = 0.95f;
    static constexpr float kButtonPulseScale = 1.05f;
    static constexpr float kButtonPulseSeconds = 0.5f;
    static constexpr float kShrinkDelay = 0.15f;
    static constexpr float kShrinkSeconds = 0.25f;
    static constexpr float kMusicDucked = 0.25f;
    static constexpr float kIconFlight = 0.35f;
    static constexpr float kIconGap = 0.05f;
    static constexpr float kPhotoWait = 3.5f;
    /// The reward icon that shows the daydream puzzle piece.
    static constexpr int kPuzzleIcon = 3;

    Handle<Button> CloseButton;
    Handle<nest::AgeMeter> AgeMeter;
    Handle<Image> Scrim;
    /// The panel, shrunk away when the sequence starts.
    Handle<RectTransform> Window;
    Handle<Button> LevelUpButton;
    Handle<Object> IncompleteButton;
    /// Icons 0 to n-2 show the level's rewards, icon `kPuzzleIcon` the puzzle piece.
    std::vector<Handle<Image>> RewardIcons;
    Handle<Text> AgeUpText;
    Handle<Object> ComingSoonText;
    Handle<Text> RewardsText;
    Handle<TakePhoto> takePhoto;
    Handle<AgeUpCameraPosition> camPosSet;
    /// The level shown.
    const LevelUpData* AgeData = nullptr;
    PopupFrame Frame;

    /// World position of the level-up button (the tutorial points at it).
    glm::vec3 GetLevelUpButtonPos() const;
    /// The button's action: starts the age-up sequence once.
    void LevelUp();
    /// True from the press until the view closes at the sequence's end.
    bool SequenceRunning() const { return sequenceRunning_; }

    void Init(UIController& uiController) override;

protected:
    void OnOpen() override;

private:
    static Routine<> LevelUpRoutine(Handle<UIViewLevelUp> self);
    void ShowRewards();

    bool sequenceRunning_ = false;
};

}  // namespace nest
