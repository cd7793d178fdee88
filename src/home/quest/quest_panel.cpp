/*
 * Runs the sale of one upgrade from tap to aftermath. `Show` caches the upgrade and its tag, fills
 * in the texts and moves the camera; `HandlePurchase` checks the price, pays, reveals the upgrade
 * and starts `DidPurchaseDelay`; that routine waits out the style choice and the dialog, then
 * calls `Close`. The cached handles, the sequence blocker and the routine handle are the state
 * these steps share. Each step that hides part of the home screen relies on `Close` to bring it
 * back.
 */
#include "home/quest/quest_panel.h"

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "board/board_screen/ui_view_board.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/dialogs/ui_view_dialog.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/localization/strings.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/scene_controller.h"
#include "home/character/player_holder.h"
#include "home/decor/premium_option_ui.h"
#include "home/rooms/room_settings.h"
#include "home/sets/home_set.h"
#include "home/upgrades/premium_upgrade_data.h"
#include "home/upgrades/upgrade_controller.h"
#include "home/upgrades/upgrade_data.h"
#include "home/upgrades/upgrade_tag.h"
#include "online/analytics/analytics.h"
#include "store/offers/ui_view_special_offer.h"

namespace nest {

namespace {

// An empty handle is skipped, so a part that was never assigned, such as `TagContainer` before the
// caller sets it, does no harm.
void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// May return null, so callers test the result before using it.
HomeSet* Home() {
    return SceneController::Instance().HomeSet.Get();
}

// Without a home set this is false, and callers take the ordinary, non-event path.
bool InEvent() {
    const HomeSet* home = Home();
    return home && home->InEvent;
}

void SetBoardButton(bool shown) {
    UIViewHome* view = UIViewHome::Instance();
    if (!view) return;
    if (shown)
        view->ShowToBoardButton();
    else
        view->HideToBoardButton();
}

void ToggleAlbumButton(bool toggle) {
    if (UIViewHome* view = UIViewHome::Instance()) view->ToggleAlbumButton(toggle);
}

void ToggleOfferWall(bool toggle) {
    UIViewSpecialOffer::SetOfferWall(toggle);
}

void SetSeasonalBoardButtons(bool /*shown*/) {
    // TODO(events): UIViewSeasonalHome::HideToBoardButton / ShowToBoardButton.
}

}  // namespace

// `Show` also calls this directly, so the flag has to make repeat calls harmless. Without it a
// second listener would be added and one tap would run `Close` twice.
void QuestPanel::Awake() {
    if (wired_) return;
    wired_ = true;
    if (CloseButton) CloseButton->OnClick.Add(*this, [this] { Close(); });
}

void QuestPanel::OnEnable() {
    if (Panel) {
        Tweens& tweens = GetApp().GetTweens();
        // A pop still running from an earlier opening would go on writing the scale, so it is
        // killed before the reset. `SetTarget` below ties the new tween to the same object, which
        // is how this call finds it next time.
        tweens.KillTarget(*Panel);
        // Only x and y grow from zero; z stays at 1 throughout.
        Panel->GetTransform().localScale = glm::vec3(0, 0, 1);
        tweens.Scale(Panel, glm::vec3(1), kPopSeconds).SetEase(Ease::OutBack).SetTarget(*Panel);
    }
    // Reopening cancels a purchase sequence that is still waiting, since its `Close` would
    // otherwise shut the newly opened panel. That `Close` would also have lifted the blocker, so
    // the blocker is lifted here instead.
    if (PurchaseDelayRoutine.Running()) PurchaseDelayRoutine.Stop();
    PurchaseDelayRoutine = RoutineHandle();
    SetShown(SequenceBlocker, false);
}

void QuestPanel::Show(UpgradeData& data, UpgradeTag* tag) {
    Awake();
    GetObject().SetActive(true);
    SetShown(TagContainer, false);
    SetBoardButton(false);
    if (InEvent()) SetSeasonalBoardButtons(false);

    // `HandlePurchase` works from these handles, not from arguments, so they must be set before
    // the button can be tapped.
    _CachedData = Handle<UpgradeData>(&data);
    _CachedTag = Handle<UpgradeTag>(tag);
    if (Title) Title->text = Strings::Get(data.Name);
    if (Desc) Desc->text = Strings::Get(data.Description);
    ToggleAlbumButton(false);
    ToggleOfferWall(false);

    // Zero or less counts as free: a cost of 3 shows "3" with the star, a cost of 0 shows the
    // "FREE" text without it.
    const bool free = data.Cost.Currency <= 0;
    if (CostText) CostText->text = free ? Strings::Get("FREE") : std::to_string(data.Cost.Currency);
    SetShown(CostIcon, !free);
    if (DoItButton) {
        // The panel is reused for one upgrade after another. Without the removal each `Show` would
        // add another listener, and a single tap would buy several times over.
        DoItButton->OnClick.RemoveOwner(*this);
        DoItButton->OnClick.Add(*this, [this] { HandlePurchase(); });
    }

    const Transform* zoom = data.ZoomCameraPosition.Get();
    // A local position of exactly zero means the upgrade has no zoom, and the camera stays where
    // it is. The test reads the local position, but the move uses the world pose, with the
    // rotation turned into Euler degrees.
    if (zoom && zoom->localPosition != glm::vec3(0.0f))
        if (HomeSet* home = Home())
            home->MoveCamera(zoom->Position(), glm::degrees(glm::eulerAngles(zoom->Rotation())),
                             kZoomSeconds);
}

void QuestPanel::HandlePurchase() {
    // `Close` empties the handle, so a late tap ends here.
    if (!_CachedData) return;
    UpgradeData& data = *_CachedData;
    // Tested before anything changes: on failure the panel stays open with its data still cached,
    // and the player can try again.
    if (!CurrencyManager::CanAfford(data.Cost)) {
        if (UIViewBoard* board = UIViewBoard::Instance())
            board->ShowMessage(Strings::Get("CANT_AFFORD"), DoItCanvasPoint(), false);
        HapticController::Haptic(HapticType::Failure, kHapticWait);
        return;
    }
    const bool inEvent = InEvent();
    if (inEvent) {
        // TODO(events): SeasonalEventsController::PurchaseUpgrade stores it in the seasonal save.
    } else {
        UpgradeController::Instance().PurchaseUpgrade(data);
    }
    const Cost price = data.Cost;
    CurrencyManager::Use(price, "upgrade purchased", "");
    if (_CachedTag) _CachedTag->Hide();
    const glm::vec3 starsFrom = DoItCanvasPoint();
    // This only hides the panel and is not a `Close`: the tags, album button and camera stay as
    // `Show` left them until the routine finishes.
    GetObject().SetActive(false);
    // Until the sequence closes the panel, nothing behind it may take a tap.
    SetShown(SequenceBlocker, true);

    if (inEvent) {
        SetSeasonalBoardButtons(false);
    } else if (UIViewHome* view = UIViewHome::Instance()) {
        view->ExploreStars(starsFrom);
        view->HideToBoardButton();
    }

    SceneController& scenes = SceneController::Instance();
    // The flag drops both the cloud and the pop-up animation; `Setup(true)` runs either way.
    if (!data.NoSmokeOnShow) {
        if (scenes.ObjectPool && data.ObjectToShow)
            scenes.ObjectPool->SpawnFromPool(kCloudPool, data.ObjectToShow->GetTransform().Position());
        data.PopUp();
    }
    data.Setup(true);

    // The styles are sorted into one gem slot and one slot for every other type. If two share a
    // slot the later one wins, and a slot with no match is passed on as null.
    const bool premiumOptions = !data.PremiumObjects.empty();
    if (premiumOptions) {
        PremiumUpgradeData* video = nullptr;
        PremiumUpgradeData* gems = nullptr;
        for (const Handle<PremiumUpgradeData>& style : data.PremiumObjects) {
            if (!style) continue;
            if (style->Type == PurchaseType::Currency)
                gems = style.Get();
            else
                video = style.Get();
        }
        if (PremiumOptionUI) PremiumOptionUI->Show(data, video, gems);
    } else {
        // The default option is logged here only for upgrades without styles. The room is an empty
        // string when there is no home set or current room.
        const HomeSet* home = Home();
        const std::string room = home && home->CurrentRoom ? home->CurrentRoom->Id : std::string();
        Analytics::DDNA_LogEvent_upgradedecoration(room, data.GetObject().Name(),
                                                   PremiumSelected::DefaultOption);
    }

    // The handle is kept so that `OnEnable` can stop the sequence. The routine gets handles, not
    // references, because the panel or the upgrade may be gone by the time it resumes.
    PurchaseDelayRoutine = scenes.StartRoutine(
        DidPurchaseDelay(Handle<QuestPanel>(this), Handle<UpgradeData>(&data), premiumOptions));
    if (OnUpdatePurchased.HasListeners()) OnUpdatePurchased(data);
    HapticController::Haptic(HapticType::Success, kHapticWait);
}

// Without styles or a dialog, `Close` comes 1 second after the purchase and the status check at
// 1.5 seconds. A style choice holds up everything after it, and a dialog adds its own open time
// plus 0.25 seconds.
Routine<> QuestPanel::DidPurchaseDelay(Handle<QuestPanel> panel, Handle<UpgradeData> data,
                                       bool premiumOptions) {
    if (premiumOptions) {
        // A named awaiter: GCC 12 destroys the temporaries of a co_await expression twice, which
        // would release the panel's handle twice.
        auto stylePanelClosed = While([panel] {
            // The wait also ends if the panel or its style panel disappears, so the sequence
            // cannot hang on them.
            return panel && panel->PremiumOptionUI && panel->PremiumOptionUI->GetObject().ActiveSelf();
        });
        co_await stylePanelClosed;
    }
    co_await Seconds(kCloseDelay);
    if (data && data->Dialog) {
        UIViewDialog::ShowDialog(data->Dialog, 0, 0.0f);
        co_await While([] { return UIViewDialog::IsOpen(); });
        co_await Seconds(kAfterDialogDelay);
    }
    // This call lifts the sequence blocker and gives the home screen back.
    if (panel) panel->Close();
    // As long as the camera's way back, which `Close` has just started with `kZoomSeconds`, so the
    // check for new upgrades comes as that move ends.
    co_await Seconds(kStatusDelay);
    if (InEvent()) {
        SetSeasonalBoardButtons(true);
        // TODO(events): SeasonalEventsController::CheckUpgradeStatus.
    } else {
        SetBoardButton(true);
        UpgradeController::Instance().CheckUpgradeStatus();
    }
    if (PlayerHolder* player = PlayerHolder::Registered()) player->PlayFidget();
}

// Undoes what `Show` changed. It serves both the close button and the end of a purchase; in the
// second case the object is already inactive and the remaining steps are what matter.
void QuestPanel::Close() {
    ResetData();
    GetObject().SetActive(false);
    SetShown(SequenceBlocker, false);
    SetShown(TagContainer, true);
    ToggleAlbumButton(true);
    if (HomeSet* home = Home()) home->SetCameraPosition(true, kZoomSeconds);
    SetBoardButton(true);
    ToggleOfferWall(true);
    if (InEvent()) SetSeasonalBoardButtons(true);
}

void QuestPanel::ResetData() {
    _CachedData = Handle<UpgradeData>();
    _CachedTag = Handle<UpgradeTag>();
}

void QuestPanel::DisableInput() {
    if (DoItGroup) DoItGroup->blocksRaycasts = false;
    if (CloseGroup) CloseGroup->blocksRaycasts = false;
}

// Passing false leaves the close button as it was; it does not switch it off.
void QuestPanel::EnableInput(bool enableCloseBtn) {
    if (DoItGroup) DoItGroup->blocksRaycasts = true;
    if (CloseGroup && enableCloseBtn) CloseGroup->blocksRaycasts = true;
}

glm::vec3 QuestPanel::GetDoItBtnPos() const {
    return DoItCanvasPoint();
}

// Falls back to the canvas origin when the button or its rect is missing, so callers need no check
// of their own.
glm::vec3 QuestPanel::DoItCanvasPoint() const {
    const auto* rect = DoItButton ? DoItButton->GetObject().GetComponent<RectTransform>() : nullptr;
    return rect ? glm::vec3(rect->CanvasCenter(), 0) : glm::vec3(0);
}

}  // namespace nest
