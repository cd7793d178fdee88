#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/popup_frame.h"

namespace nest {

class Button;
class DebugHandController;
class DebugLevelSelect;
class Object;
class RequestTester;
class Text;
class TextField;

/// The testers' hidden screen: ten taps on an invisible button and the password open its
/// diagnostics and cheats. Nothing here is reached by normal play; the unlock lasts as long as the
/// scene.
class UIViewDebug : public UIView<UIViewDebug> {
public:
    /// The tap on the hidden button that opens the screen, and every one after it.
    static constexpr int kTapsToOpen = 10;
    static constexpr const char* kProductName = "Nestgrove";
    static constexpr const char* kEnableLocalTime = "ENABLE LOCAL TIME";
    static constexpr const char* kDisableLocalTime = "DISABLE LOCAL TIME";
    static constexpr const char* kRestartGame = "RESTART GAME";
    /// The source named in the wallets' grants and the puzzle piece's, and in the reward stack's
    /// (which reports nothing for it).
    static constexpr const char* kSource = "debug";
    static constexpr const char* kRewardSource = "Debug";
    static constexpr const char* kPushId = "debug";
    static constexpr int kPushDelaySeconds = 10;
    static constexpr int kPiggyBankGems = 100;
    /// The object the debug hand is made under, over every screen.
    static constexpr const char* kSharedCanvas = "Shared Canvas";

    /// Unlocked in this scene.
    bool DebugOpened = false;
    /// Taps on the hidden button since the scene started; never reset.
    int TapCount = 0;

    Handle<Text> GameVersionText;
    Handle<Text> UserIdText;
    Handle<Text> TimeText;
    Handle<Text> ResText;
    Handle<Text> ABText;
    /// The local-clock switch's label, which its action also reads.
    Handle<Text> LocalTimeText;
    /// The unlocked part: diagnostics and cheats, on a panel of its own.
    Handle<Object> ProtectedView;
    PopupFrame ProtectedFrame;
    /// The invisible button, on a canvas that is always on.
    Handle<Button> DebugButton;
    /// The panel that asks for the password, and its field, whose text shows masked in `PasswordMask`.
    PopupFrame PasswordFrame;
    Handle<TextField> PasswordInput;
    Handle<Text> PasswordMask;
    Handle<Button> CloseButton;
    Handle<Button> PasswordCloseButton;
    Handle<DebugLevelSelect> LevelSelect;
    Handle<RequestTester> Tester;
    /// What `ToggleDebugHand` copies under the shared canvas, and the live copy.
    Template DebugHand;
    Handle<DebugHandController> Hand;
    /// The expected hash of the password (see `debug_password`), from the settings; empty: nothing
    /// unlocks.
    std::string PasswordHash;

    void Init(UIController& uiController) override;

    /// The hidden button's tap.
    void ShowDebugger();
    /// Unlocks when `value` hashes to the expected hash; anything else does nothing.
    void CheckPassword(const std::string& value);
    void OpenDebugger();

    void AddCoins(int amount);
    void ZeroCoins();
    void AddGems(int amount);
    void ZeroGems();
    void AddEnergy(int amount);
    void ZeroEnergy();
    /// One piece of each requirement of every open task, whatever its count, onto the reward stack.
    void GiveTaskItems();
    void ToggleDebugHand();
    /// Ages the player up out of the current room. Nothing on the last level.
    void FoceLevelUp();
    void ShowMediationDebugger();
    void SendPush();
    void FillVacationTasks();
    void AddPiggyBankGems();
    void RemoveAds();
    void AddPuzzlePiece();
    /// Switches the clock between the server's time and the device's from the next start; once per
    /// opening.
    void ToggleLocalTime();

    /// The age-up out of level `index` as if its room were finished: purchases cleared, tags put
    /// away, this screen and the shop closed. Nothing when `index` is the last level.
    static void LevelUpFrom(int index);

protected:
    void OnOpen() override;
    void OnClose() override;
    void Update() override;

private:
    void ShowPasswordInput();
    void ShowMask(const std::string& value);
};

}  // namespace nest
