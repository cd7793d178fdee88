/*
 * Builds the Daydream tab's object tree in code: a canvas with an inset page, an info button
 * above, and a masked scrolling list with one entry per puzzle. BuildEntry lays out an entry,
 * hides the parts that depend on progress and stores handles to them in its DaydreamUI, whose
 * Refresh shows the present state. BuildUIViewDayDream then hands the container, button and scroll
 * view to the view component, which finds the entries as the container's children.
 */
#include "home/daydream/ui_view_day_dream_layout.h"

#include <string>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout.h"
#include "foundation/kit/badge.h"
#include "foundation/kit/countdown_label.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/progress_bar.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/album/album_page.h"
#include "home/daydream/day_dream_data.h"
#include "home/daydream/daydream_ui.h"
#include "home/daydream/puzzle_art.h"
#include "home/daydream/ui_view_day_dream.h"

namespace nest {

namespace {

constexpr float kInfoRow = 110;
constexpr float kInfoSize = 96;
// Leaves 37 above and below the framed picture, which is 330 + 2 * 8 = 346 high.
constexpr float kEntryHeight = 420;
constexpr float kEntryGap = 24;
constexpr float kEntryPadding = 26;
/// The picture keeps the puzzles' 4:3 inside a frame of this border.
constexpr glm::vec2 kPicture{440, 330};
constexpr float kPictureBorder = 8;
constexpr float kColumnGap = 30;
constexpr float kNameHeight = 80;
// Heights within an entry are measured from its middle, upwards positive.
constexpr float kBarY = 20;
constexpr float kRewardY = 20;
constexpr glm::vec2 kButton{240, 110};
constexpr glm::vec2 kCollect{280, 110};
constexpr float kCountdownHeight = 110;
// The visit button then spans -170 to -60, below the collect button's -35 to 75 and above the
// entry's lower edge at -210.
constexpr float kButtonsY = -115;
constexpr float kLockIcon = 110;
constexpr glm::vec2 kLockText{360, 90};
constexpr float kBubbleSize = 80;
constexpr const char* kEnergySprite = "kit/energy";
// The daydream's own words, in English in every language.
constexpr const char* kCollectText = "Collect";

/// Piece n's picture over the puzzle's picture, anchored to the share of it that the piece covers.
void BuildCovers(RectTransform& covers, const PuzzleArt& art) {
    const glm::vec2 picture = art.cut.picture;
    // Nothing else may be added under `covers`, because a child's index is its piece number. A
    // puzzle without pieces leaves it empty.
    for (int n = 0; n < art.cut.Count(); ++n) {
        RectTransform& cover = AddUiChild(covers, "Cover" + std::to_string(n), {0, 0});
        const glm::vec4 rect = art.cut.PieceRect(n);
        // The cut counts y downwards and anchors count it upwards, so top and bottom swap. In a
        // picture 900 high, a piece from y 216 to 684 gets anchors 0.24 and 0.76. Pieces at the
        // border reach a little outside 0 to 1 because of their margin.
        cover.anchorMin = {rect.x / picture.x, 1 - rect.w / picture.y};
        cover.anchorMax = {rect.z / picture.x, 1 - rect.y / picture.y};
        // No size beyond the anchors, so the cover scales with the picture's rectangle.
        cover.sizeDelta = {0, 0};
        auto& image = cover.GetObject().AddComponent<Image>();
        image.SetSprite(art.pieces[static_cast<std::size_t>(n)]);
        image.raycastTarget = false;
        cover.GetObject().SetActive(false);
    }
}

// Returns the entry's component with its handles set. `width` is the whole entry's; the text
// column gets what the picture leaves over. Texts start empty or at a placeholder, as the state is
// not read here.
DaydreamUI& BuildEntry(RectTransform& parent, float width, const DayDreamData& puzzle) {
    App& app = parent.GetApp();
    const Theme& theme = Theme::Get(app);
    RectTransform& entry =
        AddUiChild(parent, "DaydreamUI" + std::to_string(puzzle.Id), {width, kEntryHeight});
    AddShape(entry, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    auto& ui = entry.GetObject().AddComponent<DaydreamUI>();
    ui.Id = puzzle.Id;

    // The picture, framed, on the left.
    RectTransform& frame = AddUiChild(entry, "Picture", kPicture + 2 * kPictureBorder);
    frame.anchorMin = frame.anchorMax = {0, 0.5f};
    // Puts the frame's centre at 26 + 220 + 8 = 254 from the entry's left edge.
    frame.anchoredPosition = {kEntryPadding + kPicture.x * 0.5f + kPictureBorder, 0};
    AddShape(frame, theme.colors.white, theme.widgets.cornerRadius * 0.5f, theme.widgets.lineWidth,
             theme.colors.cocoaSoft);
    RectTransform& pictureRect = AddUiChild(frame, "PuzzleImage", kPicture);
    auto& picture = pictureRect.GetObject().AddComponent<Image>();
    picture.raycastTarget = false;
    const PuzzleArt& art = PuzzleArt::Of(app, puzzle);
    // The blurred picture lies underneath, so places without a shown cover stay blurred.
    picture.SetSprite(art.blur);
    ui.PuzzleImage = Handle<Image>(&picture);
    // Same parent, centre and size as the picture, so each piece lands on its own part of it.
    RectTransform& covers = AddUiChild(frame, "Covers", kPicture);
    BuildCovers(covers, art);
    ui.Covers = Handle<RectTransform>(&covers);

    // The column on the right: name, progress, then the buttons.
    const float left = kEntryPadding + kPicture.x + 2 * kPictureBorder + kColumnGap;
    // The column starts at 26 + 440 + 16 + 30 = 512, which leaves width - 538.
    const float column = width - left - kEntryPadding;
    // Centres a rectangle in the right column, with y counted from the entry's middle.
    auto place = [&](RectTransform& rect, float y) {
        rect.anchorMin = rect.anchorMax = {0, 0.5f};
        rect.anchoredPosition = {left + column * 0.5f, y};
    };
    Handle<Text> name = BuildBodyText(entry, "", {column, kNameHeight});
    // 210 - 26 - 40 = 144, so the name spans 104 to 184.
    place(name->Rect(), kEntryHeight * 0.5f - kEntryPadding - kNameHeight * 0.5f);
    ui.NameText = name;

    RectTransform& barSpot = AddUiChild(entry, "Progress", {column, theme.widgets.progressHeight});
    place(barSpot, kBarY);
    ui.Progress = BuildProgressBar(barSpot, column, 0, "0%");

    // A finished puzzle's reward takes the progress bar's row: the collect button, or its countdown.
    KitButton collect = BuildButton(
        entry, {.style = ButtonStyle::Green, .label = kCollectText, .icon = kEnergySprite, .size = kCollect});
    collect.root->SetName("DaydreamCollectButton" + std::to_string(puzzle.Id));
    place(*collect.rect, kRewardY);
    // Starts hidden, like the countdown below, since both occupy the progress bar's row.
    collect.root->SetActive(false);
    ui.CollectButton = collect.button;
    // A child of the button, so it starts from there and is hidden along with it.
    RectTransform& bubbleRect = AddUiChild(*collect.rect, "EnergyBubble", {kBubbleSize, kBubbleSize});
    Image& bubble = AddPicture(bubbleRect, kEnergySprite, kBubbleSize);
    bubble.color.a = 0;  // only its flight shows
    ui.EnergyBubble = Handle<Image>(&bubble);

    CountdownLabel countdown = BuildCountdownLabel(entry, {column, kCountdownHeight}, "");
    place(*countdown.rect, kRewardY);
    countdown.text->horizontal = HorizontalAlign::Left;
    countdown.root->SetName("DaydreamNextRewards" + std::to_string(puzzle.Id));
    countdown.root->SetActive(false);
    ui.NextRewards = countdown.root;
    ui.NextRewardText = countdown.text;

    KitButton visit = BuildButton(
        entry, {.style = ButtonStyle::Green, .label = Strings::Get("DREAM_VISIT"), .size = kButton});
    visit.root->SetName("DaydreamVisitButton" + std::to_string(puzzle.Id));
    place(*visit.rect, kButtonsY);
    ui.VisitButton = visit.button;
    // Attached to the visit button, so it moves with it.
    Badge badge = BuildBadge(*visit.rect);
    badge.root->SetActive(false);
    ui.Notification = badge.root;

    // Takes the column's full height inside the padding, 420 - 52 = 368, so lock and text sit
    // centred in the entry.
    RectTransform& locked = AddUiChild(entry, "Locked", {column, kEntryHeight - 2 * kEntryPadding});
    place(locked, 0);
    RectTransform& lockIcon = AddUiChild(locked, "Lock", {kLockIcon, kLockIcon});
    // The icon spans 0 to 110 and the text below it -110 to -20, which centres the pair with a gap
    // of 20.
    lockIcon.anchoredPosition = {0, kLockText.y * 0.5f + 10};
    AddPicture(lockIcon, "kit/lock", kLockIcon);
    Handle<Text> lockText = BuildBodyText(locked, "", kLockText);
    lockText->Rect().anchoredPosition = {0, -kLockIcon * 0.5f - 10};
    locked.GetObject().SetActive(false);
    ui.Locked = Handle<Object>(&locked.GetObject());
    ui.LockedText = lockText;
    return ui;
}

}  // namespace

UIViewDayDream& BuildUIViewDayDream(Object& uiRoot, const std::vector<DayDreamData>& puzzles) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewDayDream", album_page::kPageSortOrder);
    RectTransform& page = AddStretchedChild(canvas, "Page",
                                            {album_page::kPageInsetLeft, album_page::kPageInsetBottom,
                                             album_page::kPageInsetRight, album_page::kPageInsetTop});
    // Entries need a fixed width because the list's layout does not set it; this is what the
    // page's side insets leave of 1080.
    const float width = 1080 - album_page::kPageInsetLeft - album_page::kPageInsetRight;

    KitButton info = BuildButton(
        page,
        {.style = ButtonStyle::Cream, .icon = "kit/info", .size = {kInfoSize, kInfoSize}, .round = true});
    info.root->SetName("DaydreamInfoButton");
    // Hung from the page's top right corner, centred in the row the list leaves free.
    info.rect->anchorMin = info.rect->anchorMax = {1, 1};
    info.rect->anchoredPosition = {-kInfoSize * 0.5f, -kInfoRow * 0.5f};

    RectTransform& area = AddStretchedChild(page, "List", {0, 0, 0, kInfoRow});
    // Cuts off entries scrolled beyond the list's area.
    area.GetObject().AddComponent<RectMask>();
    // Drags between the entries land on this clear backing and scroll the list.
    AddShape(area, {0, 0, 0, 0}, 0).raycastTarget = true;
    auto& scroll = area.GetObject().AddComponent<ScrollView>();
    scroll.horizontal = false;
    scroll.vertical = true;
    RectTransform& content = AddStretchedChild(area, "UIContainer");
    // Stretched across the top edge with the pivot there too, so the content grows downwards as
    // entries are added.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    auto& layout = content.GetObject().AddComponent<VerticalLayout>();
    layout.spacing = kEntryGap;
    // Entries keep the size BuildEntry gave them; the layout only places them.
    layout.controlChildWidth = false;
    layout.controlChildHeight = false;
    layout.childForceExpandHeight = false;
    layout.childAlignment = LayoutGroup::Alignment::UpperCenter;
    // Gives the scroll view its range: three entries make 3 * 420 + 2 * 24 = 1308.
    content.GetObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll.content = Handle<RectTransform>(&content);
    scroll.viewport = Handle<RectTransform>(&area);

    // Built in list order, so child n belongs to puzzle n.
    for (const DayDreamData& puzzle : puzzles) BuildEntry(content, width, puzzle);

    auto& view = canvas.GetObject().AddComponent<UIViewDayDream>();
    // The view's Init reads the container and the button, so both must be set by the time it runs.
    view.UIContainer = Handle<RectTransform>(&content);
    view.InfoButton = info.button;
    view.Scroll = Handle<ScrollView>(&scroll);
    return view;
}

}  // namespace nest
