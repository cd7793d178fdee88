#pragma once

#include <string>

#include "economy/daily_missions/mission_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class Button;
class CanvasGroup;
class Image;
class Object;
class Text;

/// One mission row of the daily-mission screen: its title, its progress against the target, and a
/// button that sends the player to the board (or, on the video row, plays a video).
class MissionUI : public Component {
public:
    static constexpr float kDoneAlpha = 0.5f;

    Handle<Text> _title;
    Handle<Text> _progress;
    Handle<Text> _target;
    /// Takes the place of progress and target on a merge-level row: the level to reach, as shown.
    Handle<Text> _otherText;
    int _targetTotal = 0;
    Handle<Image> _icon;
    Handle<Button> _button;
    /// This row's button plays a video.
    bool _RVButton = false;
    Handle<Object> _complete;
    Handle<Object> _presentIcon;
    /// Fades the whole row once it is done.
    Handle<CanvasGroup> _group;

    void Setup(const std::string& title, int target, const std::string& icon, int progress,
               MissionData::MissionType type);
    void Refresh(int value);
    bool CheckMission(int value) const { return value >= _targetTotal; }

protected:
    void Start() override;

private:
    void ToBoard();
    void WatchRV();
    void OnRVCompleted();
};

}  // namespace nest
