/*
 * Deals pieces into the shop's slots and deals again when the 900-second timer runs out. The
 * preferences hold the refresh time and the slots' pieces, so Start picks up a running deal
 * instead of drawing a new one. Refresh clears the slots' keys and then calls SetupItems, which
 * draws for slots without a key and restores the others. ExcludeList collects the pieces met so
 * far in one pass, and the draw functions consult it to avoid repeats.
 */
#include "store/item_shop/item_shop_controller.h"

#include <algorithm>

#include "economy/levels/level_controller.h"
#include "economy/tasks/task_controller.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/data/preferences.h"
#include "engine/data/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/scenes/scene_controller.h"
#include "foundation/timing/timer.h"
#include "store/item_shop/item_purchase_button.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

void ItemShopController::Start() {
    // The handler is attached before CheckTimer first hands a time to the tracker, so an expiry
    // found there has a listener.
    TimeTracker.OnTimeExpired.AddWatched(TimeTracker.GetWatch(), [this](int) { Refresh(); });
    CheckTimer();
    SetupItems();
    if (SceneController* scenes = SceneController::Registered()) {
        // Removing first keeps it to one focus handler if Start should run again.
        scenes->OnGameFocus.RemoveOwner(*this);
        scenes->OnGameFocus.Add(*this, [this](bool focused) { OnFocus(focused); });
    }
}

void ItemShopController::OnDestroy() {
    // The timer and the focus event both lead back to this object, so both are cut off before it
    // goes away.
    TimeTracker.KillTimer();
    if (SceneController* scenes = SceneController::Registered()) scenes->OnGameFocus.RemoveOwner(*this);
}

void ItemShopController::CheckTimer() {
    Preferences& prefs = App::Current().GetPreferences();
    // A saved time is reused as it stands, so restarting the game neither resets nor lengthens the
    // wait.
    if (prefs.HasKey(ItemShopSave)) {
        ItemShopTimestamp = prefs.GetString(ItemShopSave);
    } else {
        ItemShopTimestamp = Timer::AddSecondsTo("", SecondsToRefresh);
        prefs.SetString(ItemShopSave, ItemShopTimestamp);
        prefs.Save();
    }
    TimeTracker.CheckTimePassed(ItemShopTimestamp, SecondsToRefresh);
}

void ItemShopController::OnFocus(bool focused) {
    // On return to the game the tracker is checked against the saved end time, which covers time
    // spent in the background. Losing focus needs no work, nor does a tracker that isn't counting.
    if (!focused || !TimeTracker.IsCounting()) return;
    TimeTracker.CheckTimePassed(App::Current().GetPreferences().GetString(ItemShopSave), SecondsToRefresh);
}

void ItemShopController::Refresh() {
    Preferences& prefs = App::Current().GetPreferences();
    ItemShopTimestamp = Timer::AddSecondsTo("", SecondsToRefresh);
    prefs.SetString(ItemShopSave, ItemShopTimestamp);
    TimeTracker.CheckTimePassed(ItemShopTimestamp, SecondsToRefresh);
    for (std::size_t id = 0; id < Items.size(); ++id) {
        // Delete works on the id the slot holds at the moment, which is 999 for a forced piece;
        // the slot's own key is removed separately below.
        if (Items[id]) Items[id]->Delete();
        // A slot that holds a lesson's piece (saved under its own id) takes its own id back.
        prefs.DeleteKey(ItemSaveName + std::to_string(id));
    }
    prefs.Save();
    // The keys must be gone by now, or SetupItems would restore the old pieces.
    SetupItems();
    if (UIViewShop* shop = UIViewShop::Instance()) shop->ToggleShopNotification(true);
    // Raised last, so listeners find the new pieces already in the slots.
    OnItemsDealt();
}

void ItemShopController::SetupItems() {
    ExcludeList.clear();
    MaxGen = std::min(kMaxGenCap, static_cast<int>(MergeTypes.size()));
    const TaskController* tasks = TaskController::Registered();
    // Without a task controller there are no task slots; five tracked tasks still fill only three.
    const int taskSlots = std::clamp(tasks ? tasks->GetTaskTrackingCount() : 0, 0, kMaxTaskSlots);
    // Older players on the normal board draw from the whole chain list, and from levels 0 to 5
    // instead of 0 to 3.
    if (LevelController::GetAge() > kOlderAge && !SaveManager::IsEventBoard()) {
        MaxGen = static_cast<int>(MergeTypes.size());
        MaxLevel = kOlderMaxLevel;
    }
    Preferences& prefs = App::Current().GetPreferences();
    Random& random = App::Current().GetRandom();
    const int slots = static_cast<int>(Items.size());
    for (int id = 0; id < slots; ++id) {
        ItemPurchaseButton* item = Items[static_cast<std::size_t>(id)].Get();
        if (!item) continue;
        const std::string key = ItemSaveName + std::to_string(id);
        if (prefs.HasKey(key)) {
            // A restored piece is excluded too, so slots drawn after it avoid it. The list grows
            // in slot order, so a draw knows just the pieces of lower slots.
            ExcludeList.push_back(
                {static_cast<MergeType>(prefs.GetInt(key + "_Type")), prefs.GetInt(key + "_Level")});
            // The key exists, so Setup ignores these placeholder arguments and loads the saved
            // deal.
            item->Setup(MergeType::None, 0, 0, id);
            continue;
        }
        ItemShopData piece;
        // With 6 slots and 2 tracked tasks, slots 0 and 1 follow the tasks, 2 and 3 come from the
        // chains, and 4 and 5 are boosters.
        if (id < taskSlots)
            piece = DrawTaskPiece(id);
        else if (id < slots - 2)
            piece = DrawRandomPiece();
        else
            piece = DrawBooster();
        // The upper end of Range is exclusive, so the + 1 lets a slot get the full 5 uses.
        const int uses = random.Range(1, kMaxUses + 1);
        ExcludeList.push_back(piece);
        item->Setup(piece.Type, piece.Level, uses, id);
    }
}

bool ItemShopController::Excluded(const ItemShopData& piece) const {
    // Type and level must both match, so the same chain may appear twice at different levels.
    return std::find(ExcludeList.begin(), ExcludeList.end(), piece) != ExcludeList.end();
}

ItemShopData ItemShopController::DrawTaskPiece(int task) {
    Random& random = App::Current().GetRandom();
    // SetupItems calls this only for ids below taskSlots, which is 0 without a task controller, so
    // Instance has one to return.
    TaskTracking* tracking = TaskController::Instance().GetTaskTracking(task);
    if (!tracking || tracking->ItemTracking.empty()) return DrawRandomPiece();
    const TaskRequirement& req = random.Pick(tracking->ItemTracking).Req;
    ItemShopData piece{req.RequestedType, 0};
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // The type stays that of the picked requirement and just the level is redrawn, up to and
        // including the requested one: a request for level 2 gives 0, 1 or 2.
        piece.Level = random.Range(0, req.RequestedLevel + 1);
        if (!Excluded(piece)) break;
    }
    return piece;
}

ItemShopData ItemShopController::DrawRandomPiece() {
    Random& random = App::Current().GetRandom();
    ItemShopData piece;
    // Without chains the slot gets the default piece, type None at level 0.
    if (MaxGen <= 0) return piece;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // MergeTypes lists the earliest chains first, so a smaller MaxGen limits the draw to early
        // chains.
        piece.Type = static_cast<MergeType>(MergeTypes[static_cast<std::size_t>(random.Range(0, MaxGen))]);
        piece.Level = random.Range(0, MaxLevel);
        if (!Excluded(piece)) break;
    }
    return piece;
}

ItemShopData ItemShopController::DrawBooster() {
    Random& random = App::Current().GetRandom();
    ItemShopData piece;
    if (BoosterTypes.empty()) return piece;
    piece.Type = static_cast<MergeType>(random.Pick(BoosterTypes));
    piece.Level = random.Range(0, MaxLevel);
    // With one booster type the first draw stands, even if it repeats a piece already dealt.
    if (BoosterTypes.size() <= 1) return piece;
    for (int draw = 0; draw < kMaxDraws && Excluded(piece); ++draw) {
        piece.Type = static_cast<MergeType>(random.Pick(BoosterTypes));
        piece.Level = random.Range(0, MaxLevel);
    }
    return piece;
}

void ItemShopController::ForceReplaceItem(MergeType type, int level, int slot, int gemCost) {
    if (slot < 0 || slot >= static_cast<int>(Items.size()) || !Items[static_cast<std::size_t>(slot)]) return;
    ItemPurchaseButton& item = *Items[static_cast<std::size_t>(slot)];
    // A forced piece is saved afresh, never taken from an earlier lesson's keys.
    App::Current().GetPreferences().DeleteKey(ItemSaveName + std::to_string(ItemPurchaseButton::kForcedId));
    // The piece is saved under the lesson's id with a single use, so the slot's own deal stays in
    // the preferences and returns when SetupItems next runs. The price is set afterwards because
    // Setup computes its own.
    item.Setup(type, level, 1, ItemPurchaseButton::kForcedId);
    item.OverwriteCost(gemCost);
}

Transform* ItemShopController::GetItemPosition(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(Items.size()) || !Items[static_cast<std::size_t>(slot)])
        return nullptr;
    // The finger points where the tap must land: the slot's price button.
    const ItemPurchaseButton& item = *Items[static_cast<std::size_t>(slot)];
    // A slot without a price button falls back to its own transform.
    return item.PurchaseButton ? &item.PurchaseButton->GetTransform() : &item.GetTransform();
}

void ItemShopController::Update() {
    if (!TimerText || !UIViewShop::IsOpen()) return;
    // The added second makes the label read one second, not zero, when less than a second is left.
    TimerText->text = Strings::Get("REFRESH_IN") + "\n" +
                      UIController::FormatTime(static_cast<float>(TimeTracker.SecondsToNext()) + 1);
}

}  // namespace nest
