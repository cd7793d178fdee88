#pragma once

#include <string>
#include <vector>

#include "economy/gifts/gift_data.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/sequence_ref.h"
#include "foundation/framework/singleton.h"
#include "foundation/kit/popup_frame.h"

namespace nest {

class Button;
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Text;
class UIPanelView;

/// Shows what a purchase or a reward grants as gift cards in a pop-up, one card per gift, and grants
/// them after one press on collect. The queue is kept in the save of the board in play until each gift
/// is credited, so gifts survive a restart.
class GiftController : public Singleton<GiftController> {
public:
    static constexpr const char* kDefaultSource = "gift";

    Handle<UIPanelView> giftPanelView;
    Handle<Button> collectGiftButton;
    Handle<Image> giftIconImage;
    Handle<Text> giftCountText;
    Handle<RectTransform> giftToBoardButton;
    Handle<Object> jackpotTitle;
    Handle<Object> standardTitle;
    Handle<CanvasGroup> cgIcon;
    Handle<CanvasGroup> cgCount;
    /// The pop-up's frame (the panel that pops in).
    PopupFrame Frame;
    /// Set by the purchase layer before it queues a jackpot product's gifts; cleared when the panel closes.
    bool jackpotTrigger = false;
    bool AutoCollect = false;

    /// Sets the analytics source of the wallet gifts, then queues them.
    void EnqueueGifts(const std::string& source, const std::vector<GiftData>& giftDataList);
    void EnqueueGifts(const std::vector<GiftData>& giftList);
    /// Collects on its own after 1.25 s, never showing the collect button.
    void DelayAutoCollect();
    /// Grants the first gift and starts the rest; does nothing while a collect runs or with no gifts.
    void OnCollectButtonPressed();
    void OpenGiftView(float delay);
    void CloseGiftView(float delay);

    /// Gifts not yet granted; the first is on the card.
    const std::vector<GiftData>& Queue() const { return giftListQueue_; }
    bool IsCollecting() const { return collecting_; }
    const std::string& CurrentSource() const { return currentSource_; }
    /// "x {0}" for a count above 1, else nothing.
    static std::string CountText(int count);

protected:
    void Start() override;

private:
    void Append(const std::string& source, const std::vector<GiftData>& gifts);
    void PopulateUI(const GiftData& gift);
    void AcceptFirst();
    void Grant(const GiftData& gift, const std::string& source);
    void BumpToBoardButton();
    /// Mirrors the queue into the owed record (no write).
    void StoreQueue();
    static Routine<> CollectAll(Handle<GiftController> self);
    static Routine<> AutoCollectAfter(Handle<GiftController> self);

    std::vector<GiftData> giftListQueue_;
    /// The source of each queued gift, side by side with the queue.
    std::vector<std::string> giftSources_;
    std::string currentSource_ = kDefaultSource;
    bool collecting_ = false;
    SequenceRef BumpSequence;
};

}  // namespace nest
