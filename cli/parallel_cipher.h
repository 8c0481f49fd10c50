// encode, decode and count-letters on every core. The input is cut into
// chunks at character starts; each chunk's letters are counted first, which
// gives the next chunk its first turn of the key, and the chunks are then
// walked side by side and handed out in order. A regular file is read by
// the workers themselves (pread, each its own chunk); a pipe by one of them
// at a time, in order. At most a window of chunks is held at once, so the
// memory stays the same for a text of any size.
#pragma once

#include "exit_status.h"
#include "input.h"
#include "safe_write.h"
#include "walk_utf8.h"

#include <QByteArray>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quindle::cli {

// Big enough that the hand-over between threads costs nothing beside the
// walk, small enough that a window of them for each core stays well within
// the memory the command line may take.
inline constexpr std::size_t parallel_chunk_size = 1024 * 1024;

// The chunks of the whole input, each enciphered (or only counted) by a
// pool of threads and given in order: the same bytes, failures and offsets
// as CipherPieces gives, whatever the threads and the chunks' size.
class ParallelPieces final : public ByteSource {
public:
    enum class Mode { Walk, Count };

    // Throws KeyWithoutDigits for an empty key. No thread starts before the
    // first piece is asked for.
    ParallelPieces(Input& input, const std::vector<int>& key_digits, cipher::Direction direction,
                   std::uint64_t start_letter, int threads, Mode mode = Mode::Walk,
                   std::size_t chunk_size = parallel_chunk_size);
    ~ParallelPieces() override;
    ParallelPieces(const ParallelPieces&) = delete;
    ParallelPieces& operator=(const ParallelPieces&) = delete;

    // Pieces are made once: a rewind before the first is all there can be.
    void rewind() override {}
    // As CipherPieces::next(): the next chunk enciphered; at the first byte
    // that is no UTF-8, the bytes before it and then nothing; empty at the
    // end. In Mode::Count every piece is empty: count() reads them.
    QByteArrayView next() override;
    bool whole() const override { return !failure_; }
    std::optional<qint64> measure() override { return std::nullopt; }

    // Mode::Count: the letters of the whole input, or nothing when it was
    // refused (failure() says why).
    std::optional<std::uint64_t> count();

    const std::optional<Refusal>& failure() const { return failure_; }

private:
    struct Chunk {
        enum State { Free, Taken, Counted, Done } state = Free;
        QByteArray buffer;
        std::size_t begin = 0; // the chunk's bytes in buffer
        std::size_t size = 0;  // after the walk: those to give
        std::uint64_t offset = 0; // of its first byte in the text
        std::uint64_t letters = 0;
        std::uint64_t start_letter = 0;
        bool last = false;
        std::optional<Refusal> failure;
        // The count's marks of the letters above ASCII, for the walk.
        std::vector<std::uint64_t> marks;
    };

    void start();
    void work();
    bool work_one(std::unique_lock<std::mutex>& lock);
    void read_chunk(std::size_t index, Chunk& chunk);
    void read_from_file(std::size_t index, Chunk& chunk);
    void read_from_stream(Chunk& chunk);
    bool await_input() const;
    Chunk& slot(std::size_t index) { return chunks_[index % chunks_.size()]; }
    // The next chunk given, ready; nullptr at the end.
    Chunk* take_next();
    void release_given();

    Input& input_;
    std::vector<int> key_digits_;
    cipher::Direction direction_;
    std::uint64_t start_letter_;
    int threads_;
    Mode mode_;
    std::size_t chunk_size_;

    // A regular file read in place, from `base_`, its size `file_size_`
    // when the walk started; a stream otherwise.
    bool from_file_ = false;
    std::uint64_t base_ = 0;
    std::uint64_t file_size_ = 0;
    std::size_t file_chunks_ = 0;

    // The stream's reading, one worker at a time: the bytes of a character
    // the last chunk's end cut, and where the next chunk starts.
    std::mutex read_lock_;
    std::array<char, 3> carry_ {};
    std::size_t carry_size_ = 0;
    std::uint64_t stream_offset_ = 0;
    bool stream_ended_ = false;
    // Set when the program stops: a worker waiting for a silent writer's
    // next bytes gives up rather than hold the end back.
    std::atomic<bool> stop_reading_ {false};

    // Everything below, under lock_.
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Chunk> chunks_; // the window, chunk i in chunks_[i % size]
    std::size_t taken_ = 0;     // chunks taken by workers
    std::size_t released_ = 0;  // chunks given and done with
    std::size_t placed_ = 0;    // chunks whose first turn is known
    std::uint64_t letters_before_ = 0; // the first turn of chunk placed_
    bool no_more_ = false;      // the chunk that ends the text was taken
    bool cancelled_ = false;
    std::exception_ptr worker_failure_;

    bool started_ = false;
    bool inline_ = false; // no thread could start: the caller works
    std::size_t given_ = 0;
    bool holding_ = false; // the last chunk given is still in use
    bool finished_ = false;
    std::uint64_t letters_given_ = 0; // of the chunks given so far
    std::optional<Refusal> failure_;
    std::jthread pool_;
};

} // namespace quindle::cli
