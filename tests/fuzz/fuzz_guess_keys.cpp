// Fuzzes the key guesser on short texts and small key limits, where a run
// takes milliseconds and the search's paths (every key of a short length,
// climbing, mending the best keys) are a few mutations away. The answer must keep within its limits, every key in its
// shortest form; find_keys gives the same keys, each with a language it knows.
//
// The input: its first byte picks the longest key allowed (-1 to 8; at
// most 4 for a text of 60 letters or more), the second how many
// keys to ask for (-1 to 6) and, in its top bit, whether the text is
// repeated past the letters the guesser reads at most (the key limit then 1,
// so that such a run stays short too). The rest is the text, a byte a
// character where it can be, so that mutations make letters rather than the
// rare Latin letter of random UTF-16:
//   00..7F  that ASCII character
//   80..EF  U+00C0 + (byte - 80): Latin-1 and Latin Extended-A, letters
//           of other alphabets (a turn of the key each) and a few signs
//   F0..F7  a lone high surrogate          F8..FB  a lone low surrogate
//   FC      a letter outside the BMP (a pair)
//   FD      a sign outside the BMP (a pair)
//   FE, FF  the next two bytes as one UTF-16 unit, little-endian
#include "cipher.h"
#include "../key_forms.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <set>
#include <vector>

// The checks are the oracle, not the code under test: coverage of them would
// only steer the fuzzer towards them.
#define ORACLE __attribute__((no_sanitize("coverage")))

namespace {

// The longest keys allowed, a byte's choice: short keys are tried whole,
// longer ones climbed to, and from five digits on a short text's key is
// climbed to changing neighbouring digits in pairs too.
constexpr int key_limits[] = {-1, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 8, 8};

// Past the letters the guesser reads (2000), with some to spare.
constexpr int repeat_to_letters = 2100;

// From this many letters on, the key limit is 4 at most: longer keys of
// longer texts take the search no new way, only more time (a second a run
// on one core under the sanitizers and the fuzzer's own tracing).
constexpr int short_text_letters = 60;

ORACLE void check(bool condition)
{
    if (!condition)
        std::abort();
}

QString text_of(const std::uint8_t* data, std::size_t size)
{
    QString text;
    text.reserve(qsizetype(size));
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        if (b < 0x80) {
            text += QChar(char16_t(b));
        } else if (b < 0xF0) {
            text += QChar(char16_t(0x00C0 + (b - 0x80)));
        } else if (b < 0xF8) {
            text += QChar(char16_t(0xD800 + (b & 7)));
        } else if (b < 0xFC) {
            text += QChar(char16_t(0xDC00 + (b & 3)));
        } else if (b == 0xFC) {
            text += QStringView(u"\U00010000"); // LINEAR B SYLLABLE B008 A
        } else if (b == 0xFD) {
            text += QStringView(u"\U0001F600"); // an emoji, no letter
        } else if (i + 2 < size) {
            text += QChar(char16_t(data[i + 1] | data[i + 2] << 8));
            i += 2;
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    int max_key_length = key_limits[data[0] % std::size(key_limits)];
    const int count = int(data[1] % 8) - 1;
    QString text = text_of(data + 2, size - 2);
    const int letters = int(cipher::count_latin_letters(text));
    if ((data[1] & 0x80) && letters > 0) {
        text = text.repeated(repeat_to_letters / letters + 1);
        max_key_length = std::min(max_key_length, 1);
    } else if (letters >= short_text_letters) {
        max_key_length = std::min(max_key_length, 4);
    }

    const auto keys = cipher::guess_keys(text, max_key_length, count);
    check(keys.size() <= std::size_t(std::max(count, 0)));
    if (!keys.empty())
        check(cipher::count_latin_letters(text) >= cipher::guess_keys_min_letters);
    std::set<std::vector<int>> distinct;
    for (const auto& key : keys) {
        check(!key.empty() && int(key.size()) <= max_key_length);
        for (int d : key)
            check(d >= 0 && d <= 9);
        check(is_shortest_form(key));
        check(distinct.insert(key).second);
    }

    // find_keys gives the same keys, each named with one of the languages.
    static const std::vector<QString> languages = cipher::known_languages();
    const auto guesses = cipher::find_keys(text, max_key_length, count);
    check(guesses.size() == keys.size());
    for (std::size_t i = 0; i < guesses.size(); ++i) {
        check(guesses[i].key == keys[i]);
        check(std::find(languages.begin(), languages.end(), guesses[i].language)
              != languages.end());
    }
    return 0;
}
