#pragma once

#include <sys/types.h>
#include <filesystem>
#include <string>

namespace nest {

/// Shows a notification on the desktop through `notify-send`, started with fork and exec and an
/// argument vector, never through a shell, so no text of a notification is ever run.
class DesktopNotifier {
public:
    /// `program` empty: `notify-send` from the PATH, when it exists.
    explicit DesktopNotifier(std::filesystem::path program = {});
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    /// Starts a process that shows the notification after `delaySeconds`; its id, or -1.
    pid_t Show(const std::string& title, const std::string& text, double delaySeconds = 0);
    /// True once the process has shown it (it has ended); false while it still waits.
    bool Shown(pid_t process);
    /// Ends a process that is still waiting, so that its notification never shows.
    void Withdraw(pid_t process);

private:
    std::filesystem::path program_;
};

}  // namespace nest
