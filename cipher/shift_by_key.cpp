#include "cipher.h"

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

} // namespace

QString shift_by_key(QStringView text, const std::vector<int>& key_digits, Direction direction)
{
    if (key_digits.empty())
        throw KeyWithoutDigits();
    const std::size_t key_len = key_digits.size();

    // The key repeated far enough to serve a whole block from any start,
    // and 16 more that the vector loop may read past its last turn.
    std::vector<unsigned char> turns(key_len + block_size + 1 + 16);
    for (std::size_t j = 0; j < turns.size(); ++j) {
        const int d = key_digits[j % key_len];
        // A digit outside 0..9 would index past the shift tables.
        if (d < 0 || d > 9)
            throw std::invalid_argument("Key digits must lie between 0 and 9");
        turns[j] = static_cast<unsigned char>(d);
    }

    // Only ASCII letters change, so the result has the text's length in
    // UTF-16 units and can be written in place.
    const qsizetype n = text.size();
    QString result(n, Qt::Uninitialized);
    const char16_t* src = text.utf16();
    char16_t* dst = reinterpret_cast<char16_t*>(result.data());

    std::size_t ki = 0;
    for (qsizetype i = 0; i < n;) {
        qsizetype end = std::min(n, i + block_size);
        // A surrogate pair stays within one block. Only a real pair: an
        // unpaired high surrogate may end a block, and taking the next unit
        // with it would cut the pair that may start there.
        if (end < n && QChar::isHighSurrogate(src[end - 1]) && QChar::isLowSurrogate(src[end]))
            ++end;
        const std::size_t letters = detail::walk_block(src + i, dst + i, std::size_t(end - i),
                                                       turns.data() + ki, direction);
        ki = (ki + letters) % key_len;
        i = end;
    }
    return result;
}

} // namespace cipher
