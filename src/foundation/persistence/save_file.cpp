/*
 * Reads, writes and sets aside JSON files in the app's data folder. A read ends in one of three
 * ways: an object, nothing for an absent file, or nothing after an attempt to rename the bad file.
 * The rename comes before the return because a caller may write a fresh record to the same path
 * straight afterwards.
 */
#include "foundation/persistence/save_file.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/app.h"
#include "engine/data/data_folder.h"
#include "engine/data/log.h"
#include "engine/time/clock.h"

namespace nest {

namespace {

DataFolder& Folder() {
    return App::Current().GetDataFolder();
}

/// "20270301-120000", from the device's local clock, sortable in a file listing.
std::string TimeTag() {
    const DateTime now = App::Current().GetClock().LocalNow();
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

}  // namespace

std::optional<JsonValue> SaveFile::ReadObject(const std::filesystem::path& path) {
    DataFolder& folder = Folder();
    if (!folder.Exists(path)) return std::nullopt;
    const std::optional<std::string> text = folder.Read(path);  // a read error is logged by the folder
    // Stays in force only when the read gave no text; otherwise the result of parsing replaces it.
    std::string problem = "the file cannot be read";
    if (text) {
        JsonError error;
        std::optional<JsonValue> json = JsonValue::Parse(*text, &error);
        if (json && json->IsObject()) return json;
        // Text such as `[1]` parses but is an array, so its kind is reported; when parsing gave no
        // value, the parser's own error is.
        problem = json ? std::string("not a JSON object but ") + json->KindName() : error.ToString();
    }
    const std::optional<std::filesystem::path> aside = MoveAside(path);
    LogError("Failed to read JSON at filePath: {}\n{}; {}", folder.Path(path).string(), problem,
             aside ? "kept it as " + aside->filename().string() + " and started afresh"
                   : std::string("started afresh"));
    return std::nullopt;
}

bool SaveFile::Write(const std::filesystem::path& path, std::string_view text) {
    return Folder().WriteAtomic(path, text);
}

std::optional<std::filesystem::path> SaveFile::MoveAside(const std::filesystem::path& path) {
    DataFolder& folder = Folder();
    const std::filesystem::path from = folder.Path(path);
    const std::string stem = from.filename().string() + ".damaged-" + TimeTag();
    std::filesystem::path to = from.parent_path() / stem;
    // The tag is exact only to the second, so the name may be taken: a second file in that second
    // gets "-2", the next "-3".
    for (int copy = 2; std::filesystem::exists(to); ++copy)
        to = from.parent_path() / (stem + "-" + std::to_string(copy));
    // With an error code a failed rename is reported here instead of thrown.
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        LogError("Could not move {} aside: {}", from.string(), error.message());
        return std::nullopt;
    }
    return to;
}

void SaveFile::LogWarnings(const std::filesystem::path& path, const std::vector<std::string>& warnings) {
    for (const std::string& warning : warnings)
        LogWarning("{}: {} (kept its default)", path.generic_string(), warning);
}

}  // namespace nest
