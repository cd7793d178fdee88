/*
 * Drives the shop screen: what an opening resets, and how the list is moved to a section. List
 * positions run from 1 at the top to 0 at the foot. The opening position and the item shop glide
 * wait in a routine until Grown says the panel has scaled up, while ScrollToGems glides at once.
 * The routines are static and hold a handle, which they test again after a wait because the view
 * may be gone.
 */
#include "store/shop/ui_view_shop.h"

#include <algorithm>

#include "board/board_screen/ui_view_board.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "home/album/ui_view_album.h"

namespace nest {

void UIViewShop::Init(UIController& uiController) {
    UIView<UIViewShop>::Init(uiController);
    if (CloseButton) CloseButton->OnClick.Add(*this, [] { Close(); });
}

void UIViewShop::OnOpen() {
    UIView<UIViewShop>::OnOpen();
    if (UIViewAlbum::IsOpen()) UIViewAlbum::Close();
    if (RemoveAdsView) RemoveAdsView->SetActive(!PersistentData::Data().RemoveAds);
    // New slots in the item shop: open at the foot, where the sale is waiting.
    bool fresh = false;
    // Read before ToggleShopNotification(false) below clears the badges; after that nothing would
    // count as new.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, ShopNotifications.size()); ++i)
        fresh = fresh || (ShopNotifications[i] && ShopNotifications[i]->ActiveSelf());
    if (Frame.panel) PlayPopupOpen(Frame);
    // Apart from `scrolling_`: a glide that a listener of the opening started goes on from there.
    opening_.Stop();
    opening_ = StartRoutine(SetPositionWhenGrown(Handle<UIViewShop>(this), fresh ? 0.0f : 1.0f));
    ToggleShopNotification(false);
}

void UIViewShop::OpenShop(OpenType type, std::string currentView, std::string sku) {
    Open();
    Analytics::DDNA_LogEvent_storeview(type, currentView, sku);
}

// The message appears at the source's canvas centre if it has a RectTransform, else at its
// transform's position. Without a board only the scroll happens.
void UIViewShop::ScrollToGems(Transform& from) {
    const auto* rect = from.GetObject().GetComponent<RectTransform>();
    if (UIViewBoard* board = UIViewBoard::Instance())
        board->ShowMessage(Strings::Get("NEED_GEMS"),
                           rect ? glm::vec3(rect->CanvasCenter(), 0) : from.Position(), false);
    // Two glides would both keep setting the position, so the running one ends first.
    scrolling_.Stop();
    scrolling_ = StartRoutine(AutoScroll(Handle<UIViewShop>(this), 0, kGemScrollSeconds));
}

void UIViewShop::ScrollToItemShop() {
    scrolling_.Stop();
    scrolling_ = StartRoutine(ScrollToItemShopWhenGrown(Handle<UIViewShop>(this)));
}

bool UIViewShop::Grown() const {
    const RectTransform* parent = Scroll ? Scroll->GetObject().GetComponent<RectTransform>() : nullptr;
    // The popup's panel is measured if there is one, else the scroll view; with neither the answer
    // is true, so a waiting routine does not hang.
    const RectTransform* grower = Frame.panel ? Frame.panel.Get() : parent;
    return !grower || grower->GetTransform().localScale.x >= kGrownScale;
}

void UIViewShop::SetPosition(float position) {
    if (Scroll) Scroll->SetVerticalNormalizedPosition(position);
}

Routine<> UIViewShop::SetPositionWhenGrown(Handle<UIViewShop> self, float position) {
    // Also ends the wait when the view is gone.
    auto grown = Until([self] { return !self || self->Grown(); });
    co_await grown;
    if (self) self->SetPosition(position);
}

Routine<> UIViewShop::AutoScroll(Handle<UIViewShop> self, float endPos, float duration) {
    float t = 0;
    while (self && t < 1) {
        // With endPos 0 and a duration of 0.5 s, a first frame of 0.1 s gives t = 0.2 and position
        // 0.8. The min makes the last step land exactly on endPos, however long the frame.
        t = std::min(1.0f, t + static_cast<float>(App::Current().GetClock().DeltaTime()) / duration);
        self->SetPosition(1 + (endPos - 1) * t);
        if (t >= 1) break;
        co_await NextFrame();
    }
}

Routine<> UIViewShop::ScrollToItemShopWhenGrown(Handle<UIViewShop> self) {
    auto grown = Until([self] { return !self || self->Grown(); });
    co_await grown;
    if (!self || !self->Scroll || !self->ItemShopParent) co_return;
    // AutoScroll starts at 1 whatever the list shows, so the list is put there first.
    self->SetPosition(1);
    const float target = UIController::GetPosOfContent(*self->Scroll, *self->ItemShopParent);
    auto glide = AutoScroll(self, target, kItemShopScrollSeconds);
    co_await glide;
}

void UIViewShop::ToggleRaycasts(bool on) {
    if (CanvasGroup) CanvasGroup->blocksRaycasts = on;
}

void UIViewShop::ToggleScroll(bool on) {
    if (Scroll) Scroll->SetEnabled(on);
}

void UIViewShop::ToggleShopNotification(bool on) {
    for (const auto& badge : ShopNotifications)
        if (badge) badge->SetActive(on);
}

void UIViewShop::OpenPopup(const std::string& currentView) {
    if (UIViewShop* shop = Instance()) shop->OpenShop(OpenType::pop_up, currentView, "");
}

// Count is not a section: it would index one past the array.
RectTransform* UIViewShop::Section(ShopSection section) {
    UIViewShop* shop = Instance();
    return shop ? shop->Sections[static_cast<std::size_t>(section)].Get() : nullptr;
}

}  // namespace nest
