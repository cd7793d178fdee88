#pragma once

namespace nest {

class Scene;

/// The trust fund's purchase window, with both plans on sale, or with the regular plan enrolled and
/// waiting for the next daily reset.
void BuildTrustFundPurchasePage(Scene& scene, bool enrolled);
/// The collect window of the mega plan's first claim.
void BuildTrustFundCollectPage(Scene& scene);
/// The shop opened on its trust fund entry.
void BuildTrustFundShopPage(Scene& scene);

}  // namespace nest
