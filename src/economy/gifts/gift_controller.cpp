/*
 * Shows queued gifts one at a time on a panel and grants each as it is collected. The queue is two
 * parallel vectors, a gift and its source at the same index, mirrored into the saved owed rewards,
 * from which Start restores it. Enqueueing saves the gifts and opens the panel on the front one.
 * Collecting, by button or automatically, accepts that gift at once and starts a routine that
 * shows and accepts the rest, then closes the panel. Wallet gifts are paid when their icons land;
 * pieces are given before their icon flies.
 */
#include "economy/gifts/gift_controller.h"

#include <algorithm>
#include <memory>

#include "board/merge/merge_piece_controller.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/rewards/reward_controller.h"
#include "economy/top_bar/move_to_ui.h"
#include "economy/top_bar/ui_view_top.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/framework/ui_panel_view.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/presentation/object_pooler.h"

namespace nest {

namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kCardFadeSeconds = 0.1f;
// Later gifts follow each other 0.65 + 0.5 = 1.15 seconds apart. With three, they are accepted at
// 0, 1.15 and 2.3 seconds and the panel starts to close at 2.8.
constexpr float kFirstWait = 0.5f;
constexpr float kCardWait = 0.65f;
constexpr float kAfterGiftWait = 0.5f;
constexpr float kAutoCollectDelay = 1.25f;
constexpr int kWalletIcons = 10;
constexpr float kWalletFlight = 0.2f;
constexpr float kPieceFlight = 0.4f;
constexpr const char* kPieceSource = "IAP";
constexpr int kIconPixels = 256;

ObjectPooler* UIPool() {
    const UIController* ui = App::Current().GetScenes().FindObjectOfType<UIController>();
    return ui ? ui->UIPool.Get() : nullptr;
}

// Gives an empty name for a type without data or a level outside its list; PopulateUI then leaves
// the previous picture in place.
std::string IconOf(const GiftData& gift) {
    const MergePieceController* merge = MergePieceController::Registered();
    const PieceData* data = merge ? merge->GetPieceData(gift.giftType) : nullptr;
    if (!data || gift.giftLevel < 0 || gift.giftLevel >= static_cast<int>(data->Info.size())) return "";
    // TODO(events): while the seasonal event runs, its currency's picture for the "Stars" chain.
    return data->Info[static_cast<std::size_t>(gift.giftLevel)].Icon;
}

void FadeIn(const Handle<CanvasGroup>& group) {
    if (!group) return;
    group->alpha = 0;
    Handle<CanvasGroup> target = group;
    App::Current()
        .GetTweens()
        .To<float>([target] { return target ? target->alpha : 0.0f; },
                   [target](float a) {
                       if (target) target->alpha = a;
                   },
                   1.0f, kCardFadeSeconds)
        .SetTarget(group->GetObject());
}

void SetShown(const Handle<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::string GiftController::CountText(int count) {
    return count == 1 ? "" : "x " + std::to_string(count);
}

void GiftController::Start() {
    if (giftPanelView) {
        // While automatic collecting is on, the button stays hidden. Interaction is enabled again
        // here because OnCollectButtonPressed turns it off.
        giftPanelView->OnPanelShow.Add(*this, [this] {
            if (!AutoCollect && collectGiftButton) collectGiftButton->GetObject().SetActive(true);
            if (giftPanelView) giftPanelView->EnableInteraction();
        });
        giftPanelView->OnPanelHide.Add(*this, [this] {
            if (collectGiftButton) collectGiftButton->GetObject().SetActive(false);
        });
    }
    if (collectGiftButton) {
        collectGiftButton->OnClick.Add(*this, [this] { OnCollectButtonPressed(); });
        collectGiftButton->GetObject().SetActive(false);
    }
    if (giftToBoardButton) giftToBoardButton->GetObject().SetActive(false);

    // Gifts that were waiting when this board's scene last ended come back, each with its source.
    giftListQueue_.clear();
    giftSources_.clear();
    for (const OwedGift& owed : OwedRewards::Data().Gifts) {
        giftListQueue_.push_back(owed.Gift);
        giftSources_.push_back(owed.Source);
    }
    if (!giftListQueue_.empty()) {
        OpenGiftView(0);
        PopulateUI(giftListQueue_.front());
    }
}

void GiftController::EnqueueGifts(const std::string& source, const std::vector<GiftData>& giftDataList) {
    currentSource_ = source;
    EnqueueGifts(giftDataList);
}

// An empty list adds nothing, but still reopens the panel if gifts are waiting, or closes it if
// none are. Gifts added during a collection are taken by the running routine, which goes on until
// the queue is empty.
void GiftController::EnqueueGifts(const std::vector<GiftData>& giftList) {
    Append(currentSource_, giftList);
    if (!giftListQueue_.empty()) {
        OpenGiftView(0);
        PopulateUI(giftListQueue_.front());
    } else {
        CloseGiftView(0);
    }
}

void GiftController::Append(const std::string& source, const std::vector<GiftData>& gifts) {
    if (gifts.empty()) return;
    for (const GiftData& gift : gifts) {
        giftListQueue_.push_back(gift);
        giftSources_.push_back(source);
    }
    StoreQueue();
    SaveManager::Save(false, false);
}

// Rewrites the whole stored list from the queue, relying on both vectors having the same length.
// It does not save by itself, so a save has to follow.
void GiftController::StoreQueue() {
    std::vector<OwedGift>& stored = OwedRewards::Data().Gifts;
    stored.clear();
    for (std::size_t i = 0; i < giftListQueue_.size(); ++i)
        stored.push_back({giftSources_[i], giftListQueue_[i]});
}

void GiftController::OpenGiftView(float delay) {
    const bool jackpot = jackpotTrigger;
    SetShown(jackpotTitle, jackpot);
    SetShown(standardTitle, !jackpot);
    if (jackpot && jackpotTitle) {
        Tweens& tweens = App::Current().GetTweens();
        Handle<Object> title = jackpotTitle;
        Transform& transform = title->GetTransform();
        // The title waits unseen at zero size, tilted by -10 degrees. From 0.75 seconds it swells
        // toward double size; the settling tweens start at 0.9 and end at 1.05, after the swelling
        // ends at 1.0, so it finishes at normal size and upright.
        transform.localScale = glm::vec3(0, 0, 1);
        transform.localRotation = glm::angleAxis(glm::radians(-10.0f), glm::vec3(0, 0, 1));
        tweens.Scale(title, glm::vec3(2, 2, 1), 0.25f).SetDelay(0.75f).SetEase(Ease::OutSine);
        tweens.Scale(title, glm::vec3(1, 1, 1), 0.15f).SetDelay(0.9f).SetEase(Ease::InSine);
        tweens.LocalRotate(title, {0, 0, 8}, 0.25f).SetDelay(0.75f).SetEase(Ease::OutSine);
        tweens.LocalRotate(title, {0, 0, 0}, 0.15f).SetDelay(0.9f).SetEase(Ease::OutSine);
    }
    if (giftPanelView) giftPanelView->Show(kFadeSeconds, delay);
}

void GiftController::CloseGiftView(float delay) {
    if (giftPanelView) giftPanelView->Hide(kFadeSeconds, delay);
    // Cleared on closing so the next opening shows the standard title unless the trigger is set
    // again.
    jackpotTrigger = false;
}

void GiftController::PopulateUI(const GiftData& gift) {
    if (giftIconImage) {
        const std::string icon = IconOf(gift);
        if (!icon.empty()) giftIconImage->SetSprite(App::Current().GetAssets().GetSprite(icon, kIconPixels));
    }
    if (giftCountText) giftCountText->text = CountText(gift.giftCount);
    FadeIn(cgIcon);
    FadeIn(cgCount);
}

void GiftController::DelayAutoCollect() {
    AutoCollect = true;
    if (collectGiftButton) collectGiftButton->GetObject().SetActive(false);
    StartRoutine(AutoCollectAfter(Handle<GiftController>(this)));
}

Routine<> GiftController::AutoCollectAfter(Handle<GiftController> self) {
    co_await Seconds(kAutoCollectDelay);
    self->OnCollectButtonPressed();
    // Cleared once the collection has started, so later openings show the collect button again.
    self->AutoCollect = false;
}

void GiftController::OnCollectButtonPressed() {
    // A second press, or an automatic collect during a collection, is ignored; otherwise two
    // routines would take gifts from the same queue.
    if (collecting_ || giftListQueue_.empty()) return;
    collecting_ = true;
    if (giftPanelView) giftPanelView->DisableInteraction();
    if (collectGiftButton) collectGiftButton->GetObject().SetActive(false);
    AcceptFirst();
    StartRoutine(CollectAll(Handle<GiftController>(this)));
}

Routine<> GiftController::CollectAll(Handle<GiftController> self) {
    co_await Seconds(kFirstWait);
    while (!self->giftListQueue_.empty()) {
        self->PopulateUI(self->giftListQueue_.front());
        co_await Seconds(kCardWait);
        // Checked again after the wait because AcceptFirst reads the front, which an empty vector
        // does not have.
        if (self->giftListQueue_.empty()) break;
        self->AcceptFirst();
        co_await Seconds(kAfterGiftWait);
    }
    self->CloseGiftView(0);
    self->collecting_ = false;
}

void GiftController::AcceptFirst() {
    // Copied because the erase below removes the originals. The gift leaves the queue before Grant
    // runs, so the StoreQueue calls there write just the gifts behind it.
    const GiftData gift = giftListQueue_.front();
    const std::string source = giftSources_.front();
    giftListQueue_.erase(giftListQueue_.begin());
    giftSources_.erase(giftSources_.begin());
    if (cgIcon) cgIcon->alpha = 0;
    if (cgCount) cgCount->alpha = 0;
    Grant(gift, source);
}

void GiftController::Grant(const GiftData& gift, const std::string& source) {
    if (gift.IsWallet()) {
        // The gift leaves the queue and becomes an owed grant in one write; the landing pays it.
        StoreQueue();
        const int id = OwedRewards::Owe(gift.giftType, gift.giftCount, source, "");
        SaveManager::Save(false, false);
        glm::vec3 centre(0);
        if (Frame.rect) centre = glm::vec3(Frame.rect->CanvasCenter(), 0);
        // The landing callback holds the id alone, so the payment does not depend on this
        // controller still existing.
        UIViewTop::ExplodeCurrency(centre, kWalletIcons, gift.giftType, kWalletFlight, {},
                                   [id] { OwedRewards::Pay(id); });
        return;
    }
    // Each piece's own write carries the queue with the pieces still to come.
    const int pieces = std::max(1, gift.giftCount);
    // A count of 0 or less still gives one piece. With 3, the stored list is headed by a rest of
    // 2, then 1, then none as the pieces are given, so a restart part way resumes with those still
    // to come.
    for (int given = 0; given < pieces; ++given) {
        StoreQueue();
        if (given + 1 < pieces) {
            GiftData rest = gift;
            rest.giftCount = pieces - given - 1;
            auto& stored = OwedRewards::Data().Gifts;
            stored.insert(stored.begin(), OwedGift{source, rest});
        }
        RewardController::Instance().GiveReward(gift.giftType, gift.giftLevel, gift.giftTag, kPieceSource);
    }

    ObjectPooler* pool = UIPool();
    // The pieces are already given here, so leaving early costs just the animation. One icon
    // flies, whatever the count.
    if (!pool || !giftIconImage || !giftToBoardButton) return;
    Handle<Object> copy = pool->SpawnFromPool(MoveToUI::kPoolTag, glm::vec3(0));
    MoveToUI* icon = copy ? copy->GetComponent<MoveToUI>() : nullptr;
    if (!icon) return;
    // A bump still running would hide the button at its end, while the new icon is on its way to
    // it.
    if (BumpSequence) BumpSequence.Kill();
    giftToBoardButton->GetObject().SetActive(true);
    const RectTransform* from = giftIconImage->GetObject().GetComponent<RectTransform>();
    Handle<GiftController> self(this);
    icon->RewardSprite(IconOf(gift), glm::vec3(from ? from->CanvasCenter() : glm::vec2(0), 0),
                       glm::vec3(giftToBoardButton->CanvasCenter(), 0), kPieceFlight,
                       std::make_shared<MoveToUICallback>([self] {
                           if (self) self->BumpToBoardButton();
                       }),
                       giftIconImage.Get());
}

void GiftController::BumpToBoardButton() {
    if (!giftToBoardButton) return;
    Handle<Object> button(&giftToBoardButton->GetObject());
    Tweens& tweens = App::Current().GetTweens();
    tweens.KillTarget(*button);
    // A punch cut short can leave the button off its normal size, so the scale is set back to 1
    // before the new one starts.
    button->GetTransform().localScale = glm::vec3(1);
    BumpSequence = tweens.Sequence();
    BumpSequence.Append(tweens.PunchScale(button, glm::vec3(0.2f), 0.5f, 10, 1));
    BumpSequence.Append(tweens.Scale(button, glm::vec3(1), kFadeSeconds));
    BumpSequence.AppendCallback([button] {
        if (button) button->SetActive(false);
    });
    BumpSequence.SetTarget(*button);
}

}  // namespace nest
