// Fuzzes the cipher: the input's first byte says how many UTF-16 units of
// the rest form the key text; the remaining units are the text. Any UTF-16
// is fair, unpaired surrogates included.
#include "cipher.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool is_latin_lower(char16_t c) { return c >= u'a' && c <= u'z'; }
bool is_latin_upper(char16_t c) { return c >= u'A' && c <= u'Z'; }

qsizetype code_points(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t units = (size - 1) / 2;
    std::u16string all(units, u'\0');
    std::memcpy(all.data(), data + 1, units * 2);
    const std::size_t key_units = std::min<std::size_t>(data[0], units);
    const QStringView key_text(all.data(), qsizetype(key_units));
    const QStringView text(all.data() + key_units, qsizetype(units - key_units));

    std::vector<int> key;
    try {
        key = cipher::parse_key_digits(key_text);
    } catch (const std::invalid_argument& error) {
        check(std::strcmp(error.what(), "Key must contain digits") == 0);
        return 0;
    }
    check(!key.empty());
    for (int d : key)
        check(d >= 0 && d <= 9);

    const QString forward = cipher::shift_by_key(text, key, cipher::Direction::Forward);
    check(forward.size() == text.size());
    check(code_points(forward) == code_points(text));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t plain = text[i].unicode();
        const char16_t enciphered = forward[i].unicode();
        if (is_latin_lower(plain))
            check(is_latin_lower(enciphered));
        else if (is_latin_upper(plain))
            check(is_latin_upper(enciphered));
        else
            check(enciphered == plain);
    }
    check(cipher::shift_by_key(forward, key, cipher::Direction::Backward) == text);
    return 0;
}
