/*
 * Drives one puzzle's entry in the album: picture, progress, lock, visit button and the repeating
 * reward. Refresh derives the whole display from the save record, the player's age and Timestamp,
 * so code that changes one of these calls it afterwards. Timestamp is empty while a reward can be
 * collected and holds the end of the wait otherwise; it is mirrored in the preferences under
 * SaveName. Collect starts the wait, RestoreCountdown resumes it after a restart, and
 * OnCountdownFired ends it.
 */
#include "home/daydream/daydream_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "economy/levels/level_controller.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/time_tracker.h"
#include "home/album/ui_view_album.h"
#include "home/daydream/day_dream_controller.h"
#include "home/daydream/puzzle_art.h"
#include "home/daydream/ui_view_day_dream.h"
#include "online/analytics/analytics.h"
#include "online/clock/network_time.h"
#include "services/haptics/haptics.h"
#include "services/services.h"

namespace nest {

namespace {
constexpr const char* kNextRewards = "Next Rewards:\n";
}  // namespace

// The member has the same name as its type, so the type has to be written with its namespace.
DaydreamUI::DaydreamUI() : TimeTracker(std::make_unique<nest::TimeTracker>()) {}
DaydreamUI::~DaydreamUI() = default;

RectTransform* DaydreamUI::GetVisitButtonPosition() const {
    return VisitButton ? VisitButton->GetObject().GetComponent<RectTransform>() : nullptr;
}

// Id is used as an index into the controller's list; outside the list the result is null, and
// Refresh and Collect then do nothing.
const DayDreamData* DaydreamUI::Data() const {
    const auto& puzzles = DayDreamController::Instance().Puzzles;
    return Id >= 0 && Id < static_cast<int>(puzzles.size()) ? &puzzles[static_cast<std::size_t>(Id)]
                                                            : nullptr;
}

PuzzleSaveData& DaydreamUI::Record() const {
    // Looked up each time: the save's list grows and a cloud restore replaces it.
    return DayDreamController::Instance().GetProgress(Id);
}

void DaydreamUI::Start() {
    // The key must exist before RestoreCountdown reads the preferences with it.
    SaveName = fmt::format(kSaveNameFormat, Id);
    if (NameText) NameText->text.clear();
    const DayDreamData* data = Data();
    UnlockAge = data ? data->UnlockAge : 0;
    Record();
    // Subscribed before the countdown is restored, so that an expiry raised while restoring is
    // heard.
    TimeTracker->OnTimeExpired.Add(*this, [this](int) { OnCountdownFired(); });
    RestoreCountdown();
    if (VisitButton) VisitButton->OnClick.Add(*this, [this] { Visit(); });
    if (CollectButton) CollectButton->OnClick.Add(*this, [this] { Collect(); });
    DayDreamController& controller = DayDreamController::Instance();
    controller.OnGetPuzzlePiece.Add(*this, [this](int puzzle, int) {
        if (puzzle == Id) Refresh();
    });
    // Going to any puzzle's set hides this entry's picture; Refresh, run again when the tab opens,
    // brings it back.
    controller.OnGoToPuzzleSet.Add(*this, [this](int) { ShowPicture(false); });
    SceneController::Instance().OnGameFocus.Add(*this, [this](bool focused) {
        if (focused) RegainedFocus();
    });
    if (UIViewDayDream* tab = UIViewDayDream::Instance()) tab->OnViewOpened.Add(*this, [this] { Refresh(); });
    if (LockedText) LockedText->text = fmt::format("{} {}", Strings::Get("DREAM_UNLOCKS"), UnlockAge);
    Refresh();
}

// The entry opens at the unlock age itself: with an UnlockAge of 8 it is locked at 7 and open at
// 8.
bool DaydreamUI::IsLocked() const {
    return LevelController::GetAge() < UnlockAge;
}

void DaydreamUI::ShowPicture(bool show) {
    if (PuzzleImage) PuzzleImage->GetObject().SetActive(show);
    if (Covers) Covers->GetObject().SetActive(show);
}

// The entry has three states: unfinished; finished with new pieces still to be seen; and finished
// and seen, when the reward cycle runs. The lock is applied last, over whichever state was found.
void DaydreamUI::Refresh() {
    const DayDreamData* data = Data();
    if (!data) return;
    const PuzzleSaveData& progress = Record();
    const PuzzleArt& art = PuzzleArt::Of(GetApp(), *data);
    const bool complete = progress.IsCompleted;
    const bool waiting = !progress.NewPieces.empty();
    if (PuzzleImage) {
        PuzzleImage->GetObject().SetActive(true);
        PuzzleImage->SetSprite(complete ? art.clear : art.blur);
    }
    if (complete && NameText) NameText->text = data->Name;
    bool showCovers = false;
    if (!complete) {
        // Five of twelve pieces fill the bar to 0.417, and the label rounds that to 42%.
        const float fill =
            static_cast<float>(progress.UnlockedPieces.size()) / static_cast<float>(data->Size);
        SetProgress(Progress, fill);
        if (Progress.label)
            Progress.label->text = fmt::format("{}%", static_cast<int>(std::lround(fill * 100)));
        showCovers = true;
        if (Covers) {
            // Child n of Covers stands for piece n and is active exactly when that piece is
            // unlocked.
            const auto children = Covers->GetObject().Children();
            for (std::size_t n = 0; n < children.size(); ++n)
                children[n]->SetActive(std::find(progress.UnlockedPieces.begin(),
                                                 progress.UnlockedPieces.end(),
                                                 static_cast<int>(n)) != progress.UnlockedPieces.end());
        }
    } else if (waiting) {
        // The bar stays full until the visit, where SetupPuzzle empties the list of new pieces and
        // the reward cycle can begin.
        SetProgress(Progress, 1.0f);
        if (Progress.label) Progress.label->text = "100%";
    }
    if (Covers) Covers->GetObject().SetActive(showCovers);
    const bool rewardCycle = complete && !waiting;
    // An empty Timestamp offers the reward and a set one shows the countdown, so the two never
    // show together.
    if (CollectButton) CollectButton->GetObject().SetActive(rewardCycle && Timestamp.empty());
    if (NextRewards) NextRewards->SetActive(rewardCycle && !Timestamp.empty());
    if (Notification) Notification->SetActive(waiting);

    const bool locked = IsLocked();
    if (Locked) Locked->SetActive(locked);
    if (VisitButton) VisitButton->GetObject().SetActive(!locked);
    if (NameText) NameText->GetObject().SetActive(!locked);
    if (Progress.root) Progress.root->SetActive(!locked && !rewardCycle);
    // Overrides the reward controls set above, which do not take the lock into account.
    if (locked) {
        if (CollectButton) CollectButton->GetObject().SetActive(false);
        if (NextRewards) NextRewards->SetActive(false);
    }
}

void DaydreamUI::Update() {
    if (!UIViewDayDream::IsOpen() || !NextRewards || !NextRewards->ActiveSelf() || !NextRewardText) return;
    // One second is added to the tracker's value, so a remaining 0 is shown as 1.
    NextRewardText->text =
        kNextRewards + UIController::FormatTime(static_cast<float>(TimeTracker->SecondsToNext() + 1));
}

void DaydreamUI::RestoreCountdown() {
    Preferences& prefs = GetApp().GetPreferences();
    // A stored end time counts only for a completed puzzle; otherwise Timestamp stays as it is and
    // no countdown starts.
    if (!Record().IsCompleted || !prefs.HasKey(SaveName)) return;
    Timestamp = prefs.GetString(SaveName);
    StartCountdown();
}

void DaydreamUI::StartCountdown() {
    TimeTracker->CheckTimePassed(Timestamp, static_cast<float>(SecondsToRefresh));
}

void DaydreamUI::RegainedFocus() {
    // Checks the same end time again after a spell in the background, but only while a wait is
    // running.
    if (TimeTracker->IsCounting() && !Timestamp.empty()) StartCountdown();
}

void DaydreamUI::OnCountdownFired() {
    // Both the field and the stored key go before Refresh, which then shows the collect button,
    // and a restart does not resume the finished wait.
    Timestamp.clear();
    Preferences& prefs = GetApp().GetPreferences();
    prefs.DeleteKey(SaveName);
    prefs.Save();
    if (UIViewAlbum* album = UIViewAlbum::Instance()) {
        album->ToggleDaydreamRewardNotify(true);
        album->ShowNotification();
    }
    Refresh();
}

void DaydreamUI::Collect() {
    const DayDreamData* data = Data();
    if (!data) return;
    // This is the end of the wait, not the moment of collecting. It is saved before the reward is
    // given, so the wait is already on record when GiveReward runs.
    Timestamp = NetworkTime::Now().AddSeconds(SecondsToRefresh).ToString();
    Preferences& prefs = GetApp().GetPreferences();
    prefs.SetString(SaveName, Timestamp);
    prefs.Save();
    StartCountdown();
    DayDreamController::Instance().GiveReward(*data, EnergyBubble.Get());
    Analytics::DDNA_LogEvent_uiInteraction("collect", "album", "daydreamUI", "energy", "Daydream", "");
    // Straight to the motor, past the vibration setting.
    GetServices().GetHaptics().Play(HapticPattern::RigidImpact);
    SoundController::Instance().PlaySound(SoundType::TaskComplete);
    // With Timestamp set, this swaps the collect button for the countdown.
    Refresh();
}

void DaydreamUI::Visit() {
    // Covers and the notification are hidden at once, without waiting for a Refresh; the record
    // itself changes later, in SetupPuzzle.
    if (Covers) Covers->GetObject().SetActive(false);
    if (Notification) Notification->SetActive(false);
    Analytics::DDNA_LogEvent_uiInteraction("visit", "album", "daydreamUI", fmt::format("daydream_{}", Id),
                                           "Daydream", "");
    DayDreamController::Instance().OpenDaydream(Id, Record());
}

}  // namespace nest
