/*
 * Shows the shop opened from the board and scrolled to a chosen place. ShopPage prepares the save,
 * builds the main scene and adds a ShopStage, which switches to the board and then counts frames.
 * It opens the shop at one frame and sets the scroll position at a later one, asking the page's
 * function where to scroll.
 */
#include "tools/gallery/store_pages.h"

#include <functional>

#include "app/scenes/main_scene.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/scroll_view.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/scenes/scene_controller.h"
#include "store/shop/ui_view_shop.h"
#include "tools/drive/tutorials_done.h"

namespace nest {

namespace {
/// Frames after the switch to the board before the shop opens, and before the list is placed.
constexpr int kOpenFrame = 90;
// Frame 130, which gives the opened shop 40 frames before its list is moved.
constexpr int kPlaceFrame = kOpenFrame + 40;

/// Opens the shop from the board once the scene has settled, then places its list.
class ShopStage : public Component {
public:
    // Called when the list is placed rather than when the page is built, so it can measure the
    // opened shop. It returns 1 for the top of the list and 0 for the bottom.
    std::function<float(UIViewShop&)> position;

protected:
    void Start() override { SceneController::Instance().SetScene(GameScenes::Board); }
    void Update() override {
        // Counts even while there is no shop. The steps below compare for equality, so each
        // happens at most once, and the shop has to exist by frame 90 to be opened.
        ++frame_;
        UIViewShop* shop = UIViewShop::Instance();
        if (!shop) return;
        if (frame_ == kOpenFrame) shop->OpenShop(UIViewShop::OpenType::store, "BoardView", "");
        if (frame_ == kPlaceFrame && shop->Scroll)
            shop->Scroll->SetVerticalNormalizedPosition(position(*shop));
    }

private:
    int frame_ = 0;
};

void ShopPage(Scene& scene, std::function<float(UIViewShop&)> position) {
    App& app = scene.GetApp();
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();
    // The save is filled in before BuildMainScene, so the scene starts with these amounts.
    PersistentData::Data().Currency = 120;
    PersistentData::Data().Gems = 25;
    CountTutorialsDone(PersistentData::Data(), nullptr);  // a player past the opening story
    BuildMainScene(scene);
    scene.CreateObject("ShopStage").AddComponent<ShopStage>().position = std::move(position);
}
}  // namespace

void BuildShopTopPage(Scene& scene) {
    ShopPage(scene, [](UIViewShop&) { return 1.0f; });
}

void BuildShopItemShopPage(Scene& scene) {
    ShopPage(scene, [](UIViewShop& shop) {
        // Worked out from where the item shop's parent lies in the scrolled content; a shop
        // without that section stays at the top.
        return shop.ItemShopParent ? UIController::GetPosOfContent(*shop.Scroll, *shop.ItemShopParent) : 1.0f;
    });
}

void BuildShopBottomPage(Scene& scene) {
    ShopPage(scene, [](UIViewShop&) { return 0.0f; });
}

}  // namespace nest
