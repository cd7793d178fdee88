#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Image;
class Object;
class VacationQuestPanel;
class VacationUpgradeData;
class VacationUpgradeProgress;
class VacationUpgradeTag;

/// The overlay while the vacation home is visited: the tags over the room, the purchase count with its
/// energy milestones, the quest panel and the way back to the album.
class UIViewVisitVacation : public UIView<UIViewVisitVacation> {
public:
    static constexpr int kExploreStarCount = 5;
    static constexpr float kExploreStarSeconds = 0.5f;
    /// After the iris home, the album opens again.
    static constexpr float kAlbumDelay = 0.5f;

    Event<VacationUpgradeData&> OnQuestPanelShown;
    Event<> OnBoardButtonShown;
    Event<> OnBoardButtonHidden;

    Handle<Button> _closeButton;
    /// Not wired: a way to the testing reset, kept for the debug tools.
    Handle<Button> _resetDebugButton;
    /// Where the stars of a purchase fly: the purchase count's star.
    Handle<Image> _starIcon;
    Handle<VacationQuestPanel> _vacationQuestPanel;
    Handle<VacationUpgradeProgress> _progressBar;
    /// The parent of the floating tags.
    Handle<Object> _tagContainer;
    /// The button the vacation lesson waits for: the first open upgrade's tag, else the close button.
    Handle<Button> _bg3Button;

    void Init(UIController& uiController) override;
    void ShowQuestPanel(VacationUpgradeData& data, VacationUpgradeTag* tag);
    /// The next pooled tag, placed at the view; null when the pool is missing.
    VacationUpgradeTag* GetVacationUpgradeTag();
    /// Bursts five stars from a canvas point to the purchase count's star.
    void ExploreStars(glm::vec3 startingPos);
    void ToggleCloseButton(bool toggle);
    /// Points `_bg3Button` at the first tag shown, else at the close button.
    void RefreshLessonButton();

protected:
    void OnOpen() override;
    void OnClose() override;
    void LateUpdate() override;

private:
    static Routine<> OpenAlbumLater();
};

}  // namespace nest
