#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/ui_view.h"

namespace nest {

class Button;
class ChangeTag;
class Object;
class PremiumOptionUI;
class UpgradeData;

/// Change-decor mode: a brush tag over every upgrade of the room that has styles (on the home, over
/// those bought), each opening the style panel; the player restyles the room after the fact. Opened
/// over the home screen or over a flashback, which it gives back when it closes.
class UIViewChangeDecor : public UIView<UIViewChangeDecor> {
public:
    static constexpr float kZoomSeconds = 0.5f;
    static constexpr float kHapticWait = 0.1f;
    /// The tags and buttons come back these two waits after the style panel closes, once the
    /// chosen look has sparkled in the room.
    static constexpr float kAfterPanelDelay = 1.0f;
    static constexpr float kRestoreDelay = 0.5f;

    /// The parent of the change tags; the pool keeps its copies here.
    Handle<Object> ChangeTags;
    /// This screen's own style panel.
    Handle<nest::PremiumOptionUI> PremiumOptionUI;
    Handle<Button> CloseButton;
    /// Hides or shows the tags, so the room can be seen bare.
    Handle<Button> TagsButton;
    /// The tags button's looks while the tags show and while they are hidden.
    Handle<Object> ShownIcon;
    Handle<Object> HiddenIcon;
    bool Hide = false;
    /// Opened over the home screen (true) or over a flashback (false).
    bool isHome = true;
    /// The upgrades of the room being restyled.
    std::vector<Handle<UpgradeData>> RoomUpgradeList;

    void Init(UIController& uiController) override;
    /// Zooms to the upgrade and opens the style panel for it; the tags come back once it closes.
    void ShowPremiumOptions(UpgradeData& data);
    /// The tags button.
    void ToggleChangeUI();
    /// Takes the current room's upgrades (`loadhome`) or the flashback room's, and tags each one
    /// with styles; on the home only those bought.
    void SetupRoomList(bool loadhome);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    std::vector<ChangeTag*> Tags() const;
    void ShowTags();
    void HideTags();
    void SetTagsIcon(bool hidden);
    static Routine<> RestoreAfterPanel(Handle<UIViewChangeDecor> view);
};

}  // namespace nest
