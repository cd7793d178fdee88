#pragma once

#include <map>

#include "services/crash/crash_reports.h"

namespace nest {

class DataFolder;

/// The crash-report stand-in: keeps the key values and writes them to `logs/crash_keys.json`, where
/// a report of a crash of this run would find them.
class LocalCrashReports : public CrashReports {
public:
    static constexpr const char* kFileName = "logs/crash_keys.json";

    explicit LocalCrashReports(DataFolder& folder) : folder_(folder) {}

    void SetCustomKey(std::string key, std::string value) override;
    std::optional<std::string> GetCustomKey(std::string_view key) const override;
    void SetUserId(std::string userId) override;

private:
    void Write();

    DataFolder& folder_;
    std::map<std::string, std::string, std::less<>> keys_;
    std::string userId_;
};

}  // namespace nest
