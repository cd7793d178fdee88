#pragma once

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/progress_bar.h"

namespace nest {

class Button;
class Image;
class Object;
class RectTransform;
class RoundedRect;
class Text;
class TimeTracker;
struct PiggyBankSaveData;
struct Sprite;

/// The piggy bank's screen: the gems and chests saved, the bar from nothing to the tier's ceiling with
/// the minimum and three chests along it, the price of breaking the bank and the time left; once
/// bought, what the player got. Opening it collects the chests and the right to buy that the bar has
/// passed. It also asks for the purchase and shows the bonus and last-chance offers.
class UIViewPiggyBank : public UIView<UIViewPiggyBank> {
public:
    static constexpr float CHEST_1_THRESHOLD = 0.2f;
    static constexpr float CHEST_2_THRESHOLD = 0.4f;
    static constexpr float CHEST_3_THRESHOLD = 0.75f;
    static constexpr float kUnlockDelay = 0.5f;
    static constexpr float kCollectSeconds = 0.5f;
    static constexpr float kMessageIconSize = 400;

    Handle<Button> _closeButton;
    KitButton _purchaseButton;
    Handle<Text> _timerText;
    Handle<Text> _resetInText;
    Handle<Text> _gemsText;
    Handle<Text> _chestsText;
    Handle<Text> _maxGemsAmountText;
    Handle<Text> _minGemsAmountText;
    Handle<Text> _priceText;
    Handle<Text> _descriptionText;
    Handle<Text> _openedText;
    Handle<Text> _currentSavingsText;
    Handle<RectTransform> _zeroGemsSign;
    Handle<RectTransform> _minGemsSign;
    Handle<RectTransform> _maxGemsSign;
    Handle<RectTransform> _hammerIcon;
    Handle<RectTransform> _chestIcon1;
    Handle<RectTransform> _chestIcon2;
    Handle<RectTransform> _chestIcon3;
    ProgressBar _progressBar;
    /// The window's tints before and after the bank is bought.
    glm::vec4 _windowBlue{0.82f, 0.91f, 1.0f, 1};
    glm::vec4 _windowPink{1.0f, 0.87f, 0.91f, 1};
    Handle<RoundedRect> _window;
    /// The bank's big picture: whole, or broken open once bought.
    Handle<Image> _piggyBankImage;
    const Sprite* _piggyBankSprite = nullptr;
    Handle<RectTransform> _hammerIconDest;
    Handle<RectTransform> _chestIconDest;
    PopupFrame Frame;
    float _openThreshold = 0;
    std::shared_ptr<PiggyBankSaveData> _saveData;
    TimeTracker* _timeTracker = nullptr;

    void SetUp();
    void SetData(std::shared_ptr<PiggyBankSaveData> save);
    void OnPiggyBankPurchased();
    void OnPiggyBankNotPurchased();
    void UpdateTexts();
    void UpdateMinGemsSign();
    void UpdateProgress();
    void UpdateIcons();
    void ResetHammerPos();
    void ResetChestsPos();
    void ShowBonusOffer();
    void ShowLastChanceOffer();
    /// Back to a new cycle's look when the cycle ends.
    void ResetCycle();
    /// The look and texts of the bank as it stands, without collecting anything.
    void Refresh();
    /// The bar's fill: the whole gems saved over the ceiling.
    float Fill() const;
    /// The purchase button's action: the question before buying, only once the bank can be opened.
    void OnPurchaseButton();

    void Init(UIController& uiController) override;

protected:
    void Update() override;
    void OnOpen() override;

private:
    std::array<Handle<RectTransform>, 3> Chests() const { return {_chestIcon1, _chestIcon2, _chestIcon3}; }
    std::array<bool*, 3> ChestFlags();
    void CollectChest(RectTransform& chest);
    void UnlockPurchase();
    static Routine<> EnableBuyLater(Handle<UIViewPiggyBank> self);
};

}  // namespace nest
