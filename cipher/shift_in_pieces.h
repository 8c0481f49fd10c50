// The keyed walk over a text cut into pieces that are walked side by side:
// a letter count of the pieces before each gives each piece its place in
// the key. shift_by_key chooses the pieces; tests choose their own, to put
// the cuts where they want them.
#pragma once

#include "cipher.h"

namespace cipher::detail {

// What shift_by_key gives, from pieces of `piece_units` UTF-16 units (the
// last one shorter, and a piece one unit longer where its end would cut a
// surrogate pair) walked by at most `threads` threads, the calling thread
// among them. One piece is walked on the calling thread alone, without a
// count. Throws as shift_by_key does.
QString shift_by_key_in_pieces(QStringView text, const std::vector<int>& key_digits,
                               Direction direction, qsizetype piece_units, int threads,
                               QString&& storage = QString());

} // namespace cipher::detail
