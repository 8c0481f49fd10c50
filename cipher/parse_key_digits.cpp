/*
 * Collects the decimal digits of any script as values 0 to 9, in order, skipping other characters.
 */
#include "cipher.h"

#include <QChar>

namespace cipher {

std::vector<int> parse_key_digits(QStringView key_text)
{
    std::vector<int> digits;
    const qsizetype n = key_text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = key_text[i].unicode();
        // Some scripts' digits take two UTF-16 units; an unpaired surrogate stays single and
        // counts as no digit.
        if (QChar::isHighSurrogate(c) && i + 1 < n && key_text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(key_text[i].unicode(), key_text[i + 1].unicode());
            ++i;
        }
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            digits.push_back(QChar::digitValue(c));
    }
    if (digits.empty())
        throw KeyWithoutDigits();
    return digits;
}

} // namespace cipher
