/*
 * Sends messages to spdlog sinks and keeps a ledger of error lines beside them. `Write` is the
 * path for `Info`, `Warn`, `Error` and the free functions: it logs under `mutex_`, then matches an
 * error against the pending expectations. Whichever of an error and its expectation comes first
 * waits in `unexpected_` or `expected_` until the other cancels it. `Rebuild` swaps in a whole new
 * logger when the file is opened. The free functions find the log through the running `App` and
 * fall back to standard error.
 */
#include "engine/data/log.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <system_error>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/app.h"
#include "engine/core/event.h"

namespace nest {

namespace {

constexpr std::size_t kLogFileBytes = 1024 * 1024;
constexpr std::size_t kLogFiles = 3;
constexpr std::size_t kKeptErrorLines = 1000;

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            break;
    }
    return spdlog::level::err;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            break;
    }
    return "error";
}

/// The one place that looks for the running application, so that the log needs nothing else of it.
Log* CurrentLog() {
    return App::Exists() ? &App::Current().GetLog() : nullptr;
}

}  // namespace

// Keeps the spdlog types out of the header, which holds this only through a pointer; the
// destructor therefore has to be defined where the struct is complete.
struct Log::Sinks {
    std::shared_ptr<spdlog::logger> logger;
    std::filesystem::path file;
};

Log::Log(std::filesystem::path logsDir, bool toStderr)
    : toStderr_(toStderr), sinks_(std::make_unique<Sinks>()) {
    Rebuild({});
    if (!logsDir.empty()) OpenFile(logsDir);
}

Log::~Log() {
    if (sinks_->logger) sinks_->logger->flush();
}

void Log::OpenFile(const std::filesystem::path& logsDir) {
    std::error_code error;
    // The code goes unread: a folder that could not be made shows when the sink fails to open
    // `game.log` and throws.
    std::filesystem::create_directories(logsDir, error);
    try {
        Rebuild(logsDir);
    } catch (const std::exception& e) {
        // The throw came before the swap, so the earlier logger is still in place; this replaces
        // it with one that has no file. `Rebuild` has released `mutex_` by the time `Error` locks
        // it through `Write`.
        Rebuild({});
        Error("Cannot write the log in {}: {}", logsDir.string(), e.what());
    }
}

void Log::Rebuild(const std::filesystem::path& logsDir) {
    std::vector<spdlog::sink_ptr> sinks;
    if (toStderr_) {
        auto sink = std::make_shared<spdlog::sinks::stderr_sink_st>();
        sink->set_pattern("%H:%M:%S.%e %l: %v");
        sink->set_level(spdlog::level::warn);  // the terminal hears of trouble; the file has the rest
        sinks.push_back(std::move(sink));
    }
    if (!logsDir.empty()) {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>((logsDir / "game.log").string(),
                                                                           kLogFileBytes, kLogFiles);
        sink->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
        sinks.push_back(std::move(sink));
    }
    // Not registered with spdlog: each application owns its own log. `mutex_` guards the sinks.
    auto logger = std::make_shared<spdlog::logger>("nestgrove", sinks.begin(), sinks.end());
    // The logger passes everything and leaves filtering to the sinks: an Info line reaches the
    // file but not the terminal.
    logger->set_level(spdlog::level::trace);
    logger->flush_on(spdlog::level::trace);  // a crash must not swallow the lines before it
    std::lock_guard lock(mutex_);
    sinks_->logger = std::move(logger);
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    sinks_->logger->log(ToSpdlog(level), message);
    if (level != LogLevel::Error) return;
    ++errorCount_;
    std::string line(message);
    if (errorLines_.size() == kKeptErrorLines) errorLines_.erase(errorLines_.begin());
    errorLines_.push_back(line);
    // The oldest matching expectation is used up, not the closest: with "disk" then "disk full"
    // pending, the line "disk full" erases "disk" and leaves the other unmet.
    const auto expectation = std::find_if(expected_.begin(), expected_.end(), [&](const std::string& part) {
        return line.find(part) != std::string::npos;
    });
    if (expectation != expected_.end())
        expected_.erase(expectation);
    else
        unexpected_.push_back(std::move(line));
}

int Log::ErrorCount() const {
    std::lock_guard lock(mutex_);
    return errorCount_;
}

std::vector<std::string> Log::ErrorLines() const {
    std::lock_guard lock(mutex_);
    return errorLines_;
}

void Log::ExpectError(std::string substring) {
    std::lock_guard lock(mutex_);
    const auto line = std::find_if(unexpected_.begin(), unexpected_.end(), [&](const std::string& text) {
        return text.find(substring) != std::string::npos;
    });
    if (line != unexpected_.end())
        unexpected_.erase(line);
    else
        expected_.push_back(std::move(substring));
}

std::vector<std::string> Log::TakeUnexpectedErrors() {
    std::lock_guard lock(mutex_);
    return std::exchange(unexpected_, {});
}

std::vector<std::string> Log::TakeUnmetExpectations() {
    std::lock_guard lock(mutex_);
    return std::exchange(expected_, {});
}

namespace detail {

void WriteToCurrentLog(LogLevel level, std::string_view message) noexcept {
    try {
        if (Log* log = CurrentLog()) {
            log->Write(level, message);
            return;
        }
    } catch (...) {  // no application after all: fall through to standard error
    }
    // The precision bounds the print, since a `string_view` need not end in a null.
    std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void ReportListenerException(const char* where) noexcept {
    const std::exception_ptr current = std::current_exception();
    if (!current) return;
    try {
        // Rethrowing recovers the type behind the `exception_ptr`, so that a standard exception
        // can give its text.
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        WriteToCurrentLog(LogLevel::Error, fmt::format("Exception in {}: {}", where, e.what()));
    } catch (...) {
        WriteToCurrentLog(LogLevel::Error, fmt::format("Unknown exception in {}", where));
    }
}

}  // namespace detail

}  // namespace nest
