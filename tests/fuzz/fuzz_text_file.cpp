// Fuzzes file decoding: any bytes are either refused or decoded to a text
// that the save code writes back as the same bytes, but for line ends
// (CR LF and a lone CR read as LF).
#include "text_file.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QByteArray with_lf_line_ends(const QByteArray& bytes)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            out += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            out += bytes[i];
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString text;
    try {
        text = quindle::decode_text_file(bytes);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const QByteArray lf = with_lf_line_ends(bytes);
    check(quindle::encode_text_file(text, quindle::LineEnds::Lf) == lf);
    const QByteArray crlf = quindle::encode_text_file(text, quindle::LineEnds::CrLf);
    check(quindle::decode_text_file(crlf) == text);
    check(crlf.size() == lf.size() + lf.count('\n'));
    return 0;
}
