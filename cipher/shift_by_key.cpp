#include "cipher.h"

#include "fan_out.h"
#include "shift_in_pieces.h"
#include "walk_block.h"

#include <QChar>

#include <algorithm>
#include <stdexcept>

namespace cipher {

namespace {

// Texts are walked in blocks: within one block the key index can only grow
// by the block's length, so it is reduced modulo the key's length once a
// block rather than once a letter.
constexpr qsizetype block_size = 1024;

// Below about this many units a piece walks in a few milliseconds, and
// starting a thread for it gains little; texts shorter than two such
// pieces are walked on the calling thread alone.
constexpr qsizetype least_piece_units = qsizetype(1) << 20;

// Every core helps a big result: its fresh pages are faulted in by the
// threads that write them, and that work is the kernel's, not memory's.
// A cap all the same, for machines of hundreds of cores.
constexpr int most_threads = 64;

// Where a piece or block that would end at `end` does end: a surrogate pair
// stays whole. Only a real pair: an unpaired high surrogate may end a piece,
// and taking the next unit with it would cut the pair that may start there.
qsizetype end_outside_pair(const char16_t* src, qsizetype n, qsizetype end)
{
    if (end > 0 && end < n && QChar::isHighSurrogate(src[end - 1])
        && QChar::isLowSurrogate(src[end]))
        ++end;
    return end;
}

// The key repeated far enough to serve a whole block from any start, and
// 16 more that the vector loop may read past its last turn.
std::vector<unsigned char> key_turns(const std::vector<int>& key_digits)
{
    if (key_digits.empty())
        throw KeyWithoutDigits();
    const std::size_t key_len = key_digits.size();
    std::vector<unsigned char> turns(key_len + block_size + 1 + 16);
    for (std::size_t j = 0; j < turns.size(); ++j) {
        const int d = key_digits[j % key_len];
        // A digit outside 0..9 would index past the shift tables.
        if (d < 0 || d > 9)
            throw std::invalid_argument("Key digits must lie between 0 and 9");
        turns[j] = static_cast<unsigned char>(d);
    }
    return turns;
}

// Walks units [begin, end) of `src` into `dst`, the first letter taking
// turn `ki` of the key.
void walk_range(const char16_t* src, char16_t* dst, qsizetype begin, qsizetype end,
                const std::vector<unsigned char>& turns, std::size_t key_len, std::size_t ki,
                Direction direction)
{
    for (qsizetype i = begin; i < end;) {
        const qsizetype block_end = end_outside_pair(src, end, std::min(end, i + block_size));
        const std::size_t letters = detail::walk_block(src + i, dst + i, std::size_t(block_end - i),
                                                       turns.data() + ki, direction);
        ki = (ki + letters) % key_len;
        i = block_end;
    }
}

} // namespace

namespace detail {

QString shift_by_key_in_pieces(QStringView text, const std::vector<int>& key_digits,
                               Direction direction, qsizetype piece_units, int threads,
                               QString&& storage)
{
    const std::vector<unsigned char> turns = key_turns(key_digits);
    const std::size_t key_len = key_digits.size();

    // Only ASCII letters change, so the result has the text's length in
    // UTF-16 units and can be written in place.
    const qsizetype n = text.size();
    QString result = std::move(storage);
    if (result.isDetached() && result.capacity() >= n && result.capacity() - n <= n / 8 + 4096) {
        result.resize(n);
    } else {
        // The old memory goes before the new is taken.
        result = QString();
        result = QString(n, Qt::Uninitialized);
    }
    const char16_t* src = text.utf16();
    char16_t* dst = reinterpret_cast<char16_t*>(result.data());

    piece_units = std::max<qsizetype>(piece_units, 1);
    const qsizetype pieces = std::max<qsizetype>((n + piece_units - 1) / piece_units, 1);
    if (pieces == 1) {
        walk_range(src, dst, 0, n, turns, key_len, 0, direction);
        return result;
    }

    std::vector<qsizetype> bounds(std::size_t(pieces) + 1);
    for (qsizetype p = 1; p < pieces; ++p)
        bounds[std::size_t(p)] = std::max(bounds[std::size_t(p) - 1],
                                          end_outside_pair(src, n, p * piece_units));
    bounds.back() = n;

    // Each task writes only the count or the units of its own piece; the
    // threads of one stage are joined before the next reads what they wrote.
    std::vector<std::size_t> start_turn(std::size_t(pieces), 0);
    // No piece follows the last, so its letters need no count.
    fan_out(std::size_t(pieces) - 1, threads, [&](std::size_t at) {
        start_turn[at + 1] =
            detail::count_letters(src + bounds[at], std::size_t(bounds[at + 1] - bounds[at]));
    });
    for (std::size_t p = 1; p < start_turn.size(); ++p)
        start_turn[p] = (start_turn[p - 1] + start_turn[p]) % key_len;
    fan_out(std::size_t(pieces), threads, [&](std::size_t at) {
        walk_range(src, dst, bounds[at], bounds[at + 1], turns, key_len, start_turn[at], direction);
    });
    return result;
}

} // namespace detail

QString shift_by_key(QStringView text, const std::vector<int>& key_digits, Direction direction)
{
    return shift_by_key(text, key_digits, direction, QString());
}

QString shift_by_key(QStringView text, const std::vector<int>& key_digits, Direction direction,
                     QString&& storage)
{
    const qsizetype n = text.size();
    const int cores = available_cores();
    const int threads = int(
        std::min<qsizetype>({most_threads, cores, std::max<qsizetype>(n / least_piece_units, 1)}));
    return detail::shift_by_key_in_pieces(text, key_digits, direction, (n + threads - 1) / threads,
                                          threads, std::move(storage));
}

} // namespace cipher
