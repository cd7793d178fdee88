#pragma once

#include <filesystem>
#include <memory>

#include "services/ads/ad_mediation.h"
#include "services/analytics/app_analytics.h"
#include "services/analytics/attribution.h"
#include "services/analytics/product_analytics.h"
#include "services/clipboard/clipboard.h"
#include "services/crash/crash_reports.h"
#include "services/device/device_identity.h"
#include "services/haptics/haptics.h"
#include "services/notifications/notifications.h"
#include "services/review/store_review.h"
#include "services/server/game_server.h"
#include "services/service_switches.h"
#include "services/settings/settings.h"
#include "services/social/social_network.h"
#include "services/store/store.h"

namespace nest {

class AnalyticsLog;
class App;
class ServiceQueue;

/// How the services start.
struct ServiceOptions {
    /// The game server's database; empty: `server.db` in the data folder. Two data folders that
    /// share one file are two devices of the same server.
    std::filesystem::path serverDb;
    /// Folder of `settings.json`, `server/` and `services/`; empty: the app's content folder.
    std::filesystem::path contentDir;
};

/// Every outside service the game talks to, each behind its interface, held by the application
/// object. The local stand-ins need no set-up: they start with the game and answer on later frames.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Reads the settings and starts every service of the running app. Throws `SettingsError` for a
    /// bad settings or server seed file, naming the path, the field and the reason.
    static Services& Start(const ServiceOptions& options = {});
    bool Started() const { return started_; }

    const Settings& GetSettings() const { return settings_; }
    ServiceSwitches& GetSwitches() { return switches_; }

    GameServer& GetServer() { return *server_; }
    AdMediation& GetAds() { return *ads_; }
    ProductAnalytics& GetProductAnalytics() { return *product_; }
    AppAnalytics& GetAppAnalytics() { return *appAnalytics_; }
    Attribution& GetAttribution() { return *attribution_; }
    Notifications& GetNotifications() { return *notifications_; }
    DeviceIdentity& GetDevice() { return *device_; }
    Haptics& GetHaptics() { return *haptics_; }
    CrashReports& GetCrashReports() { return *crashes_; }
    StoreReview& GetStoreReview() { return *review_; }
    SocialNetwork& GetSocial() { return *social_; }
    Clipboard& GetClipboard() { return *clipboard_; }
    Store& GetStore() { return *store_; }

private:
    void Open(App& app, const ServiceOptions& options);

    bool started_ = false;
    Settings settings_;
    ServiceSwitches switches_;
    std::unique_ptr<ServiceQueue> queue_;
    std::unique_ptr<AnalyticsLog> analyticsLog_;
    std::unique_ptr<GameServer> server_;
    std::unique_ptr<AdMediation> ads_;
    std::unique_ptr<ProductAnalytics> product_;
    std::unique_ptr<AppAnalytics> appAnalytics_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<Notifications> notifications_;
    std::unique_ptr<DeviceIdentity> device_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<CrashReports> crashes_;
    std::unique_ptr<StoreReview> review_;
    std::unique_ptr<SocialNetwork> social_;
    std::unique_ptr<Clipboard> clipboard_;
    std::unique_ptr<Store> store_;
};

/// The running app's services, started with the defaults on first use when the game has not
/// started them.
Services& GetServices();

}  // namespace nest
