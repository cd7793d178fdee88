#pragma once

#include <string>

#include "online/cloud/other_data.h"

namespace nest {

/// Packs the feature saves for the cloud and puts them back from it, through the per-type store, so
/// that it works in every scene.
class CloudOtherDataController {
public:
    /// The JSON text of an `OtherData` holding the stored daydream save.
    static std::string CreateOtherData();
    /// Makes the cloud's daydream save the stored one. False (with a log line) when its text
    /// cannot be read; the stored save is then left as it was.
    static bool RestoreOtherData(const OtherData& data);
};

}  // namespace nest
