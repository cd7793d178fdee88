/*
 * Runs each write on a thread of its own. Start launches Write and has the thread raise a shared
 * flag at the end; the next Start drops flagged threads, and JoinAll waits for the rest. Write
 * fills a ".part" file beside the target and then renames it into place.
 */
#include "home/photo/photo_writer.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace nest {

PhotoWriter::~PhotoWriter() {
    JoinAll();
}

void PhotoWriter::JoinAll() {
    for (Writer& writer : writers_)
        if (writer.thread.joinable()) writer.thread.join();
    writers_.clear();
}

void PhotoWriter::Start(Job job) {
    // Writers that are done are joined here at once, so the list stays short.
    std::erase_if(writers_, [](Writer& writer) {
        if (!writer.done->load()) return false;
        // The flag is the thread's last act, so this join hardly waits; a joinable thread must not
        // be destroyed.
        writer.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([job = std::move(job), done] {
        Write(job);
        done->store(true);
    });
    writers_.push_back({std::move(thread), std::move(done)});
}

void PhotoWriter::Write(const Job& job) {
    std::filesystem::path temporary = job.file;
    temporary += ".part";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        if (job.header && !job.header->empty())
            out.write(reinterpret_cast<const char*>(job.header->data()),
                      static_cast<std::streamsize>(job.header->size()));
        if (job.bytes)
            out.write(reinterpret_cast<const char*>(job.bytes->data()),
                      static_cast<std::streamsize>(job.bytes->size()));
        if (!out) {
            // Closed first, since some platforms refuse to delete an open file.
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, job.file, error);
    if (error) std::filesystem::remove(temporary, error);
}

}  // namespace nest
