/*
 * Brings up the game's services once and hands the same set to later callers. `Start` finds the
 * app's `Services` object and calls `Open` if it has not been opened; `Open` loads the content
 * files, picks the database path, then builds each service from what it needs. The queue, the
 * analytics log and the failure switches are shared among several services.
 */
#include "services/services.h"

#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/data/data_folder.h"
#include "engine/data/log.h"
#include "services/ads/ads_data.h"
#include "services/ads/local_ad_mediation.h"
#include "services/analytics/analytics_log.h"
#include "services/analytics/local_app_analytics.h"
#include "services/analytics/local_attribution.h"
#include "services/analytics/local_product_analytics.h"
#include "services/clipboard/platform_clipboard.h"
#include "services/crash/local_crash_reports.h"
#include "services/haptics/local_haptics.h"
#include "services/notifications/local_notifications.h"
#include "services/review/local_store_review.h"
#include "services/server/local_game_server.h"
#include "services/server/remote_config_seed.h"
#include "services/server/server_rules.h"
#include "services/service_queue.h"
#include "services/social/local_social_network.h"
#include "services/store/local_store.h"

namespace nest {

namespace {
constexpr const char* kServerFolder = "server";
constexpr const char* kServicesFolder = "services";
constexpr const char* kDefaultServerDb = "server.db";
}  // namespace

// Defaulted here, where the headers of the services are included, because destroying a
// `std::unique_ptr` needs the complete type it points to.
Services::Services() = default;
Services::~Services() = default;

Services& Services::Start(const ServiceOptions& options) {
    App& app = App::Current();
    Services& services = app.Static<Services>();
    // Options count only for the call that opens the services. If `GetServices` came first, with
    // default options, a later `Start` with another `serverDb` changes nothing.
    if (!services.started_) services.Open(app, options);
    return services;
}

void Services::Open(App& app, const ServiceOptions& options) {
    const std::filesystem::path content =
        options.contentDir.empty() ? app.Options().contentDir : options.contentDir;
    // The files are loaded before anything is created, so a file that is refused throws while
    // there is still no host object, queue or service. `started_` is then still false, and the
    // next `Start` tries again.
    settings_ = Settings::Load(content / Settings::kFileName);
    const ServerRules rules = ServerRules::Load(content / kServerFolder / ServerRules::kFileName);
    const auto remoteConfig = RemoteConfigSeed::Load(content / kServerFolder / RemoteConfigSeed::kFileName);
    AdsData adsData = AdsData::Load(content / kServicesFolder / AdsData::kFileName);

    DataFolder& folder = app.GetDataFolder();
    // By default the database lies in this app's data folder; giving several devices the same
    // `serverDb` lets them share one server state.
    const std::filesystem::path serverDb =
        options.serverDb.empty() ? folder.Path(kDefaultServerDb) : options.serverDb;
    // The services' own screens and focus watcher sit on one object that outlives every scene.
    Object& host = app.GetScenes().Persistent().CreateObject("Services");

    // The queue and the log come first because the constructors below dereference these pointers;
    // a service moved above them would be handed a null one.
    queue_ = std::make_unique<ServiceQueue>();
    analyticsLog_ = std::make_unique<AnalyticsLog>(folder);
    server_ = std::make_unique<LocalGameServer>(serverDb, rules, settings_.server.serverKey, remoteConfig,
                                                *queue_, switches_);
    // `adsData` is moved from here and must not be used further down.
    ads_ = std::make_unique<LocalAdMediation>(std::move(adsData), host, *queue_, switches_);
    product_ = std::make_unique<LocalProductAnalytics>(*analyticsLog_);
    appAnalytics_ = std::make_unique<LocalAppAnalytics>(*analyticsLog_, *queue_);
    attribution_ = std::make_unique<LocalAttribution>(*analyticsLog_, folder, *queue_, switches_);
    store_ = std::make_unique<LocalStore>(folder, host, *queue_, switches_);
    notifications_ = std::make_unique<LocalNotifications>(app, host);
    device_ = std::make_unique<DeviceIdentity>(folder);
    haptics_ = std::make_unique<LocalHaptics>();
    crashes_ = std::make_unique<LocalCrashReports>(folder);
    review_ = std::make_unique<LocalStoreReview>(*queue_);
    social_ = std::make_unique<LocalSocialNetwork>(*queue_, switches_);
    clipboard_ = std::make_unique<PlatformClipboard>(app.GetPlatform());
    // Set last, so that an exception from any step above leaves the services marked as not
    // started.
    started_ = true;
    LogInfo("Services started; the game server is {}", serverDb.string());
}

Services& GetServices() {
    // Opens the services with default options if nothing has started them yet, so code that needs
    // its own options must call `Start` before anyone gets here.
    return Services::Start();
}

}  // namespace nest
