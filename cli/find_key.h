// find-key: the likeliest keys of a ciphertext, from the key guesser that
// Ctrl+K uses in the window.
#pragma once

#include "cipher.h"
#include "input.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quindle::cli {

// The Latin letters the guesser reads of a text, at most; the input is read
// no further than the block that brings them (a huge file answers as fast
// as a small one).
inline constexpr qsizetype find_key_letters_read = cipher::guess_keys_letters_read;
// How far a text without enough Latin letters is read, at most.
inline constexpr qsizetype find_key_most_bytes = 4 * 1024 * 1024;

// The guesses as lines "KEY<TAB>LANGUAGE<TAB>reads|unsure", or as a JSON
// array of {"key", "language", "reads"}; with `cribs`, only keys under which
// the text holds every one of those words. Throws a Refusal: exit_data for
// text that is not UTF-8, with too few letters to tell, or where no key puts
// the words.
QByteArray find_keys_text(Input& input, int max_length, int count, bool json,
                          const std::vector<QString>& cribs = {});

} // namespace quindle::cli
