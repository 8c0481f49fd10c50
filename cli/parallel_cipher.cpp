#include "parallel_cipher.h"

#include "fan_out.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindle::cli {

namespace {

// Past this many chunks in hand the workers only wait on the writer.
constexpr std::size_t most_chunks_held = 40;

inline bool is_continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many bytes a character starting with `c` says it takes.
inline std::size_t length_of(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : 1;
}

Refusal invalid_at(const Input& input, std::uint64_t offset)
{
    return Refusal(exit_data, QStringLiteral("%1: not valid UTF-8 at byte %2").arg(input.name()).arg(offset));
}

} // namespace

ParallelPieces::ParallelPieces(Input& input, const std::vector<int>& key_digits,
                               cipher::Direction direction, std::uint64_t start_letter, int threads,
                               Mode mode, std::size_t chunk_size)
    : input_(input),
      key_digits_(key_digits),
      direction_(direction),
      start_letter_(start_letter),
      threads_(std::max(threads, 1)),
      mode_(mode),
      chunk_size_(std::max<std::size_t>(chunk_size, 1))
{
    // Refuses an empty key now, as CipherPieces does.
    cipher::Utf8Walk check(key_digits_, direction_);
    (void)check;
}

ParallelPieces::~ParallelPieces()
{
    stop_reading_ = true;
    {
        const std::lock_guard lock(lock_);
        cancelled_ = true;
    }
    changed_.notify_all();
    // pool_ joins as it goes.
}

// A regular file is cut where the bytes around each cut say, so that every
// worker finds its chunk's ends from its own reading: at the first byte,
// going back at most three from the nominal place, that continues no
// character. A valid character never spans such a cut, and one that would
// is invalid at its start, on either side.
void ParallelPieces::start()
{
    started_ = true;
    struct stat info {};
    const int fd = input_.descriptor();
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && at >= 0) {
        from_file_ = true;
        base_ = std::uint64_t(at);
        file_size_ = std::max<std::uint64_t>(std::uint64_t(info.st_size), base_);
        file_chunks_ = std::max<std::size_t>(std::size_t((file_size_ - base_ + chunk_size_ - 1) / chunk_size_), 1);
    }
    // A pipe's buffer of a chunk, where the system allows it: the program
    // before this one then waits far less often for room to write.
    if (!from_file_ && S_ISFIFO(info.st_mode))
        (void)::fcntl(fd, F_SETPIPE_SZ, int(std::min<std::size_t>(chunk_size_, 1024 * 1024)));
    letters_before_ = start_letter_;
    std::size_t window = std::clamp<std::size_t>(2 * std::size_t(threads_), 4, most_chunks_held);
    if (from_file_)
        window = std::min(window, file_chunks_ + 1);
    chunks_.resize(window);

    // Signals go to this thread alone, whose mask the safe writer holds
    // while it names a copy: a worker must never take one meanwhile.
    sigset_t caught;
    sigset_t before;
    sigemptyset(&caught);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&caught, signal);
    pthread_sigmask(SIG_BLOCK, &caught, &before);
    try {
        pool_ = std::jthread([this] {
            const std::size_t workers = from_file_ ? std::min(std::size_t(threads_), file_chunks_)
                                                   : std::size_t(threads_);
            cipher::fan_out(workers, int(workers), [this](std::size_t) { work(); });
        });
    } catch (const std::system_error&) {
        inline_ = true;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void ParallelPieces::work()
{
    std::unique_lock lock(lock_);
    try {
        while (work_one(lock)) {
        }
    } catch (...) {
        if (!lock.owns_lock())
            lock.lock();
        if (!worker_failure_)
            worker_failure_ = std::current_exception();
        cancelled_ = true;
        stop_reading_ = true;
        changed_.notify_all();
    }
}

// Takes the next chunk, reads, counts and walks it: false when there is
// none to take. Called with `lock` held; returns with it held.
bool ParallelPieces::work_one(std::unique_lock<std::mutex>& lock)
{
    std::unique_lock<std::mutex> reading;
    if (!from_file_) {
        // The stream is read in the order its chunks are taken.
        lock.unlock();
        reading = std::unique_lock(read_lock_);
        lock.lock();
    }
    changed_.wait(lock, [&] { return cancelled_ || no_more_ || taken_ < released_ + chunks_.size(); });
    if (cancelled_ || no_more_)
        return false;
    const std::size_t index = taken_++;
    Chunk& chunk = slot(index);
    chunk.state = Chunk::Taken;
    lock.unlock();

    read_chunk(index, chunk);
    if (reading.owns_lock())
        reading.unlock();
    // The walk reads the count's marks rather than telling each character
    // above ASCII again.
    std::uint64_t* marks = nullptr;
    if (mode_ == Mode::Walk && !chunk.failure) {
        chunk.marks.assign(cipher::utf8_mark_words(chunk.size), 0);
        marks = chunk.marks.data();
    }
    const cipher::Utf8Count counted =
        chunk.failure ? cipher::Utf8Count {}
                      : cipher::count_utf8_letters(chunk.buffer.constData() + chunk.begin, chunk.size,
                                                   cipher::Utf8Walk::Loop::Fastest, marks);
    chunk.letters = counted.letters;
    if (mode_ == Mode::Count && !counted.whole)
        chunk.failure = invalid_at(input_, chunk.offset + counted.bad_offset);

    lock.lock();
    if (chunk.last || chunk.failure || !counted.whole) {
        no_more_ = true;
        // Chunks taken after this one are never given: wake the writer.
    }
    chunk.state = Chunk::Counted;
    while (placed_ < taken_ && slot(placed_).state == Chunk::Counted) {
        Chunk& placed = slot(placed_);
        placed.start_letter = letters_before_;
        letters_before_ += placed.letters;
        ++placed_;
    }
    changed_.notify_all();
    if (mode_ == Mode::Count) {
        chunk.state = Chunk::Done;
        return true;
    }
    changed_.wait(lock, [&] { return cancelled_ || placed_ > index; });
    if (cancelled_)
        return false;
    const std::uint64_t first_turn = chunk.start_letter;
    lock.unlock();

    if (!chunk.failure) {
        cipher::Utf8Walk walk(key_digits_, direction_, cipher::Utf8Walk::Loop::Fastest, first_turn);
        char* const bytes = chunk.buffer.data() + chunk.begin;
        if (counted.whole) {
            walk.walk_marked(bytes, chunk.size, chunk.marks.data());
        } else if (!walk.walk(bytes, chunk.size) || !walk.finish()) {
            chunk.failure = invalid_at(input_, chunk.offset + walk.bad_offset());
            chunk.size = std::size_t(walk.bad_offset());
        }
    }

    lock.lock();
    chunk.state = Chunk::Done;
    changed_.notify_all();
    return true;
}

void ParallelPieces::read_chunk(std::size_t index, Chunk& chunk)
{
    if (chunk.buffer.size() < qsizetype(chunk_size_ + 4))
        chunk.buffer = QByteArray(qsizetype(chunk_size_ + 4), Qt::Uninitialized);
    chunk.failure.reset();
    chunk.last = false;
    chunk.letters = 0;
    try {
        if (from_file_)
            read_from_file(index, chunk);
        else
            read_from_stream(chunk);
    } catch (const Refusal& refusal) {
        chunk.failure = refusal;
        chunk.size = 0;
        chunk.last = true;
    }
}

void ParallelPieces::read_from_file(std::size_t index, Chunk& chunk)
{
    const auto nominal = [&](std::size_t k) {
        return std::min<std::uint64_t>(base_ + std::uint64_t(k) * chunk_size_, file_size_);
    };
    const std::uint64_t from = nominal(index);
    const std::uint64_t to = nominal(index + 1);
    const std::uint64_t read_from = std::max(base_, from >= 3 ? from - 3 : 0);
    const std::uint64_t read_to = std::min(file_size_, to + 1);
    char* const buffer = chunk.buffer.data();
    std::size_t got = 0;
    while (got < read_to - read_from) {
        const ssize_t n = ::pread(input_.descriptor(), buffer + got, std::size_t(read_to - read_from) - got,
                                  off_t(read_from + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            throw Refusal(exit_io, QStringLiteral("%1: cannot read: %2").arg(input_.name(), qt_error_string(errno)));
        }
        if (n == 0)
            break; // the file was cut short meanwhile: it ends here
        got += std::size_t(n);
    }
    const std::uint64_t read_end = read_from + got;
    const auto cut = [&](std::uint64_t p) {
        if (p <= base_ || p >= file_size_)
            return p;
        for (std::uint64_t q = p;; --q) {
            if (q >= read_end || !is_continuation(buffer[q - read_from]))
                return q;
            if (q == base_ || q + 3 == p)
                return p;
        }
    };
    const std::uint64_t begin = std::min(cut(from), read_end);
    const std::uint64_t end = std::max(begin, std::min(cut(to), read_end));
    chunk.begin = std::size_t(begin - read_from);
    chunk.size = std::size_t(end - begin);
    chunk.offset = begin - base_;
    chunk.last = index + 1 >= file_chunks_ || read_end < read_to;
}

// A stream is cut at the end of each read unless a character is cut there,
// whose bytes so far then start the next chunk.
// Waits until the stream has bytes or its end to read, or an error that
// the read will tell; false when the program stops meanwhile.
bool ParallelPieces::await_input() const
{
    pollfd ready {input_.descriptor(), POLLIN, 0};
    while (!stop_reading_) {
        const int n = ::poll(&ready, 1, 100);
        if (n > 0 || (n < 0 && errno != EINTR))
            return true;
    }
    return false;
}

void ParallelPieces::read_from_stream(Chunk& chunk)
{
    char* const buffer = chunk.buffer.data();
    const std::size_t carried = carry_size_;
    std::copy_n(carry_.data(), carried, buffer);
    std::size_t size = carried;
    chunk.offset = stream_offset_;
    chunk.begin = 0;
    carry_size_ = 0;
    // One read that waits, then as many as find bytes waiting: a pipe
    // that brings a line now and then has each line enciphered as it
    // comes, as a filter should, and a fast one fills whole chunks.
    for (bool first = true; !stream_ended_ && size < carried + chunk_size_; first = false) {
        if (first && !await_input()) {
            stream_ended_ = true; // the program stops: what was read is not wanted
            break;
        }
        if (!first) {
            pollfd ready {input_.descriptor(), POLLIN, 0};
            if (::poll(&ready, 1, 0) <= 0 || !(ready.revents & (POLLIN | POLLHUP)))
                break;
        }
        const std::size_t n = input_.read(buffer + size, carried + chunk_size_ - size);
        stream_ended_ = n == 0;
        size += n;
    }
    std::size_t cut = size;
    if (!stream_ended_) {
        for (std::size_t q = size; q > 0 && q + 4 > size; --q) {
            if (!is_continuation(buffer[q - 1])) {
                if (q - 1 + length_of(buffer[q - 1]) > size)
                    cut = q - 1;
                break;
            }
        }
    }
    carry_size_ = size - cut;
    std::copy_n(buffer + cut, carry_size_, carry_.data());
    chunk.size = cut;
    chunk.last = stream_ended_;
    stream_offset_ += cut;
}

ParallelPieces::Chunk* ParallelPieces::take_next()
{
    std::unique_lock lock(lock_);
    for (;;) {
        if (worker_failure_)
            std::rethrow_exception(worker_failure_);
        Chunk& chunk = slot(given_);
        const Chunk::State ready = mode_ == Mode::Count ? Chunk::Counted : Chunk::Done;
        if (given_ < taken_ && chunk.state >= ready)
            return &chunk;
        if (inline_) {
            if (!work_one(lock))
                return nullptr;
            continue;
        }
        changed_.wait(lock);
    }
}

void ParallelPieces::release_given()
{
    if (!holding_)
        return;
    holding_ = false;
    {
        const std::lock_guard lock(lock_);
        slot(given_ - 1).state = Chunk::Free;
        ++released_;
    }
    changed_.notify_all();
}

QByteArrayView ParallelPieces::next()
{
    release_given();
    while (!finished_) {
        if (!started_)
            start();
        Chunk* chunk = take_next();
        if (!chunk) {
            finished_ = true;
            break;
        }
        ++given_;
        holding_ = true;
        letters_given_ += chunk->letters;
        if (chunk->failure || chunk->last) {
            finished_ = true;
            failure_ = chunk->failure;
            // Where a reader after this one goes on, as after reading it all.
            if (from_file_ && !failure_)
                ::lseek(input_.descriptor(), off_t(base_ + chunk->offset + chunk->size), SEEK_SET);
        }
        if (mode_ == Mode::Walk && chunk->size > 0)
            return QByteArrayView(chunk->buffer.constData() + chunk->begin, qsizetype(chunk->size));
        release_given();
    }
    return {};
}

std::optional<std::uint64_t> ParallelPieces::count()
{
    while (!finished_)
        next(); // empty in this mode: each chunk's letters are added as it is given
    if (failure_)
        return std::nullopt;
    return letters_given_;
}

} // namespace quindle::cli
