/*
 * Reads the beginning of the input, has the cipher library guess its likeliest keys, and formats
 * the guesses as tabbed lines or JSON. The text is checked as UTF-8 block by block before it is
 * decoded, so the guesser gets only valid text. An empty list of guesses becomes a Refusal, whose
 * wording depends on whether known words were asked for.
 */
#include "find_key.h"

#include "cipher.h"
#include "exit_status.h"
#include "walk_utf8.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QStringList>

namespace quindle::cli {

namespace {

// The input's beginning, as far as the guesser reads it. A walk with the
// key 0 moves nothing and finds where the bytes stop being UTF-8.
QString read_beginning(Input& input)
{
    cipher::Utf8Walk check({0}, cipher::Direction::Forward);
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    qsizetype bytes = 0;
    // Both limits are looked at before a read, so the last block may go past them. A text with few
    // Latin letters stops after 4 MiB, which is 64 full blocks of 64 KiB.
    while (cipher::count_latin_letters(text) < find_key_letters_read && bytes < find_key_most_bytes) {
        const std::size_t n = input.read(block.data(), std::size_t(block.size()));
        // finish() runs only at the input's real end, where a character cut short is an error.
        // When a limit stops the loop instead, a character cut by the last block is no fault of
        // the text and is not refused.
        const bool valid = n > 0 ? check.walk(block.data(), n) : check.finish();
        if (!valid) {
            throw Refusal(exit_data, QStringLiteral("%1: not valid UTF-8 at byte %2")
                                         .arg(input.name())
                                         .arg(check.bad_offset()));
        }
        if (n == 0)
            break;
        text += decoder(QByteArrayView(block.constData(), qsizetype(n)));
        bytes += qsizetype(n);
    }
    return text;
}

// Each entry must be 0 to 9: 7 gives the character 7, but 10 would give a colon.
QString digits_of(const std::vector<int>& key)
{
    QString text;
    for (const int d : key)
        text += QChar(u'0' + d);
    return text;
}

} // namespace

QByteArray find_keys_text(Input& input, int max_length, int count, bool json,
                          const std::vector<QString>& cribs)
{
    const QString text = read_beginning(input);
    const std::vector<cipher::KeyGuess> guesses =
        cribs.empty() ? cipher::find_keys(text, max_length, count)
                      : cipher::find_keys_with_cribs(text, cribs, max_length, count);
    // The words are blamed only when the text has letters enough to guess from; otherwise the
    // message about too few letters below applies.
    if (guesses.empty() && !cribs.empty()
        && cipher::count_latin_letters(text) >= cipher::guess_keys_min_letters) {
        QStringList quoted;
        for (const QString& crib : cribs)
            quoted << u'\'' + crib + u'\'';
        throw Refusal(exit_data, QStringLiteral("%1: no key of up to %2 digits puts %3 anywhere in the text")
                                     .arg(input.name())
                                     .arg(max_length)
                                     .arg(quoted.join(QStringLiteral(" and "))));
    }
    if (guesses.empty()) {
        throw Refusal(exit_data, QStringLiteral("%1: too few letters to find a key (at least %2 "
                                                "of a to z are needed)")
                                     .arg(input.name())
                                     .arg(cipher::guess_keys_min_letters));
    }
    if (json) {
        QJsonArray list;
        for (const cipher::KeyGuess& guess : guesses) {
            // The key goes out as a string, since a JSON number would lose a leading zero: 0 and 7
            // give "07".
            list.append(QJsonObject {{QStringLiteral("key"), digits_of(guess.key)},
                                     {QStringLiteral("language"), guess.language},
                                     {QStringLiteral("reads"), guess.reads}});
        }
        return QJsonDocument(list).toJson(QJsonDocument::Compact) + '\n';
    }
    QByteArray lines;
    for (const cipher::KeyGuess& guess : guesses) {
        lines += digits_of(guess.key).toUtf8() + '\t' + guess.language.toUtf8() + '\t'
                 + (guess.reads ? "reads" : "unsure") + '\n';
    }
    return lines;
}

} // namespace quindle::cli
