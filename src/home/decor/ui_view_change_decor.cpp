/*
 * Runs the mode in which the player restyles upgrades, either in the current room or in a
 * flashback. OnOpen gives each eligible upgrade a tag; ShowPremiumOptions takes one upgrade,
 * clears the controls away and opens the style panel for it, and RestoreAfterPanel waits for that
 * panel to close and puts the controls and camera back. isHome, set on opening, decides until
 * closing which room is used and which view returns at the end.
 */
#include "home/decor/ui_view_change_decor.h"

#include <glm/gtc/quaternion.hpp>

#include "economy/top_bar/ui_view_top.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "home/character/player_holder.h"
#include "home/decor/change_tag.h"
#include "home/decor/premium_option_ui.h"
#include "home/flashback/ui_view_flashback.h"
#include "home/rooms/room_settings.h"
#include "home/sets/home_set.h"
#include "home/upgrades/premium_upgrade_data.h"
#include "home/upgrades/upgrade_data.h"

namespace nest {

namespace {

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Handle<Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

HomeSet* Home() {
    return SceneController::Instance().HomeSet.Get();
}

void MoveCameraTo(const Transform& pose, float seconds) {
    // eulerAngles gives radians and the camera move is passed degrees, so a quarter turn goes in
    // as 90 and not about 1.57.
    if (HomeSet* home = Home())
        home->MoveCamera(pose.Position(), glm::degrees(glm::eulerAngles(pose.Rotation())), seconds);
}

void SetFlashbackCloseButton(bool shown) {
    if (UIViewFlashback* flashback = UIViewFlashback::Instance()) SetShown(flashback->CloseButton, shown);
}

}  // namespace

void UIViewChangeDecor::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { Close(); });
    if (TagsButton) TagsButton->OnClick.Add(*this, [this] { ToggleChangeUI(); });
}

// Inactive tags are included, so those switched off by an earlier close are still found.
std::vector<ChangeTag*> UIViewChangeDecor::Tags() const {
    std::vector<ChangeTag*> tags;
    if (ChangeTags) ChangeTags->GetComponentsInChildren(tags, true);
    return tags;
}

void UIViewChangeDecor::OnOpen() {
    for (ChangeTag* tag : Tags()) tag->GetTransform().localScale = glm::vec3(0.0f);
    // Read before the home view closes, since IsOpen would no longer tell where the player came
    // from. OnClose and RestoreAfterPanel rely on it.
    isHome = UIViewHome::IsOpen();
    SetupRoomList(isHome);
    if (isHome)
        UIViewHome::Close();
    else
        SetFlashbackCloseButton(false);
    ShowTags();
    UIView::OnOpen();
}

void UIViewChangeDecor::OnClose() {
    HideTags();
    if (isHome)
        UIViewHome::Open();
    else
        SetFlashbackCloseButton(true);
    Hide = false;
    SetTagsIcon(false);
    for (ChangeTag* tag : Tags()) tag->GetObject().SetActive(false);
    // HideTags has closed the top bar, so opening it again has to come after that call.
    UIViewTop::Open();
    UIView::OnClose();
}

void UIViewChangeDecor::SetupRoomList(bool loadhome) {
    const HomeSet* home = Home();
    const RoomSettings* room = !home      ? nullptr
                               : loadhome ? home->CurrentRoom.Get()
                                          : home->FlashbackRoom.Get();
    RoomUpgradeList = room ? room->Upgrades : std::vector<Handle<UpgradeData>>();
    UIViewHome* homeView = UIViewHome::Instance();
    for (std::size_t i = 0; i < RoomUpgradeList.size(); ++i) {
        // `i` is also the number passed to the unlock check, so empty entries are skipped in place
        // and not removed from the list.
        UpgradeData* data = RoomUpgradeList[i].Get();
        if (!data) continue;
        // Cleared first, so an upgrade that gets no tag this time does not keep one from an
        // earlier opening.
        data->ChangeTag = Handle<ChangeTag>();
        // A flashback shows the earlier room finished, so every styled upgrade there is open to restyle.
        if (loadhome && !SaveManager::CheckUpgradeUnlocked(static_cast<int>(i))) continue;
        if (data->PremiumObjects.empty()) continue;
        ChangeTag* tag = homeView ? homeView->GetChangeTag() : nullptr;
        if (!tag) continue;
        data->ChangeTag = Handle<ChangeTag>(tag);
        tag->Setup(*data);
    }
}

void UIViewChangeDecor::ShowTags() {
    UIViewTop::Open();
    HapticController::Haptic(HapticType::Light, kHapticWait);
    if (SoundController* sound = SoundController::Registered()) sound->PlaySound(SoundType::GeneratorSpawn);
    for (ChangeTag* tag : Tags()) tag->Show();
}

void UIViewChangeDecor::HideTags() {
    UIViewTop::Close();
    HapticController::Haptic(HapticType::Light, kHapticWait);
    for (ChangeTag* tag : Tags()) tag->HideUI();
}

void UIViewChangeDecor::SetTagsIcon(bool hidden) {
    SetShown(ShownIcon, !hidden);
    SetShown(HiddenIcon, hidden);
}

void UIViewChangeDecor::ToggleChangeUI() {
    Hide = !Hide;
    if (Hide)
        HideTags();
    else
        ShowTags();
    SetTagsIcon(Hide);
}

void UIViewChangeDecor::ShowPremiumOptions(UpgradeData& data) {
    SetShown(CloseButton, false);
    SetShown(TagsButton, false);
    const Transform* zoom = data.ZoomCameraPosition.Get();
    // A zoom transform at local zero counts as not set, and the camera then stays where it is.
    if (zoom && zoom->localPosition != glm::vec3(0.0f)) MoveCameraTo(*zoom, kZoomSeconds);

    PremiumUpgradeData* video = nullptr;
    PremiumUpgradeData* gems = nullptr;
    // Currency styles fill the gem card and any other type the video card. If two styles share a
    // card, the later one in the list is shown.
    for (const Handle<PremiumUpgradeData>& style : data.PremiumObjects) {
        if (!style) continue;
        (style->Type == PurchaseType::Currency ? gems : video) = style.Get();
    }
    SetShown(ChangeTags, false);
    if (PremiumOptionUI) PremiumOptionUI->Show(data, video, gems);
    // Started after Show, because a routine that found the panel still inactive would take it as
    // closed and end its wait at once.
    StartRoutine(RestoreAfterPanel(Handle<UIViewChangeDecor>(this)));
}

Routine<> UIViewChangeDecor::RestoreAfterPanel(Handle<UIViewChangeDecor> view) {
    // A named awaiter: GCC 12 destroys the temporaries of a co_await expression twice.
    auto panelClosed = While(
        [view] { return view && view->PremiumOptionUI && view->PremiumOptionUI->GetObject().ActiveSelf(); });
    // The wait also ends if the view is destroyed, hence the test after the delays. Too few gems
    // leaves the panel active, so the controls stay hidden until it closes.
    co_await panelClosed;
    co_await Seconds(kAfterPanelDelay);
    co_await Seconds(kRestoreDelay);
    if (!view) co_return;
    SetShown(view->CloseButton, true);
    SetShown(view->TagsButton, true);
    SetShown(view->ChangeTags, true);
    const HomeSet* home = Home();
    const RoomSettings* room = !home          ? nullptr
                               : view->isHome ? home->CurrentRoom.Get()
                                              : home->FlashbackRoom.Get();
    if (room && room->CameraView) MoveCameraTo(*room->CameraView, kZoomSeconds);
    if (PlayerHolder* player = PlayerHolder::Registered()) player->PlayFidget();
}

}  // namespace nest
