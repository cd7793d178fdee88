/*
 * Forks a child that sleeps out the delay and then turns into the notifier program, so the game
 * doesn't wait for it. The caller keeps the process id from `Show` and hands it to `Shown` or
 * `Withdraw`, which also collect the ended child; uncollected, it would stay a zombie while the
 * game runs.
 */
#include "services/notifications/desktop_notifier.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/data/log.h"

namespace nest {

namespace {
constexpr const char* kProgram = "notify-send";
constexpr const char* kAppName = "--app-name=Nestgrove";

// The first match in PATH order, or an empty path, which makes `Show` return -1.
std::filesystem::path FindInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}
}  // namespace

DesktopNotifier::DesktopNotifier(std::filesystem::path program)
    : program_(program.empty() ? FindInPath(kProgram) : std::move(program)) {}

DesktopNotifier::~DesktopNotifier() = default;

pid_t DesktopNotifier::Show(const std::string& title, const std::string& text, double delaySeconds) {
    if (program_.empty()) return -1;
    // Everything the child needs is made before the fork: after it, only calls that are safe
    // there (sleeping, closing, exec).
    const std::string program = program_.string();
    // `--` ends the options, so a title that starts with a hyphen is still taken as text.
    std::vector<std::string> args{program, kAppName, "--", title, text};
    std::vector<char*> argv;
    // These pointers lead into `args`, which must stay unchanged until the exec.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    timespec delay{};
    if (delaySeconds > 0) {
        delay.tv_sec = static_cast<time_t>(delaySeconds);
        // 2.5 seconds become 2 s and 500,000,000 ns.
        delay.tv_nsec = static_cast<long>((delaySeconds - static_cast<double>(delay.tv_sec)) * 1e9);
    }

    const pid_t child = ::fork();
    if (child < 0) {
        LogWarning("A desktop notification could not be started: fork failed");
        return -1;
    }
    if (child == 0) {
        // A waiting child must not keep the data folder's lock or any other file of the game.
        ::close_range(3, ~0U, 0);
        // `nanosleep` writes the time left back into `delay`, so after a signal the child sleeps
        // only the rest.
        while (::nanosleep(&delay, &delay) != 0 && errno == EINTR) {
        }
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

bool DesktopNotifier::Shown(pid_t process) {
    // The -1 of a failed `Show` counts as ended, so nobody waits for it.
    if (process <= 0) return true;
    int status = 0;
    const pid_t done = ::waitpid(process, &status, WNOHANG);
    // `waitpid` gives 0 while the child runs, its id when it has just ended, and -1 once it was
    // collected, so asking again still answers true.
    return done == process || done < 0;
}

void DesktopNotifier::Withdraw(pid_t process) {
    if (process <= 0 || Shown(process)) return;
    ::kill(process, SIGKILL);
    // This wait blocks, but only until the killed child has ended.
    int status = 0;
    ::waitpid(process, &status, 0);
}

}  // namespace nest
