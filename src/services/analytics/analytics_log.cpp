/*
 * Appends each event as one JSON line to a file opened on first use, and moves full files aside.
 * Write drives the rest: it opens when there is no descriptor, rotates when the next line would
 * not fit, then writes. A failed open leaves the descriptor negative, so the next Write tries
 * again.
 */
#include "services/analytics/analytics_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/data/data_folder.h"
#include "engine/data/log.h"

namespace nest {

AnalyticsLog::AnalyticsLog(DataFolder& folder) : path_(folder.Path(kFileName)) {}

AnalyticsLog::~AnalyticsLog() {
    if (fd_ >= 0) ::close(fd_);
}

void AnalyticsLog::Open() {
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        // Once: a log that cannot be written must not fill the game log instead.
        if (!failed_) LogWarning("Analytics are not recorded: {}: {}", path_.string(), std::strerror(errno));
        failed_ = true;
        return;
    }
    struct stat info {};
    // Continues from the existing file's length, so the size limit holds across restarts.
    size_ = ::fstat(fd_, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
}

void AnalyticsLog::Rotate() {
    ::close(fd_);
    fd_ = -1;
    const auto numbered = [&](int n) { return path_.parent_path() / fmt::format("analytics.{}.jsonl", n); };
    std::error_code ignored;
    std::filesystem::remove(numbered(kKeptFiles), ignored);
    // Highest number first, so no rename overwrites a file that is still to be moved. With 3 kept,
    // file 3 is removed, 2 becomes 3, 1 becomes 2 and the current log becomes 1. Numbers that do
    // not exist yet give errors, which are ignored.
    for (int n = kKeptFiles - 1; n >= 1; --n) std::filesystem::rename(numbered(n), numbered(n + 1), ignored);
    std::filesystem::rename(path_, numbered(1), ignored);
    Open();
}

void AnalyticsLog::Write(std::string_view service, std::string_view name, const JsonValue& params) {
    if (fd_ < 0) Open();
    if (fd_ < 0) return;
    JsonValue line = JsonValue::MakeObject();
    line.Add("service", service);
    line.Add("name", name);
    line.Add("params", params.IsNull() ? JsonValue::MakeObject() : params);
    const std::string text = line.Dump() + "\n";
    // At 1048500 bytes a line of 100 would pass the limit of 1048576, so it starts a new file. A
    // line larger than the limit still goes into an empty file, as rotating would not help.
    if (size_ > 0 && size_ + text.size() > kMaxBytes) Rotate();
    if (fd_ < 0) return;
    std::string_view rest = text;
    // The system may accept only part of the text, so the loop goes on with what is left.
    while (!rest.empty()) {
        const ssize_t written = ::write(fd_, rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            LogWarning("Analytics line not recorded: {}", std::strerror(errno));
            return;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    size_ += text.size();
}

}  // namespace nest
