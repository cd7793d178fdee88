/*
 * Opening this screen turns off the album's visit reward notice; closing it goes back to the home
 * scene, restores that room's lighting and starts a delayed reopening of the album. While it runs,
 * each late update aims the lesson's button at a shown tag. Tags and flying stars come from the UI
 * controller's pool, so both requests yield nothing without it. The quest panel is opened through
 * this view, which then tells its listeners.
 */
#include "home/vacation/ui_view_visit_vacation.h"

#include "economy/top_bar/move_to_ui.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/scene_controller.h"
#include "home/album/ui_view_album.h"
#include "home/rooms/room_settings.h"
#include "home/sets/home_set.h"
#include "home/vacation/vacation_quest_panel.h"
#include "home/vacation/vacation_upgrade_data.h"
#include "home/vacation/vacation_upgrade_tag.h"

namespace nest {

void UIViewVisitVacation::Init(UIController& uiController) {
    UIView::Init(uiController);
    if (_closeButton) _closeButton->OnClick.Add(*this, [] { Close(); });
}

void UIViewVisitVacation::OnOpen() {
    if (UIViewAlbum* album = UIViewAlbum::Instance()) album->ToggleVacationVisitRewardNotify(false);
    UIView::OnOpen();
}

void UIViewVisitVacation::OnClose() {
    UIView::OnClose();
    LogInfo("Vacation Close Button Pressed!");
    SceneController& scenes = SceneController::Instance();
    scenes.SetScene(GameScenes::Home);
    // The home room's light comes back with it.
    if (HomeSet* home = scenes.HomeSet.Get())
        if (home->CurrentRoom) scenes.UpdateLighting(home->CurrentRoom->ShadowDistance);
    // The routine belongs to the scene controller and uses no member of this view, so its wait
    // does not hang on the view that has just closed.
    scenes.StartRoutine(OpenAlbumLater());
}

Routine<> UIViewVisitVacation::OpenAlbumLater() {
    co_await Seconds(kAlbumDelay);
    if (UIViewAlbum::Instance()) UIViewAlbum::Open();
}

void UIViewVisitVacation::LateUpdate() {
    RefreshLessonButton();
}

void UIViewVisitVacation::RefreshLessonButton() {
    // The lesson's button follows the tags: the first one shown, else the way back.
    Button* next = _closeButton.Get();
    if (_tagContainer)
        for (Object* child : _tagContainer->Children()) {
            const auto* tag = child->GetComponent<VacationUpgradeTag>();
            // Children without upgrade data, hidden ones and those without a button are passed
            // over. With children hidden, shown, shown, the second one wins.
            if (tag && tag->_cachedData && child->ActiveSelf() && tag->_button) {
                next = tag->_button.Get();
                break;
            }
        }
    // The handle is written only when the target changes, since this runs every late update.
    if (_bg3Button.Get() != next) _bg3Button = Handle<Button>(next);
}

void UIViewVisitVacation::ShowQuestPanel(VacationUpgradeData& data, VacationUpgradeTag* tag) {
    if (_vacationQuestPanel) _vacationQuestPanel->Show(data, tag);
    // Listeners are told even when no panel is wired.
    OnQuestPanelShown(data);
}

VacationUpgradeTag* UIViewVisitVacation::GetVacationUpgradeTag() {
    ObjectPooler* pool = _UIController ? _UIController->UIPool.Get() : nullptr;
    if (!pool) return nullptr;
    Handle<Object> copy = pool->SpawnFromPool(VacationUpgradeTag::kPoolTag, GetTransform().Position());
    return copy ? copy->GetComponent<VacationUpgradeTag>() : nullptr;
}

void UIViewVisitVacation::ExploreStars(glm::vec3 startingPos) {
    ObjectPooler* pool = _UIController ? _UIController->UIPool.Get() : nullptr;
    if (!pool || !_starIcon) return;
    for (int i = 0; i < kExploreStarCount; ++i) {
        Handle<Object> copy = pool->SpawnFromPool(MoveToUI::kPoolTag, startingPos);
        // A copy without the mover component is skipped, and the remaining stars still fly.
        if (MoveToUI* star = copy ? copy->GetComponent<MoveToUI>() : nullptr)
            star->Explode(*_starIcon, startingPos, kExploreStarSeconds, {});
    }
}

void UIViewVisitVacation::ToggleCloseButton(bool toggle) {
    if (_closeButton) _closeButton->GetObject().SetActive(toggle);
}

}  // namespace nest
