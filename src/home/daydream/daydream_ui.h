#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/progress_bar.h"

namespace nest {

class Button;
class Image;
class Object;
class Text;
class TimeTracker;
struct DayDreamData;
struct PuzzleSaveData;

/// One puzzle's entry in the album's Daydream tab: its picture as far as it is pieced together, its
/// progress, the visit, and once complete the energy reward with its four-hour countdown.
class DaydreamUI : public Component {
public:
    /// Between a collection and the next reward.
    static constexpr int SecondsToRefresh = 14400;
    static constexpr const char* kSaveNameFormat = "Daydream{}";

    /// The puzzle shown.
    int Id = 0;
    /// The due time of the next reward; empty when the reward can be collected.
    std::string Timestamp;
    /// The preference key of the due time.
    std::string SaveName;
    int UnlockAge = 0;

    Handle<Text> NameText;
    Handle<Image> PuzzleImage;
    ProgressBar Progress;
    Handle<Object> NextRewards;
    Handle<Text> NextRewardText;
    Handle<Button> CollectButton;
    Handle<Object> Notification;
    Handle<Button> VisitButton;
    /// Flies to the home screen's board button when the reward is collected.
    Handle<Image> EnergyBubble;
    /// Child n shows piece n over the blurred picture.
    Handle<RectTransform> Covers;
    Handle<Object> Locked;
    Handle<Text> LockedText;
    std::unique_ptr<nest::TimeTracker> TimeTracker;

    DaydreamUI();
    ~DaydreamUI() override;

    /// The entry's visit button, where tutorials point.
    RectTransform* GetVisitButtonPosition() const;
    /// Shows the puzzle's state now: picture, covers, progress, reward and lock.
    void Refresh();
    /// The authored puzzle; null when the list has no puzzle `Id`.
    const DayDreamData* Data() const;

protected:
    void Start() override;
    void Update() override;

private:
    PuzzleSaveData& Record() const;
    void Collect();
    void Visit();
    void RestoreCountdown();
    void StartCountdown();
    void OnCountdownFired();
    void RegainedFocus();
    void ShowPicture(bool show);
    bool IsLocked() const;
};

}  // namespace nest
