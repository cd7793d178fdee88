#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "foundation/framework/singleton.h"

namespace nest {

class Image;

/// The shop header's look: the standard banner, or the seasonal event's while the player is in the
/// seasonal room. The seasonal section styling listens to its events.
class ShopViewTheme : public Singleton<ShopViewTheme> {
public:
    Event<> SetShopTheme;
    Event<> ResetShopTheme;
    Handle<Image> HeaderBanner;
    Handle<Image> HeaderTitleBanner;
    std::string ShopBannerSprite;
    std::string ShopTitleBannerSprite;
    /// The standard colours the seasonal styling restores.
    glm::vec4 Color1{1, 1, 1, 1};
    glm::vec4 Color2{1, 1, 1, 1};

    void SetSeasonalEventTheme();
    void SetStandardTheme();

private:
    void Show(const std::string& banner, const std::string& title);
};

}  // namespace nest
