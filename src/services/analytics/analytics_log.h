#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/data/json.h"

namespace nest {

class DataFolder;

/// The analytics services' record: `logs/analytics.jsonl` of the data folder, one JSON object a
/// line (`service`, `name`, `params`), rotated at 1 MB with 3 older files kept, like the game log.
class AnalyticsLog {
public:
    static constexpr const char* kFileName = "logs/analytics.jsonl";
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;
    static constexpr int kKeptFiles = 3;

    explicit AnalyticsLog(DataFolder& folder);
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    /// `params` an object (null writes an empty one).
    void Write(std::string_view service, std::string_view name, const JsonValue& params);

private:
    void Open();
    void Rotate();

    std::filesystem::path path_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
    bool failed_ = false;
};

}  // namespace nest
