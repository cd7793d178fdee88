/*
 * Builds the album's objects in code and wires them into the UIViewAlbum component.
 * BuildUIViewAlbum lays the dim close area first, then the book with its ribbon and close button,
 * the row of five tab headers and the hidden Memories page, and last has the collections book
 * built on a canvas of its own. The photo cards are not made there: AddAlbumPools registers two
 * templates whose fill functions build a card and put the entry component on it. It finds the list
 * through `album.Scroll`, so it has to run after BuildUIViewAlbum.
 */
#include "home/album/ui_view_album_layout.h"

#include <algorithm>
#include <string>

#include "board/board_screen/board_screen_metrics.h"
#include "economy/levels/level_controller.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/kit/badge.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/progress_bar.h"
#include "foundation/kit/scroll_list.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/album/album_page.h"
#include "home/album/book_header_button.h"
#include "home/album/event_photo_room_ui.h"
#include "home/album/photo_random_angles.h"
#include "home/album/photo_room_ui.h"
#include "home/album/ui_view_album.h"
#include "home/album/ui_view_book_layout.h"

namespace nest {

namespace {

// The book.
constexpr float kBookSide = 24;
// Added to the top bar's height to give the book's upper edge. The header row does not follow it,
// since kHeaderTop is measured from the top of the canvas, so moving the book means changing both
// values.
constexpr float kBookTopGap = 200;
constexpr float kBookFoot = 24;
constexpr float kRibbonWidth = 720;
// The tab headers, in a row under the ribbon.
constexpr float kHeaderTop = 460;
constexpr glm::vec2 kHeaderSize{182, 206};
constexpr float kHeaderGap = 8;
constexpr float kHeaderIcon = 104;
constexpr glm::vec2 kHeaderCaption{150, 46};
constexpr float kLockIcon = 96;
constexpr float kGiftMark = 64;
constexpr glm::vec4 kLockedTab{0.80f, 0.76f, 0.72f, 1.0f};
// The Memories list.
constexpr float kListGap = 24;
constexpr float kListPad = 40;
// The row is 320 wider and 30 higher than the card, which leaves a card standing askew some room
// before it meets its neighbours.
constexpr glm::vec2 kRowSize{940, 720};
constexpr glm::vec2 kCardSize{620, 690};
constexpr float kCardRadius = 14;
constexpr float kCardLine = 5;
constexpr float kWellMargin = 34;
constexpr float kWellHeight = 500;
constexpr float kWellRadius = 6;
// What is left of the card under the well: 690 - 34 - 500 = 156. The caption, the view button and
// the progress bar are all centred on this height.
constexpr float kStripHeight = kCardSize.y - kWellMargin - kWellHeight;
constexpr glm::vec2 kTapeSize{230, 62};
constexpr glm::vec4 kTapeColor{1.0f, 0.93f, 0.70f, 0.80f};
constexpr glm::vec2 kCaptionSize{300, 90};
constexpr glm::vec2 kViewButton{210, 104};
constexpr float kWellIcon = 190;
constexpr float kBarWidth = 250;
constexpr glm::vec4 kLockedVeil{0.45f, 0.40f, 0.38f, 0.45f};
/// Greys the whole card of a room still ahead.
constexpr glm::vec4 kLockedCover{0.45f, 0.40f, 0.38f, 0.25f};

constexpr const char* kMemoriesIcon = "emoji:1F4F8";    // a camera with its flash
constexpr const char* kDaydreamIcon = "emoji:1F4AD";    // a thought bubble
constexpr const char* kCollectionIcon = "emoji:1F4DA";  // books
constexpr const char* kEventsIcon = "emoji:1F4C5";      // a calendar
constexpr const char* kVacationIcon = "emoji:1F3D6";    // a beach
constexpr const char* kPlaceholderIcon = "emoji:1F5BC";
constexpr const char* kRenovatingIcon = "emoji:1F6E0";
constexpr const char* kEventRoomIcon = "emoji:1F3E1";
constexpr const char* kGiftIcon = "emoji:1F381";

// What BuildHeader hands back for the view to keep. `lock` stays an empty handle for a tab built
// with `lockable` false, while `gift` is filled for every tab and starts hidden.
struct Header {
    Handle<BookHeaderButton> header;
    Handle<Object> lock;
    Handle<Object> gift;
};

/// A rectangle anchored at `anchor` of `parent`, its own pivot there too.
RectTransform& Pinned(RectTransform& parent, std::string name, glm::vec2 anchor, glm::vec2 offset,
                      glm::vec2 size) {
    RectTransform& rect = AddUiChild(parent, std::move(name), size);
    // With anchor and pivot at the same point, `offset` runs from the parent's corner or edge to
    // the same corner or edge of the child. For the photo well, {0.5, 1} with {0, -34} puts its
    // top edge 34 below the card's top. A caller that wants to place the middle instead has to
    // reset the pivot or add half the size.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = offset;
    return rect;
}

// Builds one tab at place `index` of the row, a step of 182 + 8 = 190 apart, so index 3 starts at
// x = 570. The face, the lock and the marks are siblings under the tab's root: hiding the face
// leaves the lock and the marks as they are. The face has to be created first to stay the first
// child.
Header BuildHeader(RectTransform& row, int index, const char* name, const char* icon, const char* titleKey,
                   Text& ribbonTitle, bool lockable) {
    const Theme& theme = Theme::Get(row.GetApp());
    RectTransform& rect =
        Pinned(row, name, {0, 1}, {static_cast<float>(index) * (kHeaderSize.x + kHeaderGap), 0}, kHeaderSize);
    // The header's first child is its face, which a lock hides.
    RectTransform& face = AddStretchedChild(rect, "Face");
    AddRaisedShape(face, Lift::Control, theme.colors.creamShade, theme.widgets.cornerRadius,
                   theme.widgets.lineWidth, theme.colors.creamLine);
    // A child of the face, so it disappears with the face whatever its own state. It starts
    // hidden, and no tab looks chosen until one is opened.
    RectTransform& active = AddStretchedChild(face, "Active");
    AddShape(active, theme.colors.header, theme.widgets.cornerRadius, theme.widgets.lineWidth * 1.5f,
             theme.colors.cocoa);
    RectTransform& iconRect = Pinned(face, "Icon", {0.5f, 1}, {0, -18}, glm::vec2(kHeaderIcon));
    AddPicture(iconRect, icon, kHeaderIcon);
    Handle<Text> caption = BuildCaption(face, Strings::Get(titleKey), kHeaderCaption);
    // Only the anchors move to the bottom edge, so the offset has to reach the caption's middle:
    // 16 + 46 / 2 = 39, which keeps 16 free under its box.
    caption->Rect().anchorMin = caption->Rect().anchorMax = {0.5f, 0};
    caption->Rect().anchoredPosition = {0, 16 + kHeaderCaption.y * 0.5f};
    caption->wrap = false;

    auto& button = rect.GetObject().AddComponent<Button>();
    auto& header = rect.GetObject().AddComponent<BookHeaderButton>();
    header.Button = button;
    header.ButtonActive = active.GetObject();
    // The five headers share this one ribbon text, and each brings its own key for it. A change
    // made to the text through one header therefore replaces what another one left there.
    header.Title = Handle<Text>(&ribbonTitle);
    header.TitleLocalization = titleKey;
    active.GetObject().SetActive(false);

    Header built{Handle<BookHeaderButton>(&header), {}, {}};
    if (lockable) {
        // The lock covers the whole tab but takes no taps itself: its plate is no raycast target
        // and its group blocks none. It starts hidden, so the view has to show it for a tab that
        // is still closed.
        RectTransform& lock = AddStretchedChild(rect, "Lock");
        AddRaisedShape(lock, Lift::Control, kLockedTab, theme.widgets.cornerRadius, theme.widgets.lineWidth,
                       theme.colors.creamLine)
            .raycastTarget = false;
        RectTransform& lockIcon = AddUiChild(lock, "LockIcon", glm::vec2(kLockIcon));
        AddPicture(lockIcon, "kit/lock", kLockIcon);
        lock.GetObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
        lock.GetObject().SetActive(false);
        built.lock = lock.GetObject();
    }
    // The badge and the gift mark come after the lock among the children, so they are drawn over
    // it. Both hang on the tab's root and not on the face, and can show on a locked tab too.
    Badge badge = BuildBadge(rect);
    badge.root->SetActive(false);
    header.Attention = badge.root;
    RectTransform& gift = Pinned(rect, "RewardMark", {0, 1}, {-12, 12}, glm::vec2(kGiftMark));
    AddPicture(gift, kGiftIcon, kGiftMark);
    gift.GetObject().SetActive(false);
    built.gift = gift.GetObject();
    return built;
}

/// The polaroid: a white card a little askew, its tape, the photo well and the strip under it.
struct PhotoCard {
    // Plain pointers into the tree under the card's root, which owns the objects. They serve only
    // while the fill function runs; what has to last is stored as a handle in the entry component.
    RectTransform* card;
    RectTransform* well;
    Text* caption;
};

// The part common to both kinds of entry. It puts the RectTransform on the bare root itself, so it
// has to run before anything is added under that root, and it leaves the caption empty for the
// entry to fill.
PhotoCard BuildPhotoCard(Object& root) {
    const Theme& theme = Theme::Get(root.GetScene().GetApp());
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSize(kRowSize);
    RectTransform& card = AddUiChild(rect, "Card", kCardSize);
    AddRaisedShape(card, Lift::Panel, theme.colors.white, kCardRadius, kCardLine, theme.colors.creamLine);
    RectTransform& well =
        Pinned(card, "Well", {0.5f, 1}, {0, -kWellMargin}, {kCardSize.x - 2 * kWellMargin, kWellHeight});
    AddShape(well, theme.colors.creamShade, kWellRadius, theme.widgets.lineWidth, theme.colors.creamLine);
    RectTransform& captionRect =
        Pinned(card, "AgeText", {0, 0}, {kWellMargin, (kStripHeight - kCaptionSize.y) * 0.5f}, kCaptionSize);
    Text& caption = AddLabel(captionRect, "", theme.fonts.title, theme.colors.cocoa);
    caption.horizontal = HorizontalAlign::Left;
    caption.wrap = false;
    RectTransform& tape = Pinned(card, "Tape", {0.5f, 1}, {0, kTapeSize.y * 0.4f}, kTapeSize);
    // Moving the pivot to the middle makes the offset place the tape's centre, 62 * 0.4 = 24.8
    // above the card's top edge. Half the tape is 31 high, so just its lowest 6.2 units lie on the
    // card.
    tape.pivot = {0.5f, 0.5f};
    AddShape(tape, kTapeColor, 4);

    auto& angles = card.GetObject().AddComponent<PhotoRandomAngles>();
    angles.AgeText = captionRect.GetObject();
    angles.tape = tape.GetObject();
    return {&card, &well, &caption};
}

/// A picture in the middle of the photo well.
RectTransform& WellIcon(RectTransform& panel, const char* name, const char* sprite) {
    // The position is worked out from the card's measures: 34 + 500 / 2 = 284 below the top.
    // `panel` must therefore be the card or a panel stretched over it, or the icon misses the
    // well.
    RectTransform& rect = AddUiChild(panel, name, glm::vec2(kWellIcon));
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.anchoredPosition = {0, -kWellMargin - kWellHeight * 0.5f};
    AddPicture(rect, sprite, kWellIcon);
    return rect;
}

// Sits at the right of the strip. The offset goes from the card's lower right corner to the
// button's middle: 34 + 210 / 2 = 139 to the left and 156 / 2 = 78 up, so its right edge lines up
// with the well's.
KitButton ViewButton(RectTransform& panel) {
    KitButton view = BuildButton(
        panel, {.style = ButtonStyle::Green, .label = Strings::Get("ALBUM_VIEW"), .size = kViewButton});
    view.root->SetName("ViewButton");
    view.rect->anchorMin = view.rect->anchorMax = {1, 0};
    view.rect->anchoredPosition = {-kWellMargin - kViewButton.x * 0.5f, kStripHeight * 0.5f};
    return view;
}

// Fills a pooled age entry with three panels stretched over the same card, one for each state of
// the room. They overlap completely, so only one should be active at a time. The view button
// belongs to the completed panel and is hidden along with it.
void FillPhotoUI(Object& root) {
    PhotoCard photo = BuildPhotoCard(root);
    RectTransform& card = *photo.card;

    RectTransform& completed = AddStretchedChild(card, "CompletedPanel");
    RectTransform& temp = WellIcon(completed, "TempImage", kPlaceholderIcon);
    // Made after the placeholder and over the same well, so a picture shown here covers it.
    // Without preserveAspect the picture is stretched to the full 552 by 500.
    RectTransform& photoRect = Pinned(completed, "Photo", {0.5f, 1}, {0, -kWellMargin},
                                      {kCardSize.x - 2 * kWellMargin, kWellHeight});
    auto& image = photoRect.GetObject().AddComponent<Image>();
    image.preserveAspect = false;
    image.raycastTarget = false;
    KitButton view = ViewButton(completed);

    RectTransform& progress = AddStretchedChild(card, "InProgressPanel");
    WellIcon(progress, "Renovating", kRenovatingIcon);
    // The bar starts empty at "0%". Its middle lies 34 + 250 / 2 = 159 from the card's right edge,
    // which gives it the same right margin as the view button.
    ProgressBar bar = BuildProgressBar(progress, kBarWidth, 0, "0%");
    bar.rect->anchorMin = bar.rect->anchorMax = {1, 0};
    bar.rect->anchoredPosition = {-kWellMargin - kBarWidth * 0.5f, kStripHeight * 0.5f};

    RectTransform& locked = AddStretchedChild(card, "LockedPanel");
    RectTransform& veil =
        Pinned(locked, "Veil", {0.5f, 1}, {0, -kWellMargin}, {kCardSize.x - 2 * kWellMargin, kWellHeight});
    AddShape(veil, kLockedVeil, kWellRadius);
    WellIcon(locked, "Lock", "kit/lock");
    RectTransform& cover = AddStretchedChild(locked, "Grey");
    AddShape(cover, kLockedCover, kCardRadius);

    auto& entry = root.AddComponent<PhotoRoomUI>();
    entry.AgeText = Handle<Text>(photo.caption);
    entry.CompletedPanel = completed.GetObject();
    entry.InProgressPanel = progress.GetObject();
    entry.LockedPanel = locked.GetObject();
    entry.CompleteIcon = image;
    entry.TempImage = temp.GetObject();
    entry.ViewButton = view.button;
    entry.FillImage = bar;
    entry.ProgressText = bar.label;
    // The locked panel is left active, so a new copy looks locked until its entry is given a room.
    completed.GetObject().SetActive(false);
    progress.GetObject().SetActive(false);
}

// The event entry has no states: its icon and view button sit directly on the card and show
// whenever the entry does.
void FillEventPhotoUI(Object& root) {
    PhotoCard photo = BuildPhotoCard(root);
    WellIcon(*photo.card, "EventRoom", kEventRoomIcon);
    KitButton view = ViewButton(*photo.card);
    auto& entry = root.AddComponent<EventPhotoRoomUI>();
    entry.AgeText = Handle<Text>(photo.caption);
    entry.ViewButton = view.button;
}

/// The Memories page: a scrolling column of photo cards inside the page rectangle.
Handle<ScrollView> BuildMemories(RectTransform& canvas, Handle<Object>& window) {
    // The list's component can be reached while its page is inactive, so the handles are valid
    // before the album is first opened. The page goes out through `window` and the scroll view as
    // the result.
    RectTransform& page = AddStretchedChild(canvas, "Memories",
                                            {album_page::kPageInsetLeft, album_page::kPageInsetBottom,
                                             album_page::kPageInsetRight, album_page::kPageInsetTop});
    ScrollView& scroll = *AddVerticalScrollList(page, kListGap, kListPad).scroll;
    window = page.GetObject();
    page.GetObject().SetActive(false);
    return Handle<ScrollView>(&scroll);
}

}  // namespace

UIViewAlbum& BuildUIViewAlbum(Object& uiRoot, Object* notificationIcon) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewAlbum", album_page::kAlbumSortOrder);

    // Taps beside the book close it, once the delay has passed.
    RectTransform& areaRect = AddStretchedChild(canvas, "FullCloseButton");
    auto& area = areaRect.GetObject().AddComponent<Image>();
    area.color = theme.colors.dim;
    area.color.a = theme.dimAlpha;
    area.raycastTarget = false;
    auto& areaButton = areaRect.GetObject().AddComponent<Button>();

    // The insets of a stretched child run left, bottom, right, top. The book therefore grows with
    // the screen, while its top edge stays a fixed distance under the top bar.
    const float bookTop = board_screen::kTopBarHeight + kBookTopGap;
    RectTransform& book = AddStretchedChild(canvas, "Book", {kBookSide, kBookFoot, kBookSide, bookTop});
    AddRaisedShape(book, Lift::Panel, theme.colors.cream, theme.panel.cornerRadius, theme.panel.borderWidth,
                   theme.colors.cocoa);

    const float ribbonHeight = theme.panel.ribbonHeight;
    // Pinned by its top edge and raised by half its height, the ribbon straddles the book's upper
    // edge, one half above and one half below.
    RectTransform& ribbon =
        Pinned(book, "Ribbon", {0.5f, 1}, {0, ribbonHeight * 0.5f}, {kRibbonWidth, ribbonHeight});
    AddSlicedArt(ribbon, "kit/ribbon", ribbonHeight);
    // The larger bottom inset lifts the text: between 0.24 and 0.90 of the ribbon's height its
    // middle is at 0.57, a little above the centre.
    RectTransform& titleRect = AddStretchedChild(ribbon, "Title",
                                                 {theme.panel.ribbonTextInset, ribbonHeight * 0.24f,
                                                  theme.panel.ribbonTextInset, ribbonHeight * 0.10f});
    Text& title = AddLabel(titleRect, Strings::Get("ALBUM_TAB_MEMORIES"), theme.fonts.title,
                           theme.colors.white, theme.fonts.titleOutline, theme.colors.ribbonLine);
    title.wrap = false;

    KitButton close = BuildCloseButton(book);
    close.root->SetName("AlbumCloseButton");
    close.rect->anchorMin = close.rect->anchorMax = {1, 1};
    close.rect->anchoredPosition = {-theme.panel.closeSize * 0.3f, -theme.panel.closeSize * 0.3f};

    // Five tabs and the four gaps between them: 5 * 182 + 4 * 8 = 942. A sixth tab needs both
    // factors changed, or the row is no longer centred.
    const float rowWidth = 5 * kHeaderSize.x + 4 * kHeaderGap;
    RectTransform& headers =
        Pinned(canvas, "Headers", {0.5f, 1}, {0, -kHeaderTop}, {rowWidth, kHeaderSize.y});
    Header memories =
        BuildHeader(headers, 0, "MemoriesButton", kMemoriesIcon, "ALBUM_TAB_MEMORIES", title, false);
    Header daydream =
        BuildHeader(headers, 1, "DaydreamButton", kDaydreamIcon, "ALBUM_TAB_DAYDREAM", title, true);
    Header collection =
        BuildHeader(headers, 2, "CollectionsButton", kCollectionIcon, "ALBUM_TAB_COLLECTION", title, false);
    Header events =
        BuildHeader(headers, 3, "EventsCalendarButton", kEventsIcon, "ALBUM_TAB_EVENTS", title, true);
    Header vacation =
        BuildHeader(headers, 4, "VacationButton", kVacationIcon, "ALBUM_TAB_VACATION", title, true);

    // The view is added before the page is built because BuildMemories writes straight into
    // `view.Window`.
    auto& view = canvas.GetObject().AddComponent<UIViewAlbum>();
    view.Scroll = BuildMemories(canvas, view.Window);
    view.CloseButton = close.button;
    view.FullCloseButton = areaButton;
    view.MemoriesButton = memories.header;
    view.DaydreamButton = daydream.header;
    view.CollectionsButton = collection.header;
    view.EventsCalendarButton = events.header;
    view.VacationButton = vacation.header;
    view.LockedIcon = daydream.lock;
    view.EventCalLockedIcon = events.lock;
    view.vacationLockedIcon = vacation.lock;
    view.DaydreamRewardNotification = daydream.gift;
    view.vacationRewardNotification = vacation.gift;
    // The visit mark is the header's own badge and not a separate object, so showing or hiding
    // either one changes both.
    view.vacationVisitRewardNotification = vacation.header->Attention;
    if (notificationIcon) view.NotificationIcon = *notificationIcon;

    BuildUIViewBook(uiRoot);
    return view;
}

void AddAlbumPools(ObjectPooler& uiPool, UIViewAlbum& album) {
    // Without a list there is no parent for the copies, so neither pool is added.
    if (!album.Scroll || !album.Scroll->content) return;
    Object& list = album.Scroll->content->GetObject();
    // The count is taken once, when the pools are added. If there are no ages the pool still gets
    // one copy.
    const int ages = std::max(1, LevelController::GetAllAges());
    uiPool.pools.push_back(
        {PhotoRoomUI::kPoolTag, Template(PhotoRoomUI::kPoolTag, FillPhotoUI), ages, &list});
    uiPool.pools.push_back(
        {EventPhotoRoomUI::kPoolTag, Template(EventPhotoRoomUI::kPoolTag, FillEventPhotoUI), 1, &list});
}

}  // namespace nest
