/*
 * Builds the album over a home screen, in several states that differ only in age, tab, save and
 * preferences. The public builders each pass their differences to AlbumPage, which fills the
 * shared save, then builds the room and the views, and opens the album a moment later. Whatever a
 * page needs in the save must be there before the room is built.
 */
#include "tools/gallery/album_pages.h"

#include <functional>

#include "board/merge/catalogue.h"
#include "economy/top_bar/ui_view_top_layout.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/data/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/hud/ui_view_home_layout.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/presentation/object_pooler.h"
#include "home/album/ui_view_album.h"
#include "home/album/ui_view_album_layout.h"
#include "tools/gallery/room_page.h"

namespace nest {

namespace {

/// Once the scene has started and shown the home.
constexpr float kOpenDelay = 0.1f;

// `age` counts from 0, so 5 is the sixth age. `edit` may be empty; it runs after the age is set,
// so it can still change it.
void AlbumPage(Scene& scene, int age, BookTabs tab, const std::function<void(PlayerData&)>& edit) {
    App& app = scene.GetApp();
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();
    Catalogue::Load();
    PlayerData& save = PersistentData::Data();
    save.CurrentTaskListId = age;
    if (edit) edit(save);
    // The events have been shown before, so the album opens on the tab asked for.
    app.GetPreferences().SetString(UIViewAlbum::kEventsStartedKey, "");
    BuildRoomPage(scene, age, false);

    Object& ui = scene.CreateObject("UI");
    UIViewHome& home = BuildUIViewHome(ui);
    BuildUIViewTop(ui);
    // The album takes the notification icon under the home's album button, so the home must be
    // built before it.
    UIViewAlbum& album = BuildUIViewAlbum(ui, home.AlbumButton->GetObject().FindChild("NotificationIcon"));
    auto& pool = ui.CreateChild("UIPool").AddComponent<ObjectPooler>();
    AddTopBarPools(pool, ui);
    AddAlbumPools(pool, album);
    ui.AddComponent<UIController>().UIPool = pool;
    // `tab` is captured by value, because the call runs after this function has returned. The home
    // opens first and the album over it; without an album instance no tab is chosen.
    app.GetTweens().DelayedCall(kOpenDelay, [tab] {
        UIViewHome::Open();
        UIViewAlbum::Open();
        if (UIViewAlbum* album = UIViewAlbum::Instance()) album->OpenTab(tab);
    });
}

void SomeProgress(PlayerData& save) {
    save.MergeLevels[MergeType::CoolerItem].MaxLevelReached = 6;
    save.MergeLevels[MergeType::BoxItem].MaxLevelReached = 3;
    save.MergeLevels[MergeType::StrollerItem].MaxLevelReached = 1;
}

}  // namespace

void BuildAlbumMemoriesPage(Scene& scene) {
    // Set before AlbumPage, so that the preference is in place when the views are built.
    scene.GetApp().GetPreferences().SetString(UIViewAlbum::kHomeAloneCompletedKey,
                                              UIViewAlbum::kHomeAloneCompletedValue);
    AlbumPage(scene, 5, BookTabs::Memories, {});
}

void BuildAlbumMemoriesPhotoMissingPage(Scene& scene) {
    AlbumPage(scene, 2, BookTabs::Memories, {});
}

void BuildAlbumCollectionPage(Scene& scene) {
    AlbumPage(scene, 3, BookTabs::Collection, SomeProgress);
}

void BuildAlbumCollectionPrizePage(Scene& scene) {
    AlbumPage(scene, 3, BookTabs::Collection, [](PlayerData& save) {
        SomeProgress(save);
        // The levels listed stay within what SomeProgress has set: 5 and 6 for the cooler chain,
        // which reached 6, and 3 for the box chain, which reached 3. The stroller chain gets no
        // entry here.
        save.MergeLevels[MergeType::CoolerItem].ItemData = {{5, true}, {6, true}};
        save.MergeLevels[MergeType::BoxItem].ItemData = {{3, true}};
    });
}

void BuildAlbumLockedTabsPage(Scene& scene) {
    AlbumPage(scene, 1, BookTabs::Memories, {});
}

}  // namespace nest
