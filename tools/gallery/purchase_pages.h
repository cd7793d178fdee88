#pragma once

namespace nest {

class Scene;

/// The local store's payment sheet over a plain backdrop, as a purchase opens it.
void BuildPurchaseSheetPage(Scene& scene);

}  // namespace nest
