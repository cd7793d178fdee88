/*
 * Plays a conversation as a small state machine driven by taps, tweens and one typing routine.
 * `Play` sets up an entry and grows the window; when that tween completes, `StartTypingVisuals`
 * runs `Typing`, which reveals the sentence. `CompleteSentence` then either finishes the sentence,
 * starts the next one, calls `Play` for the next entry or closes the view. The flags `canSkip`,
 * `finish` and `ready` carry the state between the tap handler and the routine, and `CurrentConvo`
 * must be set whenever `Entry` is called.
 */
#include "foundation/dialogs/ui_view_dialog.h"

#include <algorithm>

#include "board/board_screen/ui_view_board.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/scene_controller.h"
#include "home/sets/home_set.h"

namespace nest {

void UIViewDialog::ShowDialog(std::shared_ptr<const DialogData> convo, int startNum, float startDelay) {
    UIViewDialog* view = Instance();
    if (!view) {
        LogError("UIViewDialog is not in the scene; the dialog is not shown");
        return;
    }
    // The null test has to come before the size is read. A conversation with no entries is refused
    // here too, since 0 >= 0, so `Entry` has a valid index once `Play` begins.
    if (!convo || startNum < 0 || static_cast<std::size_t>(startNum) >= convo->dialog.size()) {
        LogError("A dialog has no entry {}", startNum);
        return;
    }
    view->Play(std::move(convo), startNum, startDelay);
}

void UIViewDialog::ToggleSkippable(bool toggle) {
    if (UIViewDialog* view = Instance()) view->SetSkippable(toggle);
}

void UIViewDialog::Play(std::shared_ptr<const DialogData> convo, int startNum, float startDelay) {
    // A following entry finds the view already open, so the other screens are not closed again
    // between entries.
    if (!IsOpen()) OpenView();
    convoNumber = startNum;
    CurrentConvo = std::move(convo);
    const DialogInfo& entry = Entry();

    SceneController& scenes = SceneController::Instance();
    if (scenes.CurrentGameScene != entry.scene) scenes.SetScene(entry.scene);
    SetAnchor(entry.position);

    if (TypeRoutine.Running()) StopRoutine(TypeRoutine);
    text->text.clear();
    text->maxVisibleCharacters = 0;
    index = 0;
    // With both `canSkip` and `ready` false, taps do nothing until typing starts. After a tap to
    // the next entry that lasts 1.25 + 0.25 = 1.5 seconds.
    canSkip = finish = ready = false;

    Tweens& tweens = GetApp().GetTweens();
    Object& windowObject = window->GetObject();
    // An unfinished tween from the previous entry would otherwise go on scaling the window against
    // the new one, and could start typing early.
    tweens.KillTarget(windowObject);
    if (entry.sentences.empty()) {
        tweens.Scale(windowObject, 0.0f, kScaleSeconds)
            .SetEase(Ease::InBack)
            .SetDelay(kEmptyEntryShrinkDelay);
        return;
    }
    windowObject.GetTransform().localScale = glm::vec3(0.0f);
    tweens.Scale(windowObject, 1.0f, kScaleSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(startDelay)
        .OnComplete([this] { StartTypingVisuals(); });
}

void UIViewDialog::SetAnchor(DialogInfo::Position position) {
    const bool top = position == DialogInfo::Position::Top;
    const glm::vec2 anchor = top ? glm::vec2(0.5f, 0.5f) : glm::vec2(0.5f, 0.0f);
    window->anchorMin = window->anchorMax = anchor;
    // On a short screen the top window comes down just enough to stay whole, its badge included.
    const float room =
        (window->ParentRect().w - window->ParentRect().y) * 0.5f - window->Size().y * kTopMargin;
    // With a window 320 high, the margin is 272. A parent 1920 high leaves 960 - 272 = 688, so the
    // window sits at 688 instead of 800; one 2400 high leaves 928, so 800 stands. Without positive
    // room the fixed 800 is used.
    window->anchoredPosition.y = top && room > 0 ? std::min(kTopY, room) : top ? kTopY : kBottomY;
}

void UIViewDialog::StartTypingVisuals() {
    if (TypeRoutine.Running()) StopRoutine(TypeRoutine);
    // A sentence starts clean: a tap left over from the last one must neither blank it nor block it.
    canSkip = finish = ready = false;
    text->text = Strings::Get(Entry().sentences[static_cast<std::size_t>(index)]);
    text->maxVisibleCharacters = 0;
    TypeRoutine = StartRoutine(Typing());
}

// Shows one more character per frame and leaves by two ways: at the end of the text it sets
// `canSkip` itself, while after a tap it just clears `finish`, because `CompleteSentence` has
// already set `canSkip`. An empty sentence skips the loop and can be passed at once.
Routine<> UIViewDialog::Typing() {
    const int count = text->CharacterCount();
    for (int shown = 0; shown < count; ++shown) {
        ready = true;
        if (finish) {
            finish = false;
            co_return;
        }
        text->maxVisibleCharacters = shown + 1;
        co_await NextFrame();
    }
    canSkip = true;
}

// Two taps pass a sentence that is still typing: the first reveals it and sets `canSkip`, the
// second moves on. After the view closes there is no conversation, and a tap is ignored.
void UIViewDialog::CompleteSentence() {
    if (!CurrentConvo) return;
    if (canSkip) {
        canSkip = false;
        ready = false;
        const DialogInfo& entry = Entry();
        // The + 1 looks ahead before either counter moves. With two sentences in the last entry,
        // `index` goes from 0 to 1, and the next move raises -1 and closes.
        if (static_cast<std::size_t>(index) + 1 < entry.sentences.size()) {
            ++index;
            StartTypingVisuals();
        } else if (static_cast<std::size_t>(convoNumber) + 1 < CurrentConvo->dialog.size()) {
            ++convoNumber;
            OnDialogChange(convoNumber);
            Play(CurrentConvo, convoNumber, kNextEntryDelay);
        } else {
            // Listeners run while `CurrentConvo` is still set; `OnClose` clears it afterwards.
            OnDialogChange(-1);
            CloseView();
        }
        return;
    }
    if (!ready) return;  // the window is still growing in: nothing is typed yet
    text->maxVisibleCharacters = -1;
    canSkip = true;
    finish = true;
    ready = false;
}

void UIViewDialog::SetSkippable(bool toggle) {
    SkipText->SetActive(toggle);
    SkipTextButton->interactable = toggle;
    SkipTextButton->GetObject().SetActive(toggle);
}

void UIViewDialog::Init(UIController& uiController) {
    UIView::Init(uiController);
    SkipTextButton->OnClick.Add(*this, [this] { CompleteSentence(); });
    text->text.clear();
    SetSkippable(true);
}

void UIViewDialog::OnOpen() {
    for (const Handle<Object>& hidden : UItoHide)
        if (hidden) hidden->SetActive(false);
    UIViewBoard::Close();
    UIViewHome::Close();
    UIViewTop::Close();
    UIView::OnOpen();
}

void UIViewDialog::OnClose() {
    // Typing and the window's tween must end before `CurrentConvo` is reset, as a late completion
    // would reach `Entry` with no conversation.
    StopAllRoutines();
    GetApp().GetTweens().KillTarget(window->GetObject());
    // Only the screen of the place the player is in comes back: not over the vacation home or the
    // seasonal room.
    SceneController& scenes = SceneController::Instance();
    const bool seasonalRoom = scenes.HomeSet && scenes.HomeSet->InEvent;
    if (scenes.CurrentGameScene == GameScenes::Home && !seasonalRoom)
        UIViewHome::Open();
    else if (scenes.CurrentGameScene == GameScenes::Board)
        UIViewBoard::Open();
    for (const Handle<Object>& hidden : UItoHide)
        if (hidden) hidden->SetActive(true);
    UIViewTop::Open();
    // Undoes a `ToggleSkippable(false)` left from this dialog, so the next one can be tapped
    // through.
    SetSkippable(true);
    CurrentConvo.reset();
    canSkip = true;
    finish = false;
    UIView::OnClose();
}

}  // namespace nest
