#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/template.h"
#include "foundation/framework/ui_view.h"
#include "foundation/kit/theme.h"
#include "home/album/book_category.h"

namespace nest {

class BookRewardUI;
class ItemInfoWindowUI;
class RectTransform;

/// The album's collections book: a page per category listing every chain's levels, and a one-gem
/// prize on each level newly reached.
class UIViewBook : public UIView<UIViewBook> {
public:
    /// The chosen tab stands higher than the others.
    static constexpr float kActiveTabY = -65;
    static constexpr float kInactiveTabY = -85;
    static constexpr float kTabSlideSeconds = 0.25f;

    std::vector<BookCategory> Categories;
    /// The claim button copied onto a card whose prize waits.
    Template RewardTemplate;
    glm::vec4 InactiveTabColor{1, 1, 1, 1};
    /// The faces of a tab left and chosen.
    ButtonColors InactiveTabSprite;
    ButtonColors ActiveTabSprite;
    /// -1: none yet.
    int CurrentCategory = -1;

    void Init(UIController& uiController) override;

    void ChangeCateogry(int category);
    /// A new claim button inside `card`.
    BookRewardUI& CreateRewardUI(ItemInfoWindowUI& card);
    void RefreshCategory();

protected:
    void OnOpen() override;

private:
    void SetCategoryView(BookCategory& category, bool on);
    static Routine<> SlideTab(Handle<RectTransform> tab, float to);
};

}  // namespace nest
