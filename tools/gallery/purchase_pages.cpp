/*
 * Shows the payment sheet with a sample product and price, created at once but opened through
 * OpenLater when the scene starts.
 */
#include "tools/gallery/purchase_pages.h"

#include "engine/core/scene.h"
#include "services/store/purchase_sheet.h"
#include "tools/gallery/screen_stage.h"

namespace nest {

void BuildPurchaseSheetPage(Scene& scene) {
    BackdropStage(scene);
    PurchaseSheet& sheet = PurchaseSheet::Create(scene.CreateObject("Store"));
    OpenLater(scene, [&sheet] { sheet.Show("Gem Pack 3", "$4.99"); });
}

}  // namespace nest
