// The digit-key shift cipher: every letter of a text moves along the alphabet
// by the next digit of the key, the digits taken in turn.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace cipher {

enum class Direction { Forward, Backward };

// Moves an unaccented Latin letter by `shift` places within its own case,
// wrapping around; every other code point comes back unchanged. Defined for
// every int, INT_MIN and INT_MAX included.
char32_t shift_char(char32_t c, int shift);

// The values of the decimal digits (any script, general category Nd) in
// `key_text`, in order; every other character is skipped.
// Throws std::invalid_argument("Key must contain digits") when there is none.
std::vector<int> parse_key_digits(QStringView key_text);

// Walks `text` code point by code point: each Unicode letter takes the next
// key digit in turn, and is moved by it (forward) or back by it (backward)
// when it is a Latin letter. Everything else is copied unchanged and takes no
// turn. Throws std::invalid_argument when `key_digits` is empty.
QString shift_by_key(QStringView text, const std::vector<int>& key_digits, Direction direction);

} // namespace cipher
