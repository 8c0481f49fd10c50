// What a key's shortest form is, stated apart from the guesser's own way of
// finding it: a key is some shorter key repeated exactly when, written twice
// in a row, it can be found there starting somewhere past its first digit and
// before its second copy.
#pragma once

#include <algorithm>
#include <vector>

inline bool is_shortest_form(const std::vector<int>& key)
{
    std::vector<int> twice = key;
    twice.insert(twice.end(), key.begin(), key.end());
    const auto found = std::search(twice.begin() + 1, twice.end(), key.begin(), key.end());
    return found - twice.begin() == std::ptrdiff_t(key.size());
}
