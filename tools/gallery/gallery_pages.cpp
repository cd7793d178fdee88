/*
 * Puts together the full list of gallery pages, each made of a file stem, a function that builds
 * the scene and the seconds it gets to settle. Two helpers generate the pages that repeat by
 * number, for the rooms and for the vacation home, while the single screens stand in a written
 * table inside `GalleryPages`. That function merges these with the daydream pages into one vector,
 * whose order is the shooting order. The list is made on the first call and shared by later ones.
 * No scene is built here: a page's function runs only when a caller invokes it with a scene.
 */
#include "tools/gallery/gallery_pages.h"

#include <string>

#include "tools/gallery/age_up_pages.h"
#include "tools/gallery/album_pages.h"
#include "tools/gallery/board_screen_pages.h"
#include "tools/gallery/chains_page.h"
#include "tools/gallery/change_decor_pages.h"
#include "tools/gallery/characters_page.h"
#include "tools/gallery/daydream_art_page.h"
#include "tools/gallery/daydream_pages.h"
#include "tools/gallery/deals_pages.h"
#include "tools/gallery/debug_pages.h"
#include "tools/gallery/economy_pages.h"
#include "tools/gallery/flashback_page.h"
#include "tools/gallery/holiday_pages.h"
#include "tools/gallery/home_panels_pages.h"
#include "tools/gallery/home_screen_page.h"
#include "tools/gallery/kit_page.h"
#include "tools/gallery/offer_pages.h"
#include "tools/gallery/piggy_pages.h"
#include "tools/gallery/props_page.h"
#include "tools/gallery/purchase_pages.h"
#include "tools/gallery/room_page.h"
#include "tools/gallery/screen_pages.h"
#include "tools/gallery/side_lesson_pages.h"
#include "tools/gallery/store_pages.h"
#include "tools/gallery/trust_fund_pages.h"
#include "tools/gallery/vacation_pages.h"
#include "tools/gallery/vacation_room_page.h"

namespace nest {

namespace {
/// One room for each age of the life.
constexpr int kRooms = 15;
/// Props pages shot for each room, eight props to a page.
constexpr int kPropsPagesPerRoom = 3;
/// The vacation home uses more props than a room of the life.
constexpr int kVacationPropsPages = 6;

/// Each room before and after, through its photo, and the props it uses.
std::vector<GalleryPage> RoomPages() {
    // Each room adds six entries, three views and then three props pages, so 15 rooms give 90.
    // `GalleryPages` asks this vector for its size, so the counts can change without touching the
    // merge there.
    std::vector<GalleryPage> pages;
    for (int room = 0; room < kRooms; ++room) {
        // The number in the stem is the room's index itself, so stems run from room_0 to room_14.
        // A stem has to be unique in the whole list, since it names the files that the page is
        // written to.
        const std::string stem = "room_" + std::to_string(room);
        // The lambdas copy `room` because they are kept in the list and called after this loop has
        // ended; a captured reference would be left pointing at a variable that no longer exists.
        // The last value, 0.5, replaces the default settle time of 1.5 seconds.
        pages.push_back({stem + "_before", [room](Scene& scene) { BuildRoomPage(scene, room, false); }, 0.5});
        pages.push_back({stem + "_after", [room](Scene& scene) { BuildRoomPage(scene, room, true); }, 0.5});
        pages.push_back({stem + "_photo", [room](Scene& scene) { BuildRoomPhotoPage(scene, room); }, 0.5});
        // File names count props pages from 1 while the builder counts from 0: for room 2, page 0
        // gets the stem room_2_props_1 and page 2 gets room_2_props_3. Both loop variables are
        // copied into the lambda, as with `room` above.
        for (int page = 0; page < kPropsPagesPerRoom; ++page)
            pages.push_back({stem + "_props_" + std::to_string(page + 1),
                             [room, page](Scene& scene) { BuildPropsPage(scene, room, page); }, 0.5});
    }
    return pages;
}

/// The vacation home before and after, and its props.
std::vector<GalleryPage> VacationPages() {
    // One builder makes both views, and its flag picks the state: false for before, true for
    // after. With the six props pages added below, the vector ends up with 8 entries.
    std::vector<GalleryPage> pages = {
        {"vacation_before", [](Scene& scene) { BuildVacationRoomPage(scene, false); }, 0.5},
        {"vacation_after", [](Scene& scene) { BuildVacationRoomPage(scene, true); }, 0.5},
    };
    // Numbered like the rooms' props: the stems vacation_props_1 to vacation_props_6 stand for the
    // builder's pages 0 to 5.
    for (int page = 0; page < kVacationPropsPages; ++page)
        pages.push_back({"vacation_props_" + std::to_string(page + 1),
                         [page](Scene& scene) { BuildVacationPropsPage(scene, page); }, 0.5});
    return pages;
}
}  // namespace

// The first call runs the lambda below and later calls return the same vector. C++ initialises a
// local static once even when several threads arrive together. Callers get a reference to a
// constant list, so they can hold on to it or to a page in it without copying.
const std::vector<GalleryPage>& GalleryPages() {
    static const std::vector<GalleryPage> pages = [] {
        // A row gives name, builder and settle seconds; one that leaves out the third value gets
        // the 1.5 of `GalleryPage`. Builders that take just a scene are named directly, and those
        // that need a further argument are wrapped in a lambda that fixes it. In the numbered
        // chains rows the name is one ahead of the argument: chains_1 passes 0 and chains_16
        // passes 15, so a new row has to move both on by one.
        std::vector<GalleryPage> list = {
            {"kit", BuildKitPage},
            {"characters", BuildCharactersPage, 0.5},
            {"characters_school",
             [](Scene& scene) {
                 BuildLineUpPage(scene, {"child_5", "child_7", "child_9", "child_11", "teen_13", "teen_16"});
             },
             0.5},
            {"characters_grown",
             [](Scene& scene) {
                 BuildLineUpPage(
                     scene, {"adult_20", "adult_24", "adult_28", "adult_33", "adult_47", "adult_47_party"});
             },
             0.5},
            {"message", BuildMessagePage},
            {"offer_popup", [](Scene& scene) { BuildOfferPopupPage(scene, false); }, 1},
            {"offer_popup_last_chance", [](Scene& scene) { BuildOfferPopupPage(scene, true); }, 1},
            {"offer_home_column", BuildOfferColumnPage, 1},
            {"offer_shop_card", BuildOfferShopCardPage, 1},
            {"offer_last_chance_message", BuildOfferLastChanceMessagePage, 1},
            {"purchase_sheet", BuildPurchaseSheetPage},
            {"dialog", BuildDialogPage, 2.5},
            {"age_up_ready", [](Scene& scene) { BuildAgeUpPage(scene, true); }, 1},
            {"age_up_last", [](Scene& scene) { BuildAgeUpPage(scene, false); }, 1},
            {"network_error", BuildNetworkErrorPage},
            {"update", BuildUpdatePage},
            {"sync_account", BuildSyncAccountPage},
            {"board_screen", BuildBoardScreenPage, 4},
            {"item_panel_generator", BuildItemPanelGeneratorPage, 4},
            {"item_panel_bubble", BuildItemPanelBubblePage, 4},
            {"item_panel_chest", BuildItemPanelChestPage, 4},
            {"item_panel_sold", BuildItemPanelSoldPage, 4},
            {"storage", BuildStoragePage, 4},
            {"merge_info", BuildMergeInfoPage, 4},
            {"shop_top", BuildShopTopPage, 3},
            {"shop_item_shop", BuildShopItemShopPage, 3},
            {"shop_bottom", BuildShopBottomPage, 3},
            {"album_memories", BuildAlbumMemoriesPage, 1.5},
            {"album_memories_photo_missing", BuildAlbumMemoriesPhotoMissingPage, 1.5},
            {"album_collection", BuildAlbumCollectionPage, 1.5},
            {"album_collection_prize", BuildAlbumCollectionPrizePage, 1.5},
            {"album_locked_tabs", BuildAlbumLockedTabsPage, 1.5},
            {"chains_1", [](Scene& scene) { BuildChainsPage(scene, 0); }},
            {"chains_2", [](Scene& scene) { BuildChainsPage(scene, 1); }},
            {"chains_3", [](Scene& scene) { BuildChainsPage(scene, 2); }},
            {"chains_4", [](Scene& scene) { BuildChainsPage(scene, 3); }},
            {"chains_5", [](Scene& scene) { BuildChainsPage(scene, 4); }},
            {"chains_6", [](Scene& scene) { BuildChainsPage(scene, 5); }},
            {"chains_7", [](Scene& scene) { BuildChainsPage(scene, 6); }},
            {"chains_8", [](Scene& scene) { BuildChainsPage(scene, 7); }},
            {"chains_9", [](Scene& scene) { BuildChainsPage(scene, 8); }},
            {"chains_10", [](Scene& scene) { BuildChainsPage(scene, 9); }},
            {"chains_11", [](Scene& scene) { BuildChainsPage(scene, 10); }},
            {"chains_12", [](Scene& scene) { BuildChainsPage(scene, 11); }},
            {"chains_13", [](Scene& scene) { BuildChainsPage(scene, 12); }},
            {"chains_14", [](Scene& scene) { BuildChainsPage(scene, 13); }},
            {"chains_15", [](Scene& scene) { BuildChainsPage(scene, 14); }},
            {"chains_16", [](Scene& scene) { BuildChainsPage(scene, 15); }},
            {"top_bar", [](Scene& scene) { BuildTopBarPage(scene, false); }},
            {"top_bar_infinite", [](Scene& scene) { BuildTopBarPage(scene, true); }},
            {"energy_refill_first", [](Scene& scene) { BuildEnergyRefillPage(scene, true); }},
            {"energy_refill", [](Scene& scene) { BuildEnergyRefillPage(scene, false); }},
            {"gift", [](Scene& scene) { BuildGiftPage(scene, false); }},
            {"gift_jackpot", [](Scene& scene) { BuildGiftPage(scene, true); }},
            {"trust_fund", [](Scene& scene) { BuildTrustFundPurchasePage(scene, false); }, 0.6},
            {"trust_fund_enrolled", [](Scene& scene) { BuildTrustFundPurchasePage(scene, true); }, 0.6},
            {"trust_fund_collect", BuildTrustFundCollectPage, 0.6},
            {"trust_fund_shop", BuildTrustFundShopPage, 0.6},
            {"reward_stack_1", [](Scene& scene) { BuildRewardStackPage(scene, 1); }},
            {"reward_stack_2", [](Scene& scene) { BuildRewardStackPage(scene, 2); }},
            {"reward_stack_4", [](Scene& scene) { BuildRewardStackPage(scene, 4); }},
            {"popup_text", BuildPopupTextPage, 0.6},
            {"home_screen", BuildHomeScreenPage, 0.6},
            {"quest_panel", BuildQuestPanelPage, 0.6},
            {"style_panel", BuildStylePanelPage, 0.6},
            {"flashback", BuildFlashbackPage, 4.5},
            {"daydream_tab", BuildDaydreamTabPage, 1},
            {"daydream_tab_complete", BuildDaydreamTabCompletePage, 1},
            {"daydream_visit", BuildDaydreamVisitPage, 3.6},
            {"daydream_complete", BuildDaydreamCompletePage, 4.0},
            {"piggy_filling", [](Scene& scene) { BuildPiggyPage(scene, PiggyPage::Filling); }, 1.5},
            {"piggy_openable", [](Scene& scene) { BuildPiggyPage(scene, PiggyPage::Openable); }, 1.5},
            {"piggy_bought", [](Scene& scene) { BuildPiggyPage(scene, PiggyPage::Bought); }, 1.5},
            {"piggy_bonus", [](Scene& scene) { BuildPiggyPage(scene, PiggyPage::Bonus); }, 1.5},
            {"piggy_last_chance", [](Scene& scene) { BuildPiggyPage(scene, PiggyPage::LastChance); }, 1.5},
            {"piggy_home", [](Scene& scene) { BuildPiggyPage(scene, PiggyPage::Home); }, 1.5},
            {"debug_password", BuildDebugPasswordPage, 1.5},
            {"debug_unlocked", BuildDebugUnlockedPage, 1.5},
            {"vacation_visit", BuildVacationVisitPage, 2.5},
            {"vacation_quest_goal", BuildVacationQuestGoalPage, 2.5},
            {"vacation_quest_ready", BuildVacationQuestReadyPage, 2.5},
            {"vacation_milestone", BuildVacationMilestonePage, 2.5},
            {"vacation_tab", BuildVacationTabPage, 1},
            {"change_decor", BuildChangeDecorPage, 1.0},
            {"holiday_popup_spring", [](Scene& scene) { BuildHolidayPopupPage(scene, 1); }, 1.0},
            {"holiday_popup_halloween", [](Scene& scene) { BuildHolidayPopupPage(scene, 3); }, 1.0},
            {"holiday_shop_card", BuildHolidayShopPage, 1.0},
            {"holiday_home_button", BuildHolidayHomeButtonPage, 1.0},
            {"change_decor_hold", BuildChangeDecorHoldPage, 0.75},
            {"change_decor_hint", BuildChangeDecorHintPage, 4.0},
            {"lesson_career", [](Scene& scene) { BuildGrowUpLessonPage(scene, 0); }, 1},
            {"lesson_daydream_album", [](Scene& scene) { BuildGrowUpLessonPage(scene, 1); }, 1},
            {"lesson_vacation_album", BuildVacationLessonPage, 1},
            {"deals", [](Scene& scene) { BuildDealsPage(scene, false); }, 1},
            {"deals_sold_out", [](Scene& scene) { BuildDealsPage(scene, true); }, 1},
        };
        // Held in a variable because the begin and end given to `insert` must come from the same
        // vector, and because its size is needed again to place the vacation pages.
        const std::vector<GalleryPage> rooms = RoomPages();
        // Position 1 is just behind the table's first row, `kit`, so the rooms follow it and the
        // rest of the table moves back. A row put ahead of `kit` would end up before the rooms and
        // push `kit` behind them.
        list.insert(list.begin() + 1, rooms.begin(), rooms.end());
        const std::vector<GalleryPage> vacation = VacationPages();
        // With 90 room pages this is position 91, right behind the last room, and `characters`
        // moves on to 99. `begin()` is asked for afresh because the insertion above may have moved
        // the vector's storage, which makes older iterators invalid. The cast turns the unsigned
        // size into the signed offset that iterators work with.
        list.insert(list.begin() + 1 + static_cast<long>(rooms.size()), vacation.begin(), vacation.end());
        const std::vector<GalleryPage> daydreams = DaydreamArtPages();
        // Appended at the end, so these are shot last and do not disturb the positions worked out
        // above.
        list.insert(list.end(), daydreams.begin(), daydreams.end());
        return list;
    }();
    return pages;
}

}  // namespace nest
