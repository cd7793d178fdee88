/*
 * Shows the age-up pop-up in one of three states and plays the sequence that moves the player to
 * the next age. `OnOpen` looks up the current level, fills the icons through `ShowRewards` and
 * picks the state; only when an age-up is possible does the button lead to `LevelUp`, which starts
 * `LevelUpRoutine`. The routine flies the reward icons, has the finished room photographed,
 * changes the level and closes the view. `sequenceRunning_` spans all of that and keeps `OnOpen`
 * from resetting the view meanwhile.
 */
#include "economy/levels/ui_view_level_up.h"

#include <string>

#include "board/merge/catalogue.h"
#include "board/merge/piece_data.h"
#include "economy/levels/age_meter.h"
#include "economy/levels/level_controller.h"
#include "economy/top_bar/move_to_ui.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/presentation/object_pooler.h"
#include "home/photo/age_up_camera_position.h"
#include "home/photo/take_photo.h"

namespace nest {

namespace {

constexpr int kIconPixels = 200;
constexpr const char* kPuzzleSprite = "levels/puzzle_piece";

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// The catalogue's picture of a piece kind at a level; empty when the catalogue has no such piece.
Sprite PieceSprite(MergeType type, int level) {
    // `level` is 0-based: with three entries in `Info`, 0 to 2 give a picture and 3 gives the
    // empty sprite. Negative levels are turned away before the cast, which would make a huge index
    // of them.
    const PieceData* data = Catalogue::Find(type);
    if (!data || level < 0 || level >= static_cast<int>(data->Info.size())) return {};
    return App::Current().GetAssets().GetSprite(data->Info[static_cast<std::size_t>(level)].Icon,
                                                kIconPixels);
}

}  // namespace

void UIViewLevelUp::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { Close(); });
    // The scale is set first because the tween starts from it: the button then swings between 0.95
    // and 1.05, half a second each way.
    if (LevelUpButton) {
        Handle<Object> button(&LevelUpButton->GetObject());
        button->GetTransform().localScale = glm::vec3(kButtonScale, kButtonScale, 1);
        App::Current()
            .GetTweens()
            .Scale(button, glm::vec3(kButtonPulseScale, kButtonPulseScale, 1), kButtonPulseSeconds)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    // This button is held as a plain object, since `OnOpen` just shows or hides it, so its
    // `Button` is looked up here. It closes the pop-up as the close button does.
    if (IncompleteButton)
        if (auto* incomplete = IncompleteButton->GetComponent<Button>())
            incomplete->OnClick.Add(*this, [] { Close(); });
}

glm::vec3 UIViewLevelUp::GetLevelUpButtonPos() const {
    return LevelUpButton ? LevelUpButton->GetTransform().Position() : glm::vec3(0);
}

// Matches icons to the rewards of `AgeData`, which must be set first; with none, all of these
// icons are hidden.
void UIViewLevelUp::ShowRewards() {
    const int icons = static_cast<int>(RewardIcons.size());
    const int rewards = AgeData ? static_cast<int>(AgeData->Rewards.size()) : 0;
    // The last icon is left out. With four icons `k` runs from 0 to 2, so two rewards show icons 0
    // and 1 and hide 2. The counts are signed so that an empty icon list gives the bound -2 and no
    // pass, where an unsigned one would wrap round.
    for (int k = 0; k <= icons - 2; ++k) {
        Image* icon = RewardIcons[static_cast<std::size_t>(k)].Get();
        if (!icon) continue;
        const bool shown = k < rewards;
        if (shown) {
            const TaskReward& reward = AgeData->Rewards[static_cast<std::size_t>(k)];
            icon->SetSprite(PieceSprite(reward.RewardType, reward.RewardLevel));
        }
        icon->GetObject().SetActive(shown);
    }
    // The index is fixed while the loop above ends at the last icon but one; the two ranges meet
    // exactly when there are four icons.
    if (kPuzzleIcon < icons)
        if (Image* puzzle = RewardIcons[kPuzzleIcon].Get()) {
            // The picture is the same for every level, so it is fetched once and kept.
            if (!puzzle->HasSprite())
                puzzle->SetSprite(App::Current().GetAssets().GetSprite(kPuzzleSprite, kIconPixels));
            puzzle->GetObject().SetActive(AgeData && AgeData->GivePuzzlePiece);
        }
}

void UIViewLevelUp::OnOpen() {
    // Reopened while the sequence runs (the home meter's button, the board's small meter): the
    // sequence owns the view until it closes it.
    if (sequenceRunning_) return;
    // The last sequence shrank the panel to nothing, so a new opening must put its scale back,
    // before the opening pop plays.
    if (Window) Window->GetTransform().localScale = glm::vec3(1);
    if (Frame.panel) PlayPopupOpen(Frame);

    // Hidden by the sequence, so shown again here.
    if (Scrim) Scrim->GetObject().SetActive(true);
    if (AgeMeter) AgeMeter->Set();
    // Has to come before `ShowRewards`, which reads it.
    AgeData = &LevelController::GetData(PersistentData::Data().CurrentTaskListId);
    ShowRewards();
    // Runs at each opening, so the handler of an earlier one has to go first: with two attached,
    // one press would start two sequences. It drops every handler on this button, whoever added
    // it.
    if (LevelUpButton) LevelUpButton->OnClick.Clear();

    // Exactly one of level-up button, incomplete button and coming-soon text ends up shown, as the
    // three share one place in the panel.
    if (!LevelController::CanLevelUp()) {
        if (AgeUpText) AgeUpText->text = Strings::Get("LEVEL_UP_TXT");
        if (RewardsText) RewardsText->text = Strings::Get("LEVEL_UP_REWARDS_TXT");
        if (LevelUpButton) LevelUpButton->GetObject().SetActive(false);
        SetShown(IncompleteButton, true);
        SetShown(ComingSoonText, false);
    } else {
        if (AgeUpText) AgeUpText->text = Strings::Get("AGE_UP_NOW");
        if (RewardsText)
            RewardsText->text = Strings::Get("HAPPY_BIRTHDAY") + "\n" + Strings::Get("COLLECT_REWARD_NOW");
        if (LevelUpButton) {
            LevelUpButton->OnClick.Add(*this, [this] { LevelUp(); });
            LevelUpButton->GetObject().SetActive(true);
        }
        SetShown(IncompleteButton, false);
        SetShown(ComingSoonText, false);
        // The room is finished but no further level exists. This overrides what was just set: the
        // handler stays attached, but its button is hidden.
        if (!LevelController::NewLevelAvailable()) {
            if (AgeUpText) AgeUpText->text = Strings::Get("MORE_AGES_COMING");
            if (LevelUpButton) LevelUpButton->GetObject().SetActive(false);
            SetShown(ComingSoonText, true);
            if (RewardsText) RewardsText->text = Strings::Get("LEVEL_UP_REWARDS_TXT");
        }
    }
    UIView::OnOpen();
}

void UIViewLevelUp::LevelUp() {
    SoundController::Instance().PlaySound(SoundType::MergeSuccessful, 0);
    sequenceRunning_ = true;
    StartRoutine(LevelUpRoutine(Handle<UIViewLevelUp>(this)));
    // The panel takes 0.15 + 0.25 = 0.4 seconds to vanish; without its handler the button does
    // nothing if pressed again in that time.
    if (LevelUpButton) LevelUpButton->OnClick.Clear();
    if (Window) {
        Handle<Object> window(&Window->GetObject());
        Tweens& tweens = App::Current().GetTweens();
        tweens.KillTarget(*window);  // an opening pop still under way
        tweens.Scale(window, glm::vec3(0), kShrinkSeconds).SetDelay(kShrinkDelay);
    }
}

// Takes a handle, not `this`, because the view can be destroyed while the routine waits.
Routine<> UIViewLevelUp::LevelUpRoutine(Handle<UIViewLevelUp> self) {
    SoundController& sound = SoundController::Instance();
    sound.ChangeMusicVolume(kMusicDucked);
    sound.PlaySound(SoundType::AgeUp);
    LevelController& levels = LevelController::Instance();
    levels.StartLevelUp();
    if (self->Scrim) self->Scrim->GetObject().SetActive(false);

    ObjectPooler* pool = self->_UIController ? self->_UIController->UIPool.Get() : nullptr;
    const UIViewHome* home = UIViewHome::Instance();
    const RectTransform* boardButton = home && home->ToBoardButton
                                           ? home->ToBoardButton->GetObject().GetComponent<RectTransform>()
                                           : nullptr;
    // Copies of the visible icons fly to the home screen's board button, about 0.05 seconds apart.
    // With four showing they start at roughly 0, 0.05, 0.10 and 0.15 seconds, the last as the
    // panel begins to shrink. Without a pool or a board button the icons are skipped, with no
    // wait, and the sequence goes on.
    for (std::size_t k = 0; k < self->RewardIcons.size(); ++k) {
        if (!self) co_return;
        Image* icon = self->RewardIcons[k].Get();
        if (!icon || !icon->GetObject().ActiveInHierarchy() || !pool || !boardButton) continue;
        Handle<Object> copy = pool->SpawnFromPool(MoveToUI::kPoolTag, self->GetTransform().Position());
        if (auto* fly = copy ? copy->GetComponent<MoveToUI>() : nullptr)
            fly->Setup(*icon, glm::vec3(boardButton->CanvasCenter(), 0), kIconFlight);
        co_await Seconds(kIconGap);
    }
    if (!self) co_return;

    // Read before `levels.LevelUp()` below, so that the camera is placed for the level just
    // finished.
    const int finished = PersistentData::Data().CurrentTaskListId;
    if (self->camPosSet) self->camPosSet->SetCamPosition(finished);
    if (self->takePhoto) self->takePhoto->TakePicture();
    // Holds the level change and the closing back for 3.5 seconds after the picture is asked for.
    co_await Seconds(kPhotoWait);
    if (!self) co_return;

    levels.LevelUp();
    sound.ChangeMusicVolume(1);
    // Cleared before closing: while it is set `OnOpen` returns at once, and the next opening would
    // show nothing new.
    self->sequenceRunning_ = false;
    Close();
}

}  // namespace nest
