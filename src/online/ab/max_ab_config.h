#pragma once

#include <string>
#include <string_view>

#include "online/ab/ab_variables.h"

namespace nest {

/// Reads the ad mediation's experiment values once a run, caches each under "max" and its key for
/// runs in which the service has none, and reports the player's cohort.
class MaxABConfig {
public:
    /// The values in force this run.
    static ABVariables& Variables();

    /// Loads and applies the values; once, by start-up, right after `AdMgr::Init`.
    static void ApplyABValues();

    /// Reads one value into `target`: the service's, else the cached one, else `target` as it is.
    /// A value that is not a whole number reads as 0.
    static void Mapvalue(std::string_view sourceString, int& targetVariable);
    static void Mapvalue(std::string_view sourceString, std::string& targetVariable);

    /// The preference key that caches a remote key.
    static std::string CacheKey(std::string_view remoteKey);
};

}  // namespace nest
