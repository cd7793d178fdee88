#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/popup_frame.h"
#include "online/cloud/cloud_progress_data.h"

namespace nest {

class Button;
class Text;

/// The keep-or-load dialog: the cloud game's summary beside this device's, a button that loads the
/// cloud game and one that keeps the device's. The spinner covers the screen while a choice runs.
class UIViewSyncAccount : public UIView<UIViewSyncAccount> {
public:
    /// Carries out the choice: `saveFromCloud` true loads the cloud game, false keeps the device's.
    /// It may close other screens; the dialog closes itself once the routine ends without failing.
    using ChoiceAction = std::function<Routine<>(bool saveFromCloud)>;

    Handle<Button> _loadGameButton;
    Handle<Button> _keepCurrentButton;
    Handle<Text> _cloudGameText;
    Handle<Text> _localGameText;
    /// The panel that pops in as the dialog opens.
    PopupFrame Frame;

    /// Fills both sides (the local one from the main save) and opens the dialog.
    static void Show(const CloudProgressData& cloudData, ChoiceAction choose);
    /// One side's text: the level, upgrades, gems and the last update as a short date ("UNKNOWN"
    /// when the time stamp cannot be read).
    static std::string Describe(int level, int upgrades, int gems, const std::string& timestamp);

    void Init(UIController& uiController) override;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    /// Runs the choice under the spinner; a failure keeps the dialog open.
    Routine<> Choose(bool saveFromCloud);

    ChoiceAction choose_;
    bool choosing_ = false;
};

}  // namespace nest
