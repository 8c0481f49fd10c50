#include "text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>
#include <stdexcept>
#include <string>

namespace quindle {

namespace {

[[noreturn]] void fail(const QString& path, const QString& cause)
{
    throw std::runtime_error(QStringLiteral("\"%1\": %2").arg(path, cause).toStdString());
}

// CR LF -> LF and lone CR -> LF, in place. CR and LF never occur inside a
// multi-byte UTF-8 sequence, so this is safe before decoding.
void translate_line_ends(QByteArray& bytes)
{
    const char* begin = bytes.constData();
    const char* first_cr = static_cast<const char*>(std::memchr(begin, '\r', size_t(bytes.size())));
    if (!first_cr)
        return;
    char* data = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype out = first_cr - begin;
    for (qsizetype in = out; in < n; ++in) {
        const char c = data[in];
        if (c == '\r') {
            data[out++] = '\n';
            if (in + 1 < n && data[in + 1] == '\n')
                ++in;
        } else {
            data[out++] = c;
        }
    }
    bytes.truncate(out);
}

} // namespace

QString decode_text_file(QByteArray bytes)
{
    translate_line_ends(bytes);
    // Stateless: a sequence cut off at the end is an error, not held back.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom
                                                     | QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw std::runtime_error("not valid UTF-8 text");
    return text;
}

QByteArray encode_text_file(QStringView text, LineEnds line_ends)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    QByteArray bytes = encoder.encode(text);
    if (line_ends == LineEnds::Lf)
        return bytes;

    const qsizetype breaks = bytes.count('\n');
    if (breaks == 0)
        return bytes;
    QByteArray crlf(bytes.size() + breaks, Qt::Uninitialized);
    char* out = crlf.data();
    for (const char c : std::as_const(bytes)) {
        if (c == '\n')
            *out++ = '\r';
        *out++ = c;
    }
    return crlf;
}

QString read_text_file(const QString& path)
{
    // A folder, a pipe or a device would fail, hang or never end.
    const QFileInfo info(path);
    if (!info.exists())
        fail(path, QStringLiteral("no such file"));
    if (!info.isFile())
        fail(path, QStringLiteral("not a regular file"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    QByteArray bytes = file.readAll();
    const bool read_failed = file.error() != QFileDevice::NoError;
    const QString read_error = file.errorString();
    file.close();
    if (read_failed)
        fail(path, read_error);

    try {
        return decode_text_file(std::move(bytes));
    } catch (const std::runtime_error& error) {
        fail(path, QString::fromUtf8(error.what()));
    }
}

void write_text_file(const QString& path, QStringView text, LineEnds line_ends)
{
    // Replacing a file through a new one beside it would also replace a
    // read-only file, and even root should not do that unasked.
    const QFileInfo info(path);
    if (info.isDir())
        fail(path, QStringLiteral("is a folder"));
    constexpr auto any_write = QFileDevice::WriteOwner | QFileDevice::WriteGroup
                               | QFileDevice::WriteOther;
    if (info.exists() && (!info.isWritable() || !(info.permissions() & any_write)))
        fail(path, QStringLiteral("the file is read-only"));

    const QByteArray bytes = encode_text_file(text, line_ends);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString cause = file.errorString();
        file.cancelWriting();
        fail(path, cause);
    }
    if (!file.commit())
        fail(path, file.errorString());
}

} // namespace quindle
