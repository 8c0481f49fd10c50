// The digit-key shift cipher: every letter of a text moves along the alphabet
// by the next digit of the key, the digits taken in turn.
#pragma once

#include <QString>
#include <QStringView>

#include <stdexcept>
#include <vector>

namespace cipher {

// What the cipher throws for a key without a digit: its own type, so that a
// caller tells it from every other refused argument without reading words.
class KeyWithoutDigits : public std::invalid_argument {
public:
    KeyWithoutDigits() : std::invalid_argument("Key must contain digits") {}
};

enum class Direction { Forward, Backward };

// The letters the cipher moves and guess_keys reads: a to z, either case,
// unaccented. Every other letter takes a turn of the key and stays as it is.
constexpr bool is_latin_letter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// How many such letters `text` holds.
qsizetype count_latin_letters(QStringView text);

// Moves an unaccented Latin letter by `shift` places within its own case,
// wrapping around; every other code point comes back unchanged. Defined for
// every int, INT_MIN and INT_MAX included.
char32_t shift_char(char32_t c, int shift);

// The values of the decimal digits (any script, general category Nd) in
// `key_text`, in order; every other character is skipped.
// Throws KeyWithoutDigits when there is none.
std::vector<int> parse_key_digits(QStringView key_text);

// Walks `text` code point by code point: each Unicode letter takes the next
// key digit in turn, and is moved by it (forward) or back by it (backward)
// when it is a Latin letter. Everything else is copied unchanged and takes no
// turn. Throws KeyWithoutDigits when `key_digits` is empty.
QString shift_by_key(QStringView text, const std::vector<int>& key_digits, Direction direction);
// The same, written into the memory of `storage` where that is its own and
// about the text's size: the result then needs no fresh pages, which for a
// big text cost as much as the walk. A text held elsewhere too is left be.
QString shift_by_key(QStringView text, const std::vector<int>& key_digits, Direction direction,
                     QString&& storage);

// A key that may have turned a text into the one given, and what the text
// deciphered by it reads as.
struct KeyGuess {
    std::vector<int> key;   // digits 0-9, shortest form
    QString language;       // ISO 639-1 code of the language the text reads as under this key, one of known_languages()
    bool reads;             // the text deciphered by this key reads as that language
};

// The keys most likely to have turned a text in a known language into `text`, best first:
// at most `count` of them, each in its shortest form (3141 rather than 31413141), none
// longer than `max_key_length` digits. Empty when the text holds too few letters to tell.
std::vector<KeyGuess> find_keys(QStringView text, int max_key_length, int count);

// The keys of up to `max_key_length` digits under which `text` deciphers to
// a text that holds every word of `cribs` (known words of the plain text,
// case folded; anything but a letter in one stands for a break between
// words), ranked as find_keys ranks its keys; at most `count`. Empty when
// no such key puts them anywhere, or the text holds too few letters to tell.
// A short text's words alone tell the key: a word at least as long as the
// key sets every digit. Only the text's first few hundred Latin letters are
// read.
std::vector<KeyGuess> find_keys_with_cribs(QStringView text, const std::vector<QString>& cribs,
                                           int max_key_length, int count);

// The ISO 639-1 codes of the languages find_keys knows, in alphabetical order.
std::vector<QString> known_languages();

// The keys of find_keys, alone.
std::vector<std::vector<int>> guess_keys(QStringView text, int max_key_length, int count);

// How many Latin letters (a to z, either case) guess_keys needs: with fewer
// it gives no key. Other letters take turns of the key but tell nothing.
inline constexpr int guess_keys_min_letters = 8;

// How many Latin letters of a text the guesser reads at most: a long text is
// judged by its first ones, plenty for any key short enough to search for.
inline constexpr int guess_keys_letters_read = 2000;

// The longest key guess_keys tries, whatever `max_key_length` allows: the
// search's time grows with the key's length, and a longer key needs a text
// of many hundred letters to be told at all.
inline constexpr int guess_keys_longest_key = 32;

} // namespace cipher
