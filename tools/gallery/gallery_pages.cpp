#include "tools/gallery/gallery_pages.h"

#include "tools/gallery/age_up_pages.h"
#include "tools/gallery/board_screen_pages.h"
#include "tools/gallery/chains_page.h"
#include "tools/gallery/characters_page.h"
#include "tools/gallery/economy_pages.h"
#include "tools/gallery/flashback_page.h"
#include "tools/gallery/home_panels_pages.h"
#include "tools/gallery/home_screen_page.h"
#include "tools/gallery/kit_page.h"
#include "tools/gallery/props_page.h"
#include "tools/gallery/room_page.h"
#include "tools/gallery/screen_pages.h"

namespace nest {

const std::vector<GalleryPage>& GalleryPages() {
    static const std::vector<GalleryPage> pages = {
        {"kit", BuildKitPage},
        {"room_0_before", [](Scene& scene) { BuildRoomPage(scene, 0, false); }, 0.5},
        {"room_0_after", [](Scene& scene) { BuildRoomPage(scene, 0, true); }, 0.5},
        {"room_0_photo", [](Scene& scene) { BuildRoomPhotoPage(scene, 0); }, 0.5},
        {"room_1_before", [](Scene& scene) { BuildRoomPage(scene, 1, false); }, 0.5},
        {"room_1_after", [](Scene& scene) { BuildRoomPage(scene, 1, true); }, 0.5},
        {"room_1_photo", [](Scene& scene) { BuildRoomPhotoPage(scene, 1); }, 0.5},
        {"room_2_before", [](Scene& scene) { BuildRoomPage(scene, 2, false); }, 0.5},
        {"room_2_after", [](Scene& scene) { BuildRoomPage(scene, 2, true); }, 0.5},
        {"room_2_photo", [](Scene& scene) { BuildRoomPhotoPage(scene, 2); }, 0.5},
        {"room_3_before", [](Scene& scene) { BuildRoomPage(scene, 3, false); }, 0.5},
        {"room_3_after", [](Scene& scene) { BuildRoomPage(scene, 3, true); }, 0.5},
        {"room_3_photo", [](Scene& scene) { BuildRoomPhotoPage(scene, 3); }, 0.5},
        {"props_1", [](Scene& scene) { BuildPropsPage(scene, 0); }, 0.5},
        {"props_2", [](Scene& scene) { BuildPropsPage(scene, 1); }, 0.5},
        {"props_3", [](Scene& scene) { BuildPropsPage(scene, 2); }, 0.5},
        {"props_4", [](Scene& scene) { BuildPropsPage(scene, 3); }, 0.5},
        {"props_5", [](Scene& scene) { BuildPropsPage(scene, 4); }, 0.5},
        {"characters", BuildCharactersPage, 0.5},
        {"message", BuildMessagePage},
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
        {"reward_stack_1", [](Scene& scene) { BuildRewardStackPage(scene, 1); }},
        {"reward_stack_2", [](Scene& scene) { BuildRewardStackPage(scene, 2); }},
        {"reward_stack_4", [](Scene& scene) { BuildRewardStackPage(scene, 4); }},
        {"popup_text", BuildPopupTextPage, 0.6},
        {"home_screen", BuildHomeScreenPage, 0.6},
        {"quest_panel", BuildQuestPanelPage, 0.6},
        {"style_panel", BuildStylePanelPage, 0.6},
        {"flashback", BuildFlashbackPage, 4.5},
    };
    return pages;
}

}  // namespace nest
