/*
 * Builds the collections book on its own canvas from a fixed table of categories. For each entry
 * of the table BuildCategory makes a hidden page with a scrolling list, lets BuildChain add a
 * title and a grid of cards for every chain, and puts a tab button under the page. The finished
 * categories go into UIViewBook in table order, and that order is also the index by which the view
 * chooses them. The claim button is only prepared as a template, to be copied onto cards later.
 */
#include "home/album/ui_view_book_layout.h"

#include <string>
#include <vector>

#include "board/merge_info/item_info_window_ui_layout.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/scroll_list.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/records/merge_type.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/album/album_page.h"
#include "home/album/book_item_info_ui.h"
#include "home/album/book_reward_ui.h"
#include "home/album/ui_view_book.h"

namespace nest {

namespace {

/// The book's categories and the chains each lists, in the order shown.
struct CategorySpec {
    // Used for the names of the page and tab objects and, through the category, in the event
    // logged when the tab is chosen. The text the player reads comes from `titleKey`.
    const char* name;
    const char* titleKey;
    const char* icon;
    std::vector<MergeType> chains;
};

const std::vector<CategorySpec>& CategorySpecs() {
    using M = MergeType;
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<CategorySpec> specs{
        {"Items",
         "BOOK_TAB_ITEMS",
         "emoji:1F9F8",
         {M::CoolerItem, M::BoxItem, M::StrollerItem, M::PresentItem, M::CleanerItem, M::FitnessItem,
          M::ScienceItem, M::MedicineItem, M::TrashItem}},
        {"Rare",
         "BOOK_TAB_RARE",
         "emoji:1F48E",
         {M::CoolerItemRare, M::BoxItemRare, M::StrollerItemRare, M::PresentItemRare, M::CleanerItemRare,
          M::FitnessItemRare, M::ScienceItemRare}},
        {"Makers",
         "BOOK_TAB_MAKERS",
         "emoji:2699",
         {M::CoolerGen, M::BoxGen, M::StrollerGen, M::PresentGen, M::CleanerGen, M::FitnessGen, M::ScienceGen,
          M::TokenGen, M::HouseGen, M::TrashGen}},
        {"Extras",
         "BOOK_TAB_EXTRAS",
         "emoji:1F381",
         {M::DuplicateItemBooster, M::GeneratorRefillBooster, M::SplitBooster, M::TreasureWoodenChest,
          M::TreasureFancy, M::TreasureJar, M::Coins, M::Gems, M::Energy}},
    };
    return specs;
}

/// As many cards as the longest chain has levels, three rows of four.
constexpr int kCardsPerChain = 12;
constexpr float kChainGap = 30;
constexpr float kListPad = 24;
constexpr float kTitleHeight = 76;
constexpr float kTitleGap = 20;
constexpr glm::vec2 kTabSize{220, 100};
constexpr float kTabGap = 12;
constexpr glm::vec4 kInactiveIcon{0.80f, 0.78f, 0.76f, 1.0f};
constexpr glm::vec2 kClaimSize{160, 92};

// Builds the content of RewardTemplate. The anchors are at the bottom middle of the card it is
// copied into, and the centre is 92 * 0.3 = 27.6 above that edge, so the button hangs 46 - 27.6 =
// 18.4 below the card. BookRewardUI has to be on the root itself, because CreateRewardUI looks for
// it there.
void FillClaimButton(Object& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSize(kClaimSize);
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.anchoredPosition = {0, kClaimSize.y * 0.3f};
    KitButton claim = BuildGemButton(rect, std::to_string(BookRewardUI::kGems), kClaimSize);
    claim.root->SetName("ClaimButton");
    auto& reward = root.AddComponent<BookRewardUI>();
    reward.Button = claim.button;
}

Handle<BookItemInfoUI> BuildChain(RectTransform& list, MergeType type) {
    const Theme& theme = Theme::Get(list.GetApp());
    // Worked out for four cards and the three gaps between them. The column count below comes from
    // kRowLength, so the two have to change together.
    const float gridWidth = 4 * kLevelCardSize.x + 3 * kLevelCardGap;
    RectTransform& chain = AddUiChild(list, "Chain" + MergeTypeName(type), {gridWidth, kTitleHeight});
    RectTransform& plate = AddUiChild(chain, "Title", {gridWidth, kTitleHeight});
    plate.anchorMin = plate.anchorMax = plate.pivot = {0.5f, 1};
    AddShape(plate, theme.colors.header, theme.widgets.cornerRadius);
    Handle<Text> title = BuildTitleText(plate, "", {gridWidth - 40, kTitleHeight - 12}, theme.colors.cocoa);
    title->wrap = false;

    // Stretched between the chain's left and right edges, with a sizeDelta.x of 0, the grid is as
    // wide as the chain. The height of 100 is only a start: the fitter replaces it with the height
    // the rows need. The top pivot keeps the first row in place while the grid grows downward.
    RectTransform& grid = AddUiChild(chain, "Grid", {gridWidth, 100});
    grid.anchorMin = {0, 1};
    grid.anchorMax = {1, 1};
    grid.pivot = {0.5f, 1};
    grid.sizeDelta.x = 0;
    grid.anchoredPosition = {0, -kTitleHeight - kTitleGap};
    auto& layout = grid.GetObject().AddComponent<GridLayout>();
    layout.cellSize = kLevelCardSize;
    layout.spacing = {kLevelCardGap, kLevelCardGap};
    layout.constraint = GridLayout::Constraint::FixedColumnCount;
    layout.constraintCount = BookItemInfoUI::kRowLength;
    layout.childAlignment = LayoutGroup::Alignment::UpperLeft;
    grid.GetObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    // Every chain gets the full set of cards, however few levels it has.
    for (int i = 0; i < kCardsPerChain; ++i) BuildLevelCard(grid, "Card" + std::to_string(i));

    auto& info = chain.GetObject().AddComponent<BookItemInfoUI>();
    info.Type = type;
    info.TitleText = title;
    info.Grid = Handle<RectTransform>(&grid);
    // These two repeat the measures used above: the grid begins 76 + 20 = 96 below the chain's
    // top, and each further row adds one card height and one gap. A change to the grid's offset or
    // spacing has to be made here as well.
    info.TitleHeight = kTitleHeight + kTitleGap;
    info.RowHeight = kLevelCardSize.y + kLevelCardGap;
    return Handle<BookItemInfoUI>(&info);
}

// Builds the page and the tab of one category. The tab is a child of `page` and not of the panel,
// so it stays visible when the panel is hidden.
BookCategory BuildCategory(RectTransform& page, int index, int count, const CategorySpec& spec) {
    RectTransform& panel = AddStretchedChild(page, std::string("Page") + spec.name);
    RectTransform& list = *AddVerticalScrollList(panel, kChainGap, kListPad).list;

    BookCategory category;
    category.Name = spec.name;
    category.Panel = panel.GetObject();
    for (MergeType type : spec.chains) category.ItemTreeDisplay.push_back(BuildChain(list, type));
    panel.GetObject().SetActive(false);

    category.Button = BuildButton(page, {.style = ButtonStyle::Cream,
                                         .label = Strings::Get(spec.titleKey),
                                         .icon = spec.icon,
                                         .size = kTabSize});
    category.Button.root->SetName(std::string("BookTab") + spec.name);
    category.Button.rect->anchorMin = category.Button.rect->anchorMax = {0.5f, 0};
    // Centres the row of tabs: four of them span 4 * 220 + 3 * 12 = 916, so the first has its
    // middle at -458 + 110 = -348 and the others follow 232 apart, at -116, 116 and 348.
    const float span = static_cast<float>(count) * kTabSize.x + static_cast<float>(count - 1) * kTabGap;
    category.Button.rect->anchoredPosition = {
        -span * 0.5f + kTabSize.x * 0.5f + static_cast<float>(index) * (kTabSize.x + kTabGap),
        UIViewBook::kInactiveTabY};
    return category;
}

}  // namespace

UIViewBook& BuildUIViewBook(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewBook", album_page::kPageSortOrder);
    RectTransform& page = AddStretchedChild(canvas, "Page",
                                            {album_page::kPageInsetLeft, album_page::kPageInsetBottom,
                                             album_page::kPageInsetRight, album_page::kPageInsetTop});
    auto& view = canvas.GetObject().AddComponent<UIViewBook>();
    const auto& specs = CategorySpecs();
    for (std::size_t i = 0; i < specs.size(); ++i)
        view.Categories.push_back(
            BuildCategory(page, static_cast<int>(i), static_cast<int>(specs.size()), specs[i]));
    view.RewardTemplate = Template("BookRewardUI", FillClaimButton);
    view.InactiveTabColor = kInactiveIcon;
    // The tabs are built in this same Cream style, so one that is left returns to the face it
    // started with.
    view.InactiveTabSprite = ColorsOf(theme, ButtonStyle::Cream);
    view.ActiveTabSprite = ColorsOf(theme, ButtonStyle::Green);
    return view;
}

}  // namespace nest
