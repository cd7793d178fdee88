#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace nest {

/// The background writes of photo files. Held by the app (`App::Static`), which joins every writer
/// when it ends, so no thread outlives the game or the data folder it writes into.
class PhotoWriter {
public:
    /// What one writer owns: made before it starts and never changed afterwards.
    struct Job {
        std::filesystem::path file;
        std::shared_ptr<const std::vector<std::uint8_t>> header;
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    };

    PhotoWriter() = default;
    PhotoWriter(const PhotoWriter&) = delete;
    PhotoWriter& operator=(const PhotoWriter&) = delete;
    ~PhotoWriter();

    /// Starts a thread that replaces `job.file` with the header (when there is one) and the bytes.
    /// Nobody waits for it and it reports nothing; a failed write leaves no partial file.
    void Start(Job job);
    /// Waits for every writer still running.
    void JoinAll();

private:
    struct Writer {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    static void Write(const Job& job);

    std::vector<Writer> writers_;
};

}  // namespace nest
