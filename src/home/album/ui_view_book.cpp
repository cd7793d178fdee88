/*
 * Runs the collections book: one category is chosen at a time, its page is shown and its tab
 * stands higher. Taps and the first opening both go through ChangeCateogry, which puts the old tab
 * back, raises the new one and refreshes its chains. CurrentCategory ties these steps together and
 * survives closing, so the book reopens on the page last chosen.
 */
#include "home/album/ui_view_book.h"

#include <algorithm>
#include <cmath>

#include "board/merge_info/item_info_window_ui.h"
#include "engine/core/object.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "home/album/book_item_info_ui.h"
#include "home/album/book_reward_ui.h"
#include "online/analytics/analytics.h"

namespace nest {

void UIViewBook::Init(UIController& uiController) {
    UIView::Init(uiController);
    // Only the categories present now get a click handler, so the layout must have filled the list
    // before Init.
    for (std::size_t i = 0; i < Categories.size(); ++i)
        if (Categories[i].Button.button)
            Categories[i].Button.button->OnClick.Add(*this,
                                                     [this, i] { ChangeCateogry(static_cast<int>(i)); });
}

void UIViewBook::OnOpen() {
    // A slide cut short when the album last closed ends where it was going.
    for (std::size_t i = 0; i < Categories.size(); ++i)
        if (Categories[i].Button.rect && !Categories[i].slide.Running())
            Categories[i].Button.rect->anchoredPosition.y =
                static_cast<int>(i) == CurrentCategory ? kActiveTabY : kInactiveTabY;
    if (CurrentCategory < 0 && !Categories.empty()) ChangeCateogry(0);
    RefreshCategory();
    UIView::OnOpen();
}

void UIViewBook::ChangeCateogry(int category) {
    // Tapping the chosen tab again does nothing: no slide, no refresh and no logged event.
    if (category == CurrentCategory || category < 0 || category >= static_cast<int>(Categories.size()))
        return;
    if (CurrentCategory >= 0) SetCategoryView(Categories[static_cast<std::size_t>(CurrentCategory)], false);
    CurrentCategory = category;
    BookCategory& chosen = Categories[static_cast<std::size_t>(category)];
    SetCategoryView(chosen, true);
    RefreshCategory();
    Analytics::DDNA_LogEvent_uiInteraction("view", "album", "Collection", chosen.Name, "Collection", "");
}

void UIViewBook::RefreshCategory() {
    if (CurrentCategory < 0) return;
    for (const Handle<BookItemInfoUI>& chain :
         Categories[static_cast<std::size_t>(CurrentCategory)].ItemTreeDisplay)
        if (chain) chain->Refresh(*this);
}

void UIViewBook::SetCategoryView(BookCategory& category, bool on) {
    if (category.Panel) category.Panel->SetActive(on);
    if (category.Button.icon) category.Button.icon->color = on ? glm::vec4{1, 1, 1, 1} : InactiveTabColor;
    if (category.Button.root) PaintButton(category.Button, on ? ActiveTabSprite : InactiveTabSprite);
    // The old slide has to stop first, or two routines would move the same tab.
    category.slide.Stop();
    if (category.Button.rect)
        category.slide = StartRoutine(SlideTab(category.Button.rect, on ? kActiveTabY : kInactiveTabY));
}

Routine<> UIViewBook::SlideTab(Handle<RectTransform> tab, float to) {
    const float from = tab ? tab->anchoredPosition.y : to;
    // With 0.1 s passed, t is 0.1 / 0.25 = 0.4 and a rising tab is at -85 + 20 * 0.4 = -77. The
    // cap at 1 makes it end exactly on `to`, and the handle is tested again after each wait.
    for (float t = 0; tab && t < 1;) {
        t = std::min(1.0f, t + static_cast<float>(App::Current().GetClock().DeltaTime()) / kTabSlideSeconds);
        // Whole units keep the tab's edges sharp while it moves.
        tab->anchoredPosition.y = std::round(from + (to - from) * t);
        if (t < 1) co_await NextFrame();
    }
}

BookRewardUI& UIViewBook::CreateRewardUI(ItemInfoWindowUI& card) {
    Object& copy = RewardTemplate.Instantiate(card.GetObject());
    return *copy.GetComponent<BookRewardUI>();
}

}  // namespace nest
