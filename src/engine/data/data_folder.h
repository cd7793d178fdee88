#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nest {

/// The data folder cannot be made, written or held; the message is one line with the path and reason.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Another running copy of the game holds the data folder.
class DataFolderLockedError : public DataFolderError {
public:
    using DataFolderError::DataFolderError;
};

/// The folder of the player's files, private to its owner and held by one running game at a time;
/// a file written here is always either wholly old or wholly new.
class DataFolder {
public:
    /// `dir` empty: `$XDG_DATA_HOME/nestgrove`, else `$HOME/.local/share/nestgrove`. The folder is made
    /// (mode 0700) when missing and held until this object ends. Throws `DataFolderLockedError` when
    /// another process holds it and `DataFolderError` when it cannot be made or written.
    explicit DataFolder(std::filesystem::path dir = {});
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }
    /// A path relative to the folder (or an absolute one inside it) as an absolute path. Throws
    /// `DataFolderError` for one that leaves the folder; every method below takes such paths.
    std::filesystem::path Path(const std::filesystem::path& path) const;

    /// Writes a temporary file beside the target, syncs it and renames it over the target, making
    /// missing folders. On any failure (a full disk too) the old file is left as it was, the error is
    /// logged and the result is false.
    bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    /// Nothing when the file is missing; a file that exists but cannot be read is logged too.
    std::optional<std::string> Read(const std::filesystem::path& path) const;
    bool Exists(const std::filesystem::path& path) const;
    /// True when the file was there and is gone.
    bool Remove(const std::filesystem::path& path);

    /// Tests only: from now on every write fails with `error` (an errno such as ENOSPC) halfway through
    /// its temporary file; 0 ends this.
    void FailWritesForTesting(int error) { failWrites_ = error; }

private:
    /// Writes all of `bytes` to `fd`; 0 or the errno that stopped it.
    int WriteAll(int fd, std::string_view bytes) const;
    /// Temporary files that a crash left behind.
    void RemoveLeftovers() const;

    std::filesystem::path root_;
    int lockFd_ = -1;
    int failWrites_ = 0;
};

}  // namespace nest
