#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Button;
class CanvasGroup;
class ChangeTag;
class Image;
class Object;
class QuestPanel;
class Sprite;
class Text;
class UpgradeData;
class UpgradeTag;

/// The screen over the home set: the way to the board, the age meter, the home's feature buttons, the
/// quest panel and the tags over the room. It keeps no game state; the tutorials switch its parts off
/// and on through the Disable/Enable operations, which leave a control visible but deaf to taps.
class UIViewHome : public UIView<UIViewHome> {
public:
    /// Game seconds before the marker invites a player with open tasks to the board.
    static constexpr float kHintSeconds = 6.0f;
    static constexpr int kExploreStarCount = 5;
    static constexpr float kExploreStarSeconds = 0.5f;
    static constexpr float kBumpPunch = 0.2f;
    static constexpr float kBumpSeconds = 0.5f;
    static constexpr int kBumpVibrato = 10;
    static constexpr float kBumpElasticity = 1.0f;
    static constexpr const char* kUpgradeTagPool = "UpgradeTag";
    static constexpr const char* kChangeTagPool = "ChangeTag";

    Event<> OnBoardButtonHidden;
    Event<> OnBoardButtonShown;
    Event<const UpgradeData&> OnQuestPanelShown;
    /// A premium decor choice was confirmed (raised by the style panel a moment later).
    Event<const UpgradeData&> OnPremiumUpgradeConfirm;

    /// The object holding the home age meter.
    Handle<Object> AgeMeter;
    /// Optional; `AgeUpGroup` takes its input away.
    Handle<Button> AgeUpButton;
    Handle<CanvasGroup> AgeUpGroup;
    /// Where flying stars land: the top bar's star counter, which shows over the home too.
    Handle<Image> StarIcon;
    Handle<Button> ToBoardButton;
    Handle<CanvasGroup> BoardButtonGroup;
    /// Optional.
    Handle<Button> AlbumButton;
    /// Optional.
    Handle<Button> DailyMissionButton;
    /// The time left to the next day's missions, across the missions button's foot.
    Handle<Text> DailyMissionTimerText;
    // TODO(events): the live-event button (`EventButton`), shown by the hint check and hidden on close.
    /// The marker that bounces over the board button.
    Handle<Object> attention;
    Handle<nest::QuestPanel> QuestPanel;
    /// The parent of the upgrade tags; its group blocks or lets through their taps.
    Handle<CanvasGroup> UpgradeContainer;
    /// Shown by an upgrade tag's message when the player cannot afford the upgrade.
    const Sprite* CantAffordSprite = nullptr;
    /// The running hint wait; not running when there is none.
    RoutineHandle PlayRoutine;

    void Init(UIController& uiController) override;
    /// Starts the interstitial clock and goes to the board.
    void ToBoard();
    /// Hides the marker; shows it 6 s later while the player has open tasks, no age-up waits and no
    /// story plays.
    void StartNotificationCheck();
    /// Off the event board: shown only when asked and from the second level on.
    void ToggleAlbumButton(bool toggle);
    /// Off the event board: shown when asked, once the daily missions are open to the player's level.
    void ToggleDailyMissionButton(bool toggle);
    /// The album, mission and board buttons take taps or not; the offer column and the event button
    /// show or hide with them.
    void ToggleHomeButtons(bool toggle);
    void ToggleAgeUp(bool toggle);
    void ToggleUpgradeContainer(bool toggle);
    void HideToBoardButton();
    void ShowToBoardButton();
    /// The board button's canvas position (tutorial finger, flight target).
    glm::vec3 GetBoardButtonPos() const;
    /// World position of the age-up button; the meter's own when there is no button.
    glm::vec3 GetAgeUpButtonPos() const;
    nest::QuestPanel* GetQuestPanel() const { return QuestPanel.Get(); }
    void ShowQuestPanel(UpgradeData& data, UpgradeTag* tag);
    /// The next pooled upgrade tag, placed at the view; null when the pool is missing.
    UpgradeTag* GetUpgradeTag();
    /// The next pooled tag of change-decor mode, placed at the view; null when the pool is missing.
    ChangeTag* GetChangeTag();
    /// Bursts five stars from a canvas point to the star counter.
    void ExploreStars(glm::vec3 startingPos);
    /// A springy punch of the board button.
    void BumpToBoardButton();

    void DisableUI();
    void EnableUI();
    void DisableAgeUpButton();
    void EnableAgeUpButton();
    void DisableBoardButton();
    void EnableBoardButton();
    void DisableUpgradeTags();
    void EnableUpgradeTags();
    void DisableQuestPanel();
    void EnableQuestPanel(bool enableCloseBtn);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    static Routine<> CheckAfterThisFrame(Handle<UIViewHome> view);
    static Routine<> ShowHintLater(Handle<UIViewHome> view);
    /// The star counter of the top bar, looked up when the layout left none.
    Image* StarTarget();
    void SetAttention(bool shown);
};

}  // namespace nest
