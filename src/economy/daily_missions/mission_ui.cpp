/*
 * Draws one mission row and handles its button. Setup stores the target and fills the fixed parts,
 * then Refresh compares a progress value with that target and switches the row between open and
 * done. The button leads to the board, or on the video row to an ad whose completion raises the
 * saved count and comes back through Refresh.
 */
#include "economy/daily_missions/mission_ui.h"

#include "economy/daily_missions/ui_view_daily_mission.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/scene_controller.h"
#include "online/ads/ad_mgr.h"

namespace nest {

namespace {
constexpr int kIconPixels = 256;

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Handle<Text>& text, bool shown) {
    if (text) text->GetObject().SetActive(shown);
}
}  // namespace

void MissionUI::Start() {
    if (!_button) return;
    // The choice is made once, so _RVButton has to be set before the component starts.
    if (_RVButton)
        _button->OnClick.Add(*this, [this] { WatchRV(); });
    else
        _button->OnClick.Add(*this, [this] { ToBoard(); });
}

void MissionUI::Setup(const std::string& title, int target, const std::string& icon, int progress,
                      MissionData::MissionType type) {
    // Puts the ordinary texts back first, since a row that last held a merge-level mission has
    // them switched off.
    SetShown(_target, true);
    SetShown(_progress, true);
    SetShown(_otherText, false);
    if (_title) _title->text = title;
    if (_target) _target->text = "/ " + std::to_string(target);
    if (_icon && !icon.empty()) _icon->SetSprite(App::Current().GetAssets().GetSprite(icon, kIconPixels));
    _targetTotal = target;
    // A target of 5 is shown as "6"; the comparison in Refresh still uses 5.
    if (type == MissionData::MissionType::MergeLevel) {
        // The target is the 0-based level to merge to; the player counts levels from 1.
        if (_otherText) _otherText->text = std::to_string(target + 1);
        SetShown(_otherText, true);
        SetShown(_target, false);
        SetShown(_progress, false);
    }
    // Has to come after _targetTotal is set, which decides whether the row is done.
    Refresh(progress);
}

void MissionUI::Refresh(int value) {
    const bool done = CheckMission(value);
    // Progress past the target is cut to it: 12 of 10 shows as 10.
    if (_progress) _progress->text = std::to_string(done ? _targetTotal : value);
    if (_button) _button->GetObject().SetActive(!done);
    SetShown(_complete, done);
    SetShown(_presentIcon, !done);
    if (_group) _group->alpha = done ? kDoneAlpha : 1.0f;
}

void MissionUI::ToBoard() {
    UIViewDailyMission::Close();
    SceneController::Instance().SetScene(GameScenes::Board);
}

void MissionUI::WatchRV() {
    // The ad finishes later, when the screen may be gone, so the callback holds a handle and not
    // the bare pointer.
    Handle<MissionUI> self(this);
    AdMgr::Instance().ShowRewardedAd(RVType::daily_mission, [self] {
        if (self) self->OnRVCompleted();
    });
}

void MissionUI::OnRVCompleted() {
    PlayerData& save = PersistentData::Data();
    // Counted before the completion check and saved after it, so the check can see the new video
    // and the save includes it.
    ++save._watchRVs;
    UIViewDailyMission::CheckMissionCompletion(false);
    PersistentData::Save(false, false);
    Refresh(PersistentData::Data()._watchRVs);
}

}  // namespace nest
