// Fuzzes the key guesser: the input's first byte gives the longest key
// allowed (from -2 to 13), the second how many keys to ask for (from -2 to
// 13), and the rest is the text as UTF-16, unpaired surrogates and all. The
// answer must keep within its limits, every key in its shortest form.
#include "cipher.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool is_shortest_form(const std::vector<int>& key)
{
    const std::size_t n = key.size();
    for (std::size_t p = 1; p < n; ++p) {
        bool repeats = n % p == 0;
        for (std::size_t i = p; i < n && repeats; ++i)
            repeats = key[i] == key[i - p];
        if (repeats)
            return false;
    }
    return true;
}

int latin_letters(QStringView text)
{
    int count = 0;
    for (QChar c : text)
        count += (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int max_key_length = int(data[0] % 16) - 2;
    const int count = int(data[1] % 16) - 2;
    const std::size_t units = (size - 2) / 2;
    std::u16string text(units, u'\0');
    std::memcpy(text.data(), data + 2, units * 2);

    const auto keys = cipher::guess_keys(QStringView(text.data(), qsizetype(units)),
                                         max_key_length, count);
    check(keys.size() <= std::size_t(std::max(count, 0)));
    if (!keys.empty())
        check(latin_letters(QStringView(text.data(), qsizetype(units)))
              >= cipher::guess_keys_min_letters);
    std::set<std::vector<int>> distinct;
    for (const auto& key : keys) {
        check(!key.empty() && int(key.size()) <= max_key_length);
        for (int d : key)
            check(d >= 0 && d <= 9);
        check(is_shortest_form(key));
        check(distinct.insert(key).second);
    }
    return 0;
}
