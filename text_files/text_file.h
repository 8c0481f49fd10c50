// Reading and writing the program's text files: UTF-8, strictly decoded, with
// line ends translated in one pass. Qt Core only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>

class QFile;

namespace quindle {

enum class LineEnds { Lf, CrLf };

// What a saved file's line breaks become on this platform.
#ifdef Q_OS_WIN
inline constexpr LineEnds platform_line_ends = LineEnds::CrLf;
#else
inline constexpr LineEnds platform_line_ends = LineEnds::Lf;
#endif

// Turns the bytes of a UTF-8 text file into its text: CR LF and a lone CR
// each become one LF, and a byte-order mark stays as U+FEFF. Throws
// std::runtime_error when the bytes are not valid UTF-8.
QString decode_text_file(QByteArray bytes);

// The bytes a text is saved as: UTF-8 without a byte-order mark, every LF
// written as `line_ends`, nothing added.
QByteArray encode_text_file(QStringView text, LineEnds line_ends);

// Reads a whole regular file and decodes it. Throws quindle::Failure naming
// the file and the cause: a file that is not UTF-8 is told apart from one
// that is no text at all (a picture, say). `check_size`, when given, is called with the file's
// size in bytes before anything is read, and may throw to refuse it.
QString read_text_file(const QString& path,
                       const std::function<void(qint64 bytes)>& check_size = {});

// Opens `path` for reading into `file`, as read_text_file does, without
// ever waiting: anything but a regular file, even one put in the file's
// place after it was looked at, is refused. Throws quindle::Failure naming
// the file and the cause.
void open_text_file(QFile& file, const QString& path);

// Writes `text`, then `key`, to `path` as encode_text_file does with the
// two joined, but a piece at a time, never holding the bytes of the whole;
// over a regular file or to a new name. Anything else is refused, and so is a text or a key
// holding a lone UTF-16 surrogate, which UTF-8 cannot hold (the notice says
// which of the two). The new content goes into a new file, which takes
// over the old file's owner, group, mode, ACLs, extended attributes and
// user flags and replaces it once complete; where it could not keep them,
// the old file is written in place (space claimed first).
// Throws quindle::Failure naming the file and the cause, and saying whether
// the old file is unchanged.
void write_text_file(const QString& path, QStringView text, LineEnds line_ends,
                     QStringView key = {});

// The memory write_text_file takes beyond the text and key it is given,
// whatever their size.
qint64 write_text_file_memory(LineEnds line_ends);

// `path` as messages show it: control characters and line or paragraph
// separators written as escapes (\n, \r, \t, \u{1b}), so that a file name
// can never break or forge a line.
QString printable_path(QStringView path);

} // namespace quindle
