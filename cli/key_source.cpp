/*
 * Gets the key's digits from --key or from the key file, which is read whole, up to a limit, and
 * decoded as UTF-8. A key without digits ends with exit_data when it came from a file, and with
 * exit_usage when it was typed.
 */
#include "key_source.h"

#include "cipher.h"
#include "input.h"

#include <QByteArray>
#include <QStringDecoder>

namespace quindle::cli {

namespace {

// Far more than any key the window takes (16 384 characters), and little
// enough to hold.
constexpr qsizetype key_file_most_bytes = 1 << 20;

QString read_key_file(const QString& path)
{
    Input file(path);
    QByteArray bytes;
    char buffer[16 * 1024];
    for (std::size_t n; (n = file.read(buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, qsizetype(n));
        // Checked after each block, so an endless input stops soon after 1 MiB; a file of exactly
        // 1048576 bytes passes.
        if (bytes.size() > key_file_most_bytes) {
            throw Refusal(exit_data, QStringLiteral("%1: too big for a key file (more than %2 bytes)")
                                         .arg(file.name())
                                         .arg(key_file_most_bytes));
        }
    }
    // Stateless makes a character cut at the file's end an error, where a decoder with state would
    // wait for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        throw Refusal(exit_data, QStringLiteral("%1: the key file is not valid UTF-8").arg(file.name()));
    return text;
}

} // namespace

std::vector<int> read_key(const Arguments& arguments)
{
    const bool from_file = arguments.key_file.has_value();
    const QString text = from_file ? read_key_file(*arguments.key_file) : arguments.key.value_or(QString());
    try {
        return cipher::parse_key_digits(text);
    } catch (const cipher::KeyWithoutDigits&) {
        if (from_file)
            throw Refusal(exit_data, QStringLiteral("%1: the key has no digits").arg(*arguments.key_file));
        throw Refusal(exit_usage, QStringLiteral("--key: the key has no digits"));
    }
}

} // namespace quindle::cli
