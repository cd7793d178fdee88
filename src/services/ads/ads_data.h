#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "services/ads/ad_mediation.h"

namespace nest {

/// One of the game's own "ads": a feature of the game, told with a wink.
struct HouseAd {
    std::string emoji;
    std::string headline;
    std::string body;
    std::string button;
};

/// How the ad stand-in behaves, from `services/ads.json` of the shipped data: how long ads take to
/// load and play, what the service reports, and the house ads it shows.
struct AdsData {
    static constexpr const char* kFileName = "ads.json";

    double loadSeconds = 0.5;
    double interstitialSeconds = 3;
    double rewardedSeconds = 5;
    ConsentDialogState consentDialogState = ConsentDialogState::DoesNotApply;
    std::string countryCode;
    double bannerRevenue = 0;
    double interstitialRevenue = 0;
    double rewardedRevenue = 0;
    /// The remote (A/B) variables the service hands out.
    std::map<std::string, std::string> variables;
    std::vector<HouseAd> houseAds;
    std::vector<std::string> bannerLines;

    /// Reads and checks the file; throws `SettingsError` naming the path, the field and the reason.
    static AdsData Load(const std::filesystem::path& path);
};

}  // namespace nest
