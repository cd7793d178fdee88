/*
 * Keeps the game's files under one root folder that a lock file reserves for a single process. The
 * constructor settles the root, makes it if missing, takes the lock and only then clears old
 * temporary files. Each file method first passes its path through Path, which throws for one
 * outside the root. Other I/O failures in those methods come back as results, and saving goes
 * through a temporary file that is renamed over the target.
 */
#include "engine/data/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "engine/data/log.h"

namespace nest {

namespace fs = std::filesystem;

namespace {

// WriteAtomic puts this in its temporary names and RemoveLeftovers looks for it, so both must use
// the same marker.
constexpr std::string_view kTempMarker = ".tmp-";

std::string Reason(int error) {
    return std::strerror(error);
}

/// An environment variable that holds an absolute path (relative ones are to be ignored).
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so DefaultRoot goes on to its next choice.
    if (!value || !*value || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

// Syncing a file does not make its name durable; a rename is recorded in the folder, which needs
// its own sync.
int SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // The error is taken before close, which could overwrite errno.
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

fs::path DataFolder::DefaultRoot() {
    if (const auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *xdg / "nestgrove";
    if (const auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "nestgrove";
    throw DataFolderError("Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set.");
}

DataFolder::DataFolder(fs::path dir) {
    // Path compares against this root as text, so it has to be absolute and free of "." and ".."
    // parts.
    root_ = fs::absolute(dir.empty() ? DefaultRoot() : dir).lexically_normal();
    if (!root_.has_filename()) root_ = root_.parent_path();  // no trailing separator
    const std::string shown = root_.string();

    std::error_code error;
    if (!fs::exists(root_, error)) {
        // Missing parents get the default permissions; only the last folder is made private below.
        fs::create_directories(root_.parent_path(), error);
        if (error)
            throw DataFolderError(fmt::format("Cannot make the data folder {}: {}", shown, error.message()));
        // EEXIST is accepted because another process may have made the folder since the check
        // above.
        if (::mkdir(root_.c_str(), 0700) != 0 && errno != EEXIST)
            throw DataFolderError(fmt::format("Cannot make the data folder {}: {}", shown, Reason(errno)));
        ::chmod(root_.c_str(), 0700);  // whatever the umask
    } else if (!fs::is_directory(root_, error)) {
        throw DataFolderError(fmt::format("Cannot use {} as the data folder: it is not a folder", shown));
    }
    // Adding a file to a folder needs both write and search permission on it.
    if (::access(root_.c_str(), W_OK | X_OK) != 0)
        throw DataFolderError(fmt::format("Cannot write to the data folder {}: {}", shown, Reason(errno)));

    // O_CLOEXEC keeps a started program from inheriting the descriptor, which would hold the lock
    // after this process ends.
    lockFd_ = ::open((root_ / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0)
        throw DataFolderError(fmt::format("Cannot write to the data folder {}: {}", shown, Reason(errno)));
    // LOCK_NB makes a second copy fail at once with EWOULDBLOCK instead of waiting for the first
    // to quit.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand, with errno saved first.
        const int lockError = errno;
        ::close(lockFd_);
        if (lockError == EWOULDBLOCK)
            throw DataFolderLockedError(fmt::format("Another copy of Nestgrove is already using {}.", shown));
        throw DataFolderError(fmt::format("Cannot lock the data folder {}: {}", shown, Reason(lockError)));
    }
    // This must come after the lock is held, or it could delete a temporary file that another copy
    // is still writing.
    RemoveLeftovers();
}

// The .lock file itself stays on disk; only the lock on it counts, so a leftover file does not
// block the next start.
DataFolder::~DataFolder() {
    ::close(lockFd_);
}  // closing releases the lock

// Works on the text of the path, so the file need not exist. With root /d/n, "a/../b" gives
// /d/n/b, while "../b" is still "../b" relative to the root and throws.
fs::path DataFolder::Path(const fs::path& path) const {
    const fs::path full = (path.is_absolute() ? path : root_ / path).lexically_normal();
    const fs::path inside = full.lexically_relative(root_);
    if (inside.empty() || *inside.begin() == "..")
        throw DataFolderError(fmt::format("{} is outside the data folder {}", path.string(), root_.string()));
    return full;
}

bool DataFolder::WriteAtomic(const fs::path& path, std::string_view bytes) {
    const fs::path target = Path(path);
    const fs::path folder = target.parent_path();
    std::error_code ignored;  // a folder that could not be made fails the next step
    fs::create_directories(folder, ignored);

    // The temporary file sits in the target's folder because rename replaces atomically only
    // within one file system. For "save.json" the name is ".save.json.tmp-" plus six characters
    // that mkostemp fills in.
    std::string temp =
        (folder / ("." + target.filename().string() + std::string(kTempMarker) + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    int error = fd < 0 ? errno : WriteAll(fd, bytes);
    if (fd >= 0) {
        // The bytes must reach the disk before the rename, or a power cut could leave the new name
        // on incomplete contents. Each later step runs only without an error, except close, and
        // the first error is the one reported.
        if (!error && ::fsync(fd) != 0) error = errno;
        if (::close(fd) != 0 && !error) error = errno;
        if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
        if (error) ::unlink(temp.c_str());
    }
    if (error) {
        LogError("Could not save {}: {}", target.string(), Reason(error));
        return false;
    }
    // The new file is in place; only its survival of a power cut is in doubt now.
    if (const int syncError = SyncFolder(folder))
        LogWarning("Could not sync the folder of {}: {}", target.string(), Reason(syncError));
    return true;
}

int DataFolder::WriteAll(int fd, std::string_view bytes) const {
    // Under test, 10 bytes become 5, and the last line then returns the set error, so the caller
    // sees a write that broke off halfway.
    if (failWrites_) bytes = bytes.substr(0, bytes.size() / 2);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // write may take fewer bytes than offered; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return failWrites_;
}

std::optional<std::string> DataFolder::Read(const fs::path& path) const {
    const fs::path file = Path(path);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary answer, such as on a first start, and is not logged.
        if (errno != ENOENT) LogError("Could not read {}: {}", file.string(), Reason(errno));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[64 * 1024];
    // Reads until read returns 0 instead of asking for the size first. An empty file gives an
    // empty string, which differs from no result.
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            LogError("Could not read {}: {}", file.string(), Reason(errno));
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return bytes;
}

bool DataFolder::Exists(const fs::path& path) const {
    // An error while checking counts as "not there" and does not throw, though Path still may.
    std::error_code error;
    return fs::exists(Path(path), error);
}

bool DataFolder::Remove(const fs::path& path) {
    const fs::path file = Path(path);
    std::error_code error;
    // A file that was already missing gives false without an error, so nothing is logged.
    const bool removed = fs::remove(file, error);
    if (error) LogError("Could not remove {}: {}", file.string(), error.message());
    return removed;
}

void DataFolder::RemoveLeftovers() const {
    std::error_code error;
    // The error_code forms keep a folder that cannot be listed from throwing; the walk just ends
    // there.
    for (auto it = fs::recursive_directory_iterator(root_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;  // one that cannot go now goes next time
        // Both tests must hold: ".lock" begins with a dot but lacks the marker, so it stays.
        if (name.starts_with('.') && name.find(kTempMarker) != std::string::npos &&
            it->is_regular_file(ignored))
            fs::remove(it->path(), ignored);
    }
}

}  // namespace nest
