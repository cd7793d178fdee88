#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/dialogs/dialog_data.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Button;
class Object;
class RectTransform;
class Text;

/// Plays story dialogs: each entry in its own set and at its own end of the screen, its sentences
/// typed one character a frame. A tap completes the sentence being typed, the next moves on.
class UIViewDialog : public UIView<UIViewDialog> {
public:
    using DialogChange = Event<int>;

    static constexpr float kScaleSeconds = 0.25f;
    static constexpr float kEmptyEntryShrinkDelay = 1.0f;
    static constexpr float kNextEntryDelay = 1.25f;
    static constexpr float kTopY = 800.0f;
    static constexpr float kBottomY = 256.0f;
    /// The top window keeps this many of its own heights between its centre and the screen's top.
    static constexpr float kTopMargin = 0.85f;

    /// Raised with the new entry's index just before an entry after the first starts through a tap,
    /// and with -1 just before the dialog closes at its end.
    DialogChange OnDialogChange;

    Handle<RectTransform> window;
    /// The tap-to-continue hint.
    Handle<Object> SkipText;
    /// Covers the window and takes the player's taps.
    Handle<Button> SkipTextButton;
    Handle<Text> text;
    /// Hidden while a dialog plays.
    std::vector<Handle<Object>> UItoHide;

    /// Playback state.
    std::shared_ptr<const DialogData> CurrentConvo;
    int convoNumber = 0;
    int index = 0;
    /// The sentence is fully shown.
    bool canSkip = false;
    /// The player asked for the whole sentence while it was typing.
    bool finish = false;
    /// At least one character is on screen, so taps count.
    bool ready = false;
    RoutineHandle TypeRoutine;

    /// Plays `convo` from entry `startNum`, its window growing in after `startDelay` seconds. An entry
    /// without sentences shrinks the window away and waits for the next call.
    static void ShowDialog(std::shared_ptr<const DialogData> convo, int startNum = 0,
                           float startDelay = 0.0f);
    static void PlayLevelUpDialog(std::shared_ptr<const DialogData> data) {
        ShowDialog(std::move(data), 0, 0.0f);
    }
    /// Shows or hides the tap hint and its button; while hidden the dialog cannot move on.
    static void ToggleSkippable(bool toggle);

    /// The tap handler.
    void CompleteSentence();

    void Init(UIController& uiController) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void Play(std::shared_ptr<const DialogData> convo, int startNum, float startDelay);
    void SetSkippable(bool toggle);
    void SetAnchor(DialogInfo::Position position);
    const DialogInfo& Entry() const { return CurrentConvo->dialog[static_cast<std::size_t>(convoNumber)]; }
    void StartTypingVisuals();
    Routine<> Typing();
};

}  // namespace nest
