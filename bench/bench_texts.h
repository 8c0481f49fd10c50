// Generated texts for the benchmarks: English-like ASCII prose and a mixed
// text of several scripts, both reproducible from a fixed seed.
#pragma once

#include <QString>

namespace bench {

// About `code_units` UTF-16 units of prose in lines of about 70 characters
// (or one line, when `one_line` is set).
QString ascii_prose(qsizetype code_units, bool one_line = false);

// About 70% ASCII prose, the rest accented Latin, Cyrillic, CJK and a few
// letters and emoji outside the Basic Multilingual Plane.
QString mixed_text(qsizetype code_units);

// `code_units` of Arabic words in one line; with `latin`, a third of the
// words Latin ones, for a line that changes direction.
QString arabic_line(qsizetype code_units, bool latin);

} // namespace bench
