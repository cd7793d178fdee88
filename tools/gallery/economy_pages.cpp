#include "tools/gallery/economy_pages.h"

#include <functional>
#include <vector>

#include "board/merge/catalogue.h"
#include "board/merge/merge_piece_controller.h"
#include "economy/energy/energy_manager.h"
#include "economy/energy_refill/ui_view_energy_refill.h"
#include "economy/energy_refill/ui_view_energy_refill_layout.h"
#include "economy/gifts/gift_controller.h"
#include "economy/gifts/gift_controller_layout.h"
#include "economy/rewards/reward_controller.h"
#include "economy/rewards/reward_ui_layout.h"
#include "economy/top_bar/popup_text.h"
#include "economy/top_bar/ui_view_top_layout.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/scenes/screen_canvas.h"
#include "tools/gallery/screen_stage.h"

namespace nest {

namespace {

/// The board set's grass, behind the top bar and the board's buttons.
constexpr glm::vec4 kBoardBackground{0.66f, 0.85f, 0.55f, 1.0f};

/// A wallet a player might have a few days in.
void FillWallets() {
    PlayerData& save = PersistentData::Data();
    save.Currency = 1250;
    save.Gems = 85;
    save.Energy = 64;
}

/// The camera over the board's grass, the game's texts, a fresh save and the catalogue, and a UI root
/// with the pools of flying icons and messages; returns the root, whose `UIController` is added last.
Object& Stage(Scene& scene) {
    App& app = scene.GetApp();
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();  // a fresh save in the gallery's scratch folder
    Catalogue::Load();
    FillWallets();
    scene.CreateObject("Camera").AddComponent<Camera>().backgroundColor = kBoardBackground;
    scene.CreateObject("MergePieceController").AddComponent<MergePieceController>();
    return scene.CreateObject("UI");
}

/// Adds the UI pools and the controller that wakes the screens; call it after building them.
void FinishUI(Object& ui) {
    auto& pool = ui.CreateChild("UIPool").AddComponent<ObjectPooler>();
    AddTopBarPools(pool, ui);
    ui.AddComponent<UIController>().UIPool = pool;
}

}  // namespace

void BuildTopBarPage(Scene& scene, bool infiniteEnergy) {
    Object& ui = Stage(scene);
    if (infiniteEnergy) EnergyManager::SetupInfiniteTimestamp(30);
    BuildUIViewTop(ui);
    FinishUI(ui);
}

void BuildEnergyRefillPage(Scene& scene, bool firstRefill) {
    Object& ui = Stage(scene);
    EnergySaveData& record = PersistentData::Data().EnergyData;
    PersistentData::Data().Energy = 0;
    record.ShouldAllowRefills = !firstRefill;
    if (!firstRefill) {
        // A second refill today, after two videos: the prices as they grow.
        PersistentData::Data().EnergyPurchases = 1;
        record.RVUses = 2;
    }
    BuildUIViewTop(ui);
    BuildUIViewEnergyRefill(ui);
    FinishUI(ui);
    OpenLater(scene, [] { UIViewEnergyRefill::Open(); });
}

void BuildGiftPage(Scene& scene, bool jackpot) {
    Object& ui = Stage(scene);
    scene.CreateObject("RewardController").AddComponent<RewardController>();
    auto& gifts = scene.CreateObject("GiftController").AddComponent<GiftController>();
    BuildUIViewTop(ui);
    BuildGiftPanel(ui, gifts);
    FinishUI(ui);
    OpenLater(scene, [jackpot] {
        GiftController& controller = GiftController::Instance();
        controller.jackpotTrigger = jackpot;
        controller.EnqueueGifts(
            "IAP", {{MergeType::Gems, 0, 500, "untagged"}, {MergeType::CoolerGen, 1, 2, "untagged"}});
    });
}

void BuildRewardStackPage(Scene& scene, int rewards) {
    Object& ui = Stage(scene);
    auto& stack = scene.CreateObject("RewardController").AddComponent<RewardController>();
    // The button where the board screen puts it: over the storage, right of the item panel.
    RectTransform& canvas = AddScreenCanvas(ui, "Board", 10, true);
    RectTransform& place = AddUiChild(canvas, "RewardPlace", {220, 220});
    place.anchorMin = place.anchorMax = {0.5f, 0.5f};
    BuildRewardUI(place.GetObject());
    BuildUIViewTop(ui);
    FinishUI(ui);
    const std::vector<std::pair<MergeType, int>> pieces = {{MergeType::BoxItem, 2},
                                                           {MergeType::CoolerItem, 0},
                                                           {MergeType::PresentItem, 1},
                                                           {MergeType::CoolerGen, 1}};
    Handle<RewardController> handle(&stack);
    OpenLater(scene, [handle, pieces, rewards] {
        for (int i = 0; i < rewards && handle; ++i)
            handle->GiveReward(pieces[static_cast<std::size_t>(i)].first,
                               pieces[static_cast<std::size_t>(i)].second, "", "Debug");
    });
}

void BuildPopupTextPage(Scene& scene) {
    Object& ui = Stage(scene);
    BuildUIViewTop(ui);
    FinishUI(ui);
    OpenLater(scene, [] { PopupText::Spawn(Strings::Get("BOARD_FULL"), {540, 1100, 0}); });
}

}  // namespace nest
