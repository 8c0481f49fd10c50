// A text's bytes as a save writes them (UTF-8, every LF written as the
// platform wants), made a piece at a time into one reused buffer, so that a
// save of a big text needs no second whole copy of it and its first write
// starts at once. (A thread making the next piece while the last is written
// came out slower: each hand-over wakes a thread, and the bytes then come
// from another core's cache.) Qt Core only.
#pragma once

#include "safe_write.h"
#include "text_file.h"

#include <QByteArray>
#include <QStringEncoder>
#include <QStringView>

#include <array>
#include <optional>

namespace quindle {

// UTF-16 units encoded into one piece: the buffer (at most three bytes a
// unit, twice that with CR LF) stays small enough for a processor's cache.
inline constexpr qsizetype utf8_piece_units = qsizetype(1) << 18;

// The bytes of `text` followed by `key`, as encode_text_file makes them of
// the two joined: a surrogate pair may straddle them, and no piece ever
// ends inside a pair. Both must outlive it.
class Utf8Pieces final : public ByteSource {
public:
    Utf8Pieces(QStringView text, QStringView key, LineEnds line_ends);
    Utf8Pieces(const Utf8Pieces&) = delete;
    Utf8Pieces& operator=(const Utf8Pieces&) = delete;

    void rewind() override;
    QByteArrayView next() override;
    // False once a piece held a lone surrogate, which UTF-8 cannot hold.
    bool whole() const override { return !encoder_.hasError(); }
    std::optional<qint64> measure() override;

    // The memory the pieces of any text take, beyond the text itself.
    static qint64 buffer_bytes(LineEnds line_ends);

private:
    QStringView take();

    LineEnds line_ends_;
    // The text, a pair straddling it and the key, and the key's rest.
    std::array<char16_t, 2> pair_ {};
    std::array<QStringView, 3> parts_;
    qsizetype part_ = 0;
    qsizetype at_ = 0;
    QStringEncoder encoder_;
    QByteArray buffer_;
    QByteArray with_crlf_;
};

} // namespace quindle
