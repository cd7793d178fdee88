#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace nest {

enum class LogLevel { Info, Warning, Error };

/// The game's log, to standard error and (once opened) to `logs/game.log`; never to standard output.
/// It keeps the error lines, for the driver and for tests, which fail on errors they did not expect.
class Log {
public:
    /// `logsDir` empty: no file until `OpenFile`.
    explicit Log(std::filesystem::path logsDir = {}, bool toStderr = true);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Starts writing `game.log` in `logsDir` (made when missing), rotated at 1 MB with 3 files kept.
    /// A folder that cannot be written is logged as an error and the log goes on without a file.
    void OpenFile(const std::filesystem::path& logsDir);

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warn(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    void Write(LogLevel level, std::string_view message);

    /// Every error so far, the expected ones included.
    int ErrorCount() const;
    /// The latest error lines (up to a thousand), oldest first.
    std::vector<std::string> ErrorLines() const;

    /// The next error line containing `substring` is expected: it is not reported as unexpected. One
    /// call covers one line; it may come before or after the line.
    void ExpectError(std::string substring);
    /// The error lines that no expectation covered since the last call.
    std::vector<std::string> TakeUnexpectedErrors();
    /// The expectations that no error line has met yet; clears them.
    std::vector<std::string> TakeUnmetExpectations();

private:
    struct Sinks;

    void Rebuild(const std::filesystem::path& logsDir);

    bool toStderr_;
    std::unique_ptr<Sinks> sinks_;
    mutable std::mutex mutex_;
    int errorCount_ = 0;
    std::vector<std::string> errorLines_;
    std::vector<std::string> unexpected_;
    std::vector<std::string> expected_;
};

namespace detail {
/// Writes to the running application's log, or to standard error when there is none.
void WriteToCurrentLog(LogLevel level, std::string_view message) noexcept;
}  // namespace detail

/// Logs to the running application's log (standard error when none runs).
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteToCurrentLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteToCurrentLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteToCurrentLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace nest
