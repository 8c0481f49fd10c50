#include "utf8_pieces.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quindle {

namespace {

bool is_high(char16_t c)
{
    return (c & 0xFC00) == 0xD800;
}

bool is_low(char16_t c)
{
    return (c & 0xFC00) == 0xDC00;
}

struct Measured {
    qint64 bytes = 0;
    bool whole = true;
};

// The UTF-8 size of `units` (an LF counted twice for CR LF), and whether
// every surrogate in it is one of a pair, in one quick read of the text:
// for a file written in place, whose space is claimed before its first
// byte changes. A unit is 3 bytes, one less below U+0800, one less again
// below U+0080, and a surrogate 2 (a pair making 4).
Measured measure_units(QStringView units, bool crlf)
{
    const auto* p = reinterpret_cast<const char16_t*>(units.utf16());
    const qsizetype n = units.size();
    if (n == 0)
        return {};
    qint64 bytes = 3 * qint64(n);
    bool broken = is_low(p[0]) || is_high(p[n - 1]);
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight units a step, each also against the one after it: a high
    // surrogate must be followed by a low one, and a low one follow a high.
    // The counts go in 16-bit lanes, emptied before they could overflow.
    const __m128i lf = _mm_set1_epi16('\n');
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi16(1);
    const __m128i below_80 = _mm_set1_epi16(short(0xFF80));
    const __m128i below_800 = _mm_set1_epi16(short(0xF800));
    const __m128i surrogate_bits = _mm_set1_epi16(short(0xD800));
    const __m128i pair_bits = _mm_set1_epi16(short(0xFC00));
    const __m128i high = _mm_set1_epi16(short(0xD800));
    const __m128i low = _mm_set1_epi16(short(0xDC00));
    __m128i mismatched = zero;
    while (i + 8 < n) {
        __m128i less = zero;
        const qsizetype steps = std::min<qsizetype>((n - 1 - i) / 8, 8192);
        for (qsizetype step = 0; step < steps; ++step, i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
            less = _mm_add_epi16(less, _mm_cmpeq_epi16(_mm_and_si128(v, below_80), zero));
            less = _mm_add_epi16(less, _mm_cmpeq_epi16(_mm_and_si128(v, below_800), zero));
            less = _mm_add_epi16(less, _mm_cmpeq_epi16(_mm_and_si128(v, below_800), surrogate_bits));
            if (crlf)
                less = _mm_sub_epi16(less, _mm_cmpeq_epi16(v, lf));
            mismatched = _mm_or_si128(
                mismatched, _mm_xor_si128(_mm_cmpeq_epi16(_mm_and_si128(v, pair_bits), high),
                                          _mm_cmpeq_epi16(_mm_and_si128(after, pair_bits), low)));
        }
        alignas(16) qint32 sums[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(sums), _mm_madd_epi16(less, ones));
        bytes += qint64(sums[0]) + sums[1] + sums[2] + sums[3];
    }
    broken = broken || _mm_movemask_epi8(mismatched) != 0;
#endif
    for (; i < n; ++i) {
        const char16_t c = p[i];
        bytes -= int(c < 0x80) + int(c < 0x800) + int((c & 0xF800) == 0xD800);
        if (crlf)
            bytes += int(c == u'\n');
        if (i + 1 < n)
            broken = broken || is_high(c) != is_low(p[i + 1]);
    }
    return {bytes, !broken};
}

} // namespace

Utf8Pieces::Utf8Pieces(QStringView text, QStringView key, LineEnds line_ends)
    : line_ends_(line_ends), encoder_(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless)
{
    // A pair cut between the text and the key is encoded whole, as a part
    // of its own.
    const bool straddles = !text.isEmpty() && text.back().isHighSurrogate() && !key.isEmpty()
                           && key.front().isLowSurrogate();
    const qsizetype cut = straddles ? 1 : 0;
    if (straddles)
        pair_ = {text.back().unicode(), key.front().unicode()};
    parts_ = {text.chopped(cut), QStringView(pair_.data(), 2 * cut), key.sliced(cut)};
    qsizetype longest = 0;
    for (const QStringView part : parts_)
        longest = std::max(longest, part.size());
    // A short text takes no more than it needs.
    buffer_.resize(encoder_.requiredSpace(std::min(longest, utf8_piece_units)));
    if (line_ends == LineEnds::CrLf)
        with_crlf_.resize(2 * buffer_.size());
}

qint64 Utf8Pieces::buffer_bytes(LineEnds line_ends)
{
    const qint64 one = QStringEncoder(QStringEncoder::Utf8).requiredSpace(utf8_piece_units);
    return line_ends == LineEnds::CrLf ? 3 * one : one;
}

void Utf8Pieces::rewind()
{
    part_ = 0;
    at_ = 0;
    encoder_.resetState();
}

std::optional<qint64> Utf8Pieces::measure()
{
    qint64 size = 0;
    for (const QStringView part : parts_) {
        const Measured measured = measure_units(part, line_ends_ == LineEnds::CrLf);
        if (!measured.whole)
            return std::nullopt;
        size += measured.bytes;
    }
    return size;
}

// The next units to encode: at most a piece's worth of one part, never
// ending between the two halves of a pair.
QStringView Utf8Pieces::take()
{
    while (part_ < qsizetype(parts_.size()) && at_ == parts_[size_t(part_)].size()) {
        ++part_;
        at_ = 0;
    }
    if (part_ == qsizetype(parts_.size()))
        return {};
    const QStringView part = parts_[size_t(part_)];
    qsizetype n = std::min(part.size() - at_, utf8_piece_units);
    if (at_ + n < part.size() && part[at_ + n - 1].isHighSurrogate() && part[at_ + n].isLowSurrogate())
        --n;
    const QStringView units = part.sliced(at_, n);
    at_ += n;
    return units;
}

QByteArrayView Utf8Pieces::next()
{
    const QStringView units = take();
    if (units.isEmpty())
        return {};
    const char* begin = buffer_.constData();
    const char* end = encoder_.appendToBuffer(buffer_.data(), units);
    if (line_ends_ == LineEnds::Lf)
        return QByteArrayView(begin, end);
    // LF -> CR LF: UTF-8 never holds the byte of LF inside another character.
    char* out = with_crlf_.data();
    for (const char* from = begin; from < end;) {
        const auto* lf = static_cast<const char*>(std::memchr(from, '\n', size_t(end - from)));
        const char* stop = lf ? lf : end;
        std::memcpy(out, from, size_t(stop - from));
        out += stop - from;
        if (lf) {
            *out++ = '\r';
            *out++ = '\n';
        }
        from = lf ? lf + 1 : end;
    }
    return QByteArrayView(with_crlf_.constData(), out);
}

} // namespace quindle
