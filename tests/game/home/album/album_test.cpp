// The album played through the real game: the tab locks by level, the Memories list and its photos,
// the first-open scroll, and the collections book's one-gem prizes across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../support/board_game_test.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/render/bitmap.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/persistence/player_data.h"
#include "home/album/book_header_button.h"
#include "home/album/event_photo_room_ui.h"
#include "home/album/photo_room_ui.h"
#include "home/album/ui_view_album.h"
#include "home/daydream/day_dream_controller.h"
#include "home/flashback/ui_view_flashback.h"
#include "home/photo/take_photo.h"

namespace nest::testing {
namespace {

// Tests steer the game with text commands such as tap and wait, then read the live album objects
// directly.
class AlbumTest : public BoardGameTest {
protected:
    /// A game at level index `list` with the album open from the home screen.
    void OpenAlbumAt(int list, const std::function<void(PlayerData&)>& edit = {}) {
        EditSave([&](PlayerData& save) {
            // The index is zero-based, so level 4 is index 3. It goes into the save before the
            // album opens, and edit runs after it and may change it again.
            save.CurrentTaskListId = list;
            if (edit) edit(save);
        });
        Run("tap ToHomeButton");
        Run("wait 2");
        Run("tap AlbumButton");
        Run("wait 1");
    }
    // The instance is dereferenced unchecked, so the album must have been opened first.
    UIViewAlbum& Album() { return *UIViewAlbum::Instance(); }
    // Both signs must hold, the visible lock and the dead button. A tab therefore counts as not
    // locked as soon as either one is gone.
    static bool Locked(const Handle<Object>& lock, const Handle<BookHeaderButton>& header) {
        return lock->ActiveSelf() && !header->Button->interactable;
    }
    int Gems() { return static_cast<int>(*Run("look").Find("gems")->GetInt64()); }
    // Looks entries up by TaskListId, so a test need not know the order of PhotoUI. An unknown id
    // throws and fails the test, as there is no entry to refer to.
    PhotoRoomUI& Entry(int list) {
        for (const Handle<PhotoRoomUI>& entry : Album().PhotoUI)
            if (entry->TaskListId == list) return *entry;
        throw std::runtime_error("no entry");
    }
    // Opens the album again within the same run, so state held in memory survives, unlike after
    // Start.
    void Reopen() {
        UIViewAlbum::Close();
        Run("tap AlbumButton");
        Run("wait 1");
    }
};

TEST_F(AlbumTest, TabsOpenByLevelOrByTheirFeature) {
    // One device throughout: the automatic switch to the events happens at its first chance only.
    struct Case {
        int level;
        bool daydream, events, vacation, landsOnEvents;
    };
    // The order of the cases matters. Level 4 is the first with events and uses up the automatic
    // switch, so level 14 opens on the Memories although its events tab is open too.
    for (const Case& c : {Case{3, false, false, false, false}, Case{4, true, true, false, true},
                          Case{14, true, true, false, false}, Case{15, true, true, true, false}}) {
        SCOPED_TRACE(c.level);
        OpenAlbumAt(c.level - 1);
        UIViewAlbum& album = Album();
        EXPECT_EQ(Locked(album.LockedIcon, album.DaydreamButton), !c.daydream);
        EXPECT_EQ(Locked(album.EventCalLockedIcon, album.EventsCalendarButton), !c.events);
        EXPECT_EQ(Locked(album.vacationLockedIcon, album.VacationButton), !c.vacation);
        EXPECT_EQ(album.CurrentTab, c.landsOnEvents ? BookTabs::Events : BookTabs::Memories);
        // Level 3 is the one case whose daydream tab is still locked, so the unlocking can be
        // watched only there.
        if (c.level != 3) continue;
        // Unlocked while open, the lock fades away and then the tab opens.
        DayDreamController::Instance().UnlockDaydream();
        album.RefreshDaydream(true);
        // The lock must still show after half a second and be gone a second later, so the fade has
        // to end between 0.5 and 1.5 seconds.
        Run("wait 0.5");
        EXPECT_TRUE(album.LockedIcon->ActiveSelf());
        Run("wait 1");
        EXPECT_FALSE(Locked(album.LockedIcon, album.DaydreamButton));
        EXPECT_FALSE(album.LockedIcon->ActiveSelf());
    }
}

TEST_F(AlbumTest, TheEventsShowThemselvesOnceAndTheLastTabIsKept) {
    OpenAlbumAt(3);
    EXPECT_EQ(Album().CurrentTab, BookTabs::Events);
    Run("tap CollectionsButton");
    Reopen();
    EXPECT_EQ(Album().CurrentTab, BookTabs::Collection);
    // After a restart the preference remembers that the events were shown.
    Start();
    Run("tap ToHomeButton");
    Run("wait 2");
    Run("tap AlbumButton");
    Run("wait 1");
    // Memories proves two things: the events did not show themselves again, and the Collection tab
    // chosen before the restart was not carried over.
    EXPECT_EQ(Album().CurrentTab, BookTabs::Memories);
}

TEST_F(AlbumTest, NewestRoomsAreOnTopWithTheEventEntryAboveAgeThree) {
    // Index 1 is level 2, below the events' level, so the album opens on the Memories list that is
    // read here.
    EditSave([](PlayerData& save) { save.CurrentTaskListId = 1; });
    App::Current().GetPreferences().SetString(UIViewAlbum::kHomeAloneCompletedKey,
                                              UIViewAlbum::kHomeAloneCompletedValue);
    Run("tap ToHomeButton");
    Run("wait 2");
    Run("tap AlbumButton");
    Run("wait 1");
    const std::vector<Object*>& rows = Album().Scroll->content->GetObject().Children();
    std::vector<int> order;  // room index per shown row, -1 for the event entry
    for (Object* row : rows) {
        // Inactive children stay in the hierarchy but are not shown, and counting them would spoil
        // the order and the size.
        if (!row->ActiveSelf()) continue;
        if (auto* entry = row->GetComponent<PhotoRoomUI>()) order.push_back(entry->TaskListId);
        if (row->GetComponent<EventPhotoRoomUI>()) order.push_back(-1);
    }
    const int ages = static_cast<int>(Album().PhotoUI.size());
    // One row for each room plus the event entry. Stopping here on a mismatch also keeps front and
    // back from being called on an empty list.
    ASSERT_EQ(static_cast<int>(order.size()), ages + 1);
    EXPECT_EQ(order.front(), ages - 1);
    EXPECT_EQ(order.back(), 0);
    // Rooms run downwards from the newest, so the middle of the list reads 4, -1, 3 and the event
    // entry's neighbours are fixed.
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == -1) {
            ASSERT_LT(i + 1, order.size());
            EXPECT_EQ(order[i + 1], 3);
            EXPECT_EQ(order[i - 1], 4);
        }
}

TEST_F(AlbumTest, EntriesShowPhotoPlaceholderProgressOrLockAndViewVisitsTheRoom) {
    // With index 2 current, rooms 0 and 1 are completed, room 2 is in progress and room 5 is still
    // locked.
    OpenAlbumAt(2);
    EXPECT_EQ(Entry(0).Status(), PhotoRoomUI::RoomStatusUI::Completed);
    EXPECT_EQ(Entry(2).Status(), PhotoRoomUI::RoomStatusUI::InProgress);
    EXPECT_EQ(Entry(5).Status(), PhotoRoomUI::RoomStatusUI::Locked);
    EXPECT_TRUE(Entry(5).LockedPanel->ActiveSelf());
    EXPECT_EQ(Entry(2).ProgressText->text, "0%");
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(Entry(1).AgeText->text.rfind("Age ", 0), 0u);
    // No photo file: the placeholder, and another try at the next opening.
    EXPECT_TRUE(Entry(0).TempImage->ActiveSelf());
    EXPECT_FALSE(Entry(0).CompleteIcon->GetObject().ActiveSelf());
    Bitmap picture(4, 4);
    // The file is written while the album is open, and the entry is expected to pick it up at the
    // reopening. Its size does not matter, only that a picture can be loaded from the path for
    // room 0.
    ASSERT_TRUE(picture.SavePng(TakePhoto::PhotoPath(0, ".png")));
    Reopen();
    EXPECT_FALSE(Entry(0).TempImage->ActiveSelf());
    EXPECT_TRUE(Entry(0).CompleteIcon->HasSprite());

    Entry(1).ViewButton->OnClick();
    Run("wait 2");
    EXPECT_TRUE(UIViewFlashback::IsOpen());
    // The visit takes the album's place on screen, and closing the visit must bring the album
    // back.
    EXPECT_FALSE(UIViewAlbum::IsOpen());
    Run("tap FlashbackCloseButton");
    Run("wait 2");
    EXPECT_FALSE(UIViewFlashback::IsOpen());
    EXPECT_TRUE(UIViewAlbum::IsOpen());
}

TEST_F(AlbumTest, TheFirstOpeningScrollsToTheCurrentRoomOnce) {
    // Below the events' level, so that the album opens on the Memories.
    OpenAlbumAt(2);
    ScrollView& scroll = *Album().Scroll;
    // The list has its newest room at the top and position 0 at the bottom, so an early room lies
    // at a small fraction: with 10 rooms, index 2 gives 0.2. The float cast avoids an integer
    // division, which would give 0.
    const float target = 2.0f / static_cast<float>(Album().PhotoUI.size());
    EXPECT_NEAR(scroll.NormalizedPosition().y, target, 0.01f);
    // Moves the list away from the target, so a second automatic scroll would show up as a jump
    // back from 1.
    scroll.SetVerticalNormalizedPosition(1);
    Reopen();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 0.01f);
}

TEST_F(AlbumTest, APrizePaysOneGemOnArrivalAndIsGoneAfterARestart) {
    OpenAlbumAt(1, [](PlayerData& save) {
        MergeLevelData& chain = save.MergeLevels[MergeType::CoolerItem];
        chain.MaxLevelReached = 2;
        // Two entries are stored, for levels 1 and 2, and only the second has its flag set.
        // Claiming must remove that entry and leave the one for level 1.
        chain.ItemData = {{1, false}, {2, true}};
    });
    Run("tap CollectionsButton");
    Run("wait 1");
    ASSERT_TRUE(HasTarget("ClaimButton"));
    const int before = Gems();
    Run("tap ClaimButton");
    // The tap alone pays nothing. The gem is added during the following second, so a count taken
    // too early would still show the old number.
    EXPECT_EQ(Gems(), before);
    Run("wait 1");
    EXPECT_EQ(Gems(), before + 1);
    EXPECT_FALSE(HasTarget("ClaimButton"));
    // Reads the save file itself, which shows that the claim was stored before any restart.
    const PlayerData saved = OnDisk();
    const MergeLevelData* chain = saved.MergeLevels.Find(MergeType::CoolerItem);
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->ItemData.size(), 1u);
    EXPECT_EQ(chain->ItemData[0].Level, 1);

    Start();
    Run("tap ToHomeButton");
    Run("wait 2");
    Run("tap AlbumButton");
    Run("wait 1");
    Run("tap CollectionsButton");
    Run("wait 1");
    // Payment and removal must both survive. If only the gem were kept, the same prize could be
    // claimed again after each restart.
    EXPECT_FALSE(HasTarget("ClaimButton"));
    EXPECT_EQ(Gems(), before + 1);
}

}  // namespace
}  // namespace nest::testing
