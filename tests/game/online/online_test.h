#pragma once

#include <string>
#include <vector>

#include "app_test.h"
#include "engine/data/json.h"

namespace nest::testing {

/// A scene with the main save loaded and the services' stand-ins running, and a reader of the
/// analytics log that they write.
class OnlineTest : public AppTest {
protected:
    void SetUp() override;
    /// Starts the services' stand-ins; with the shipped settings unless overridden.
    virtual void StartServices();

    /// Runs frames for `seconds` of game time.
    void For(double seconds, double dt = 1.0 / 60.0);
    /// The mediation reports ready, the ad manager starts and its first ads load.
    void StartAds();

    /// The parameters of every event of `service` ("product", "app", "attribution") named `name`,
    /// oldest first.
    std::vector<JsonValue> Events(const std::string& service, const std::string& name) const;
    /// The names of the events of `service`, oldest first.
    std::vector<std::string> EventNames(const std::string& service) const;
    /// The keys of an event's parameters, in order.
    static std::vector<std::string> Keys(const JsonValue& params);
    static int Int(const JsonValue& params, const char* key);
    static std::string Text(const JsonValue& params, const char* key);
    static bool Flag(const JsonValue& params, const char* key);

private:
    /// Every line of the analytics log, parsed.
    std::vector<JsonValue> Lines() const;
};

}  // namespace nest::testing
