// shape_of: one pass over the text at memory speed. On x86-64, 32 units a
// step with AVX2 where the processor has it (asked at run time), 16 with
// SSE2, which every such processor has, and the last few one at a time;
// elsewhere the portable loop.
#include "text_limits.h"

#include "line_breaks.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#define QUINDLE_HAVE_SSE2 1
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QUINDLE_HAVE_AVX2 1
#include <immintrin.h>
#endif

namespace quindle {

namespace {

// The shape of what has been scanned so far; `start` is where the
// paragraph being scanned began.
struct Scan {
    qsizetype lines = 1;
    qsizetype longest_line = 0;
    qsizetype start = 0;

    void paragraph_ends_at(qsizetype at)
    {
        longest_line = std::max(longest_line, at - start);
        start = at + 1;
    }
};

void scan_units(const char16_t* p, qsizetype from, qsizetype to, Scan& scan)
{
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = p[i];
        if (line_breaks::ends_document_paragraph(c)) {
            ++scan.lines;
            scan.paragraph_ends_at(i);
        } else if (line_breaks::ends_layout_line(c)) {
            ++scan.lines;
        }
    }
}

TextShape shape_after(const Scan& scan, qsizetype units)
{
    TextShape shape;
    shape.units = units;
    shape.lines = scan.lines;
    shape.longest_line = std::max(scan.longest_line, units - scan.start);
    return shape;
}

#ifdef QUINDLE_HAVE_SSE2

// Sixteen units a step, as two vectors of eight: a mask of the line ends
// among them, and of the paragraph ends for the longest line. Most steps of
// a text find none, and the few that do walk only the bits set. The tests
// are those of line_breaks.h: a paragraph ends at LF, CR, U+2029, U+FDD0
// and U+FDD1; U+2028 ends a line only.
struct LineEnds {
    unsigned any;        // paragraph and line ends
    unsigned paragraphs; // paragraph ends
};

class VectorScan {
public:
    LineEnds find(const char16_t* p) const
    {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
        // Each lane is 0 or all ones, which packing to bytes keeps.
        const __m128i paragraphs = _mm_packs_epi16(paragraph_ends(a), paragraph_ends(b));
        const __m128i lines = _mm_packs_epi16(_mm_cmpeq_epi16(a, line_separator_),
                                              _mm_cmpeq_epi16(b, line_separator_));
        return {unsigned(_mm_movemask_epi8(_mm_or_si128(paragraphs, lines))),
                unsigned(_mm_movemask_epi8(paragraphs))};
    }

private:
    __m128i paragraph_ends(__m128i v) const
    {
        const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi16(v, line_feed_), _mm_cmpeq_epi16(v, carriage_return_));
        const __m128i separators = _mm_or_si128(_mm_cmpeq_epi16(v, paragraph_separator_),
                                                _mm_cmpeq_epi16(_mm_or_si128(v, one_), block_marks_));
        return _mm_or_si128(breaks, separators);
    }

    static __m128i unit(char16_t c) { return _mm_set1_epi16(static_cast<short>(c)); }

    const __m128i line_feed_ = unit(u'\n');
    const __m128i carriage_return_ = unit(u'\r');
    const __m128i paragraph_separator_ = unit(u'\u2029');
    const __m128i line_separator_ = unit(u'\u2028');
    // U+FDD0 and U+FDD1, the document's marks, differ in the last bit.
    const __m128i block_marks_ = unit(u'\uFDD1');
    const __m128i one_ = unit(1);
};

// Scans whole steps of 16 units from `i` on; returns where they end.
qsizetype scan_vectors(const char16_t* p, qsizetype i, qsizetype n, Scan& scan)
{
    const VectorScan vectors;
    for (; n - i >= 16; i += 16) {
        const LineEnds ends = vectors.find(p + i);
        if (ends.any == 0)
            continue;
        scan.lines += std::popcount(ends.any);
        for (unsigned bits = ends.paragraphs; bits != 0; bits &= bits - 1)
            scan.paragraph_ends_at(i + std::countr_zero(bits));
    }
    return i;
}

#endif

#ifdef QUINDLE_HAVE_AVX2

// The same tests, 32 units a step.
struct WideLineEnds {
    __m256i paragraphs; // a lane of all ones at each paragraph end
    __m256i lines;      // at each U+2028
};

__attribute__((target("avx2"))) inline WideLineEnds find_avx2(__m256i v)
{
    const __m256i line_feed = _mm256_set1_epi16(static_cast<short>(u'\n'));
    const __m256i carriage_return = _mm256_set1_epi16(static_cast<short>(u'\r'));
    const __m256i paragraph_separator = _mm256_set1_epi16(static_cast<short>(u'\u2029'));
    const __m256i line_separator = _mm256_set1_epi16(static_cast<short>(u'\u2028'));
    const __m256i block_marks = _mm256_set1_epi16(static_cast<short>(u'\uFDD1'));
    const __m256i one = _mm256_set1_epi16(1);
    const __m256i breaks = _mm256_or_si256(_mm256_cmpeq_epi16(v, line_feed), _mm256_cmpeq_epi16(v, carriage_return));
    const __m256i separators = _mm256_or_si256(_mm256_cmpeq_epi16(v, paragraph_separator),
                                               _mm256_cmpeq_epi16(_mm256_or_si256(v, one), block_marks));
    return {_mm256_or_si256(breaks, separators), _mm256_cmpeq_epi16(v, line_separator)};
}

// The 16-bit lanes of `low` then `high` as one byte each, in the text's
// order: packing works within each 128-bit half, so the quarters come out
// as low 0, high 0, low 1, high 1, and the permute puts them back.
__attribute__((target("avx2"))) inline unsigned byte_mask_avx2(__m256i low, __m256i high)
{
    return unsigned(_mm256_movemask_epi8(_mm256_permute4x64_epi64(_mm256_packs_epi16(low, high), 0xD8)));
}

__attribute__((target("avx2"))) qsizetype scan_vectors_avx2(const char16_t* p, qsizetype n, Scan& scan)
{
    qsizetype i = 0;
    for (; n - i >= 32; i += 32) {
        const WideLineEnds a = find_avx2(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)));
        const WideLineEnds b = find_avx2(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 16)));
        const __m256i any = _mm256_or_si256(_mm256_or_si256(a.paragraphs, a.lines),
                                            _mm256_or_si256(b.paragraphs, b.lines));
        if (_mm256_testz_si256(any, any))
            continue;
        scan.lines += std::popcount(byte_mask_avx2(_mm256_or_si256(a.paragraphs, a.lines),
                                                   _mm256_or_si256(b.paragraphs, b.lines)));
        for (unsigned bits = byte_mask_avx2(a.paragraphs, b.paragraphs); bits != 0; bits &= bits - 1)
            scan.paragraph_ends_at(i + std::countr_zero(bits));
    }
    return i;
}

bool have_avx2()
{
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

#endif

} // namespace

namespace detail {

TextShape shape_of_portable(QStringView text)
{
    Scan scan;
    scan_units(text.utf16(), 0, text.size(), scan);
    return shape_after(scan, text.size());
}

} // namespace detail

TextShape shape_of(QStringView text)
{
#ifdef QUINDLE_HAVE_SSE2
    const char16_t* p = text.utf16();
    Scan scan;
    qsizetype scanned = 0;
#ifdef QUINDLE_HAVE_AVX2
    if (have_avx2())
        scanned = scan_vectors_avx2(p, text.size(), scan);
#endif
    scanned = scan_vectors(p, scanned, text.size(), scan);
    scan_units(p, scanned, text.size(), scan);
    return shape_after(scan, text.size());
#else
    return detail::shape_of_portable(text);
#endif
}

} // namespace quindle
