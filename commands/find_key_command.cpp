#include "find_key_command.h"

#include "busy_cursor.h"
#include "cipher.h"
#include "count_words.h"
#include "input_area.h"
#include "key_field.h"
#include "notice_bar.h"
#include "run_command.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace quindle {

namespace {

// Longer keys are rare in practice, and each digit more needs more text to
// tell it apart from chance.
constexpr int longest_key = 12;
constexpr int keys_to_name = 3;

// Each digit must be 0 to 9, as it is added to the character '0': {3, 1, 4} gives "314", while a
// 10 would give a colon.
QString key_text(const std::vector<int>& digits)
{
    QString text;
    text.reserve(qsizetype(digits.size()));
    for (const int digit : digits)
        text += QChar(u'0' + digit);
    return text;
}

// The names of the languages the guesser knows, by the codes it answers
// with, for the notice to say in the user's own language.
struct Language {
    const char16_t* code;
    const char* name;
};
constexpr Language languages[] = {
    {u"cs", QT_TRANSLATE_NOOP("quindle", "Czech")},     {u"da", QT_TRANSLATE_NOOP("quindle", "Danish")},
    {u"de", QT_TRANSLATE_NOOP("quindle", "German")},    {u"en", QT_TRANSLATE_NOOP("quindle", "English")},
    {u"es", QT_TRANSLATE_NOOP("quindle", "Spanish")},   {u"fi", QT_TRANSLATE_NOOP("quindle", "Finnish")},
    {u"fr", QT_TRANSLATE_NOOP("quindle", "French")},    {u"hr", QT_TRANSLATE_NOOP("quindle", "Croatian")},
    {u"hu", QT_TRANSLATE_NOOP("quindle", "Hungarian")}, {u"id", QT_TRANSLATE_NOOP("quindle", "Indonesian")},
    {u"it", QT_TRANSLATE_NOOP("quindle", "Italian")},   {u"nb", QT_TRANSLATE_NOOP("quindle", "Norwegian Bokmål")},
    {u"nl", QT_TRANSLATE_NOOP("quindle", "Dutch")},     {u"pl", QT_TRANSLATE_NOOP("quindle", "Polish")},
    {u"pt", QT_TRANSLATE_NOOP("quindle", "Portuguese")}, {u"ro", QT_TRANSLATE_NOOP("quindle", "Romanian")},
    {u"sk", QT_TRANSLATE_NOOP("quindle", "Slovak")},    {u"sl", QT_TRANSLATE_NOOP("quindle", "Slovenian")},
    {u"sv", QT_TRANSLATE_NOOP("quindle", "Swedish")},   {u"tr", QT_TRANSLATE_NOOP("quindle", "Turkish")},
};

// A language the guesser knows but this list does not yet name is shown
// by Qt's own English name for it.
QString language_name(const QString& code)
{
    for (const Language& language : languages) {
        if (code == QStringView(language.code))
            return QCoreApplication::translate("quindle", language.name);
    }
    return QLocale::languageToString(QLocale(code).language());
}

QString next_best(const std::vector<cipher::KeyGuess>& guesses)
{
    if (guesses.size() < 2)
        return QString();
    QStringList others;
    for (auto guess = guesses.begin() + 1; guess != guesses.end(); ++guess)
        others << key_text(guess->key);
    return QCoreApplication::translate("quindle", " Other keys that may fit: %1.", nullptr, int(others.size()))
        .arg(others.join(QStringLiteral(", ")));
}

} // namespace

namespace {

// What Find the key says of its guesses; `word`, when given, is the known
// word they were asked to hold.
void tell(ProgramState& state, const std::vector<cipher::KeyGuess>& guesses, qsizetype letters,
          const QString& word)
{
    if (letters < cipher::guess_keys_min_letters) {
        state.notice_bar->show_notice(NoticeKind::Information,
                    QCoreApplication::translate("quindle", "Too few letters to find the key: the text holds %1 of the "
                                   "letters a to z, and it takes at least %2. Write or load a "
                                   "longer text.", nullptr, int(letters))
                        .arg(exact_count(letters), exact_count(cipher::guess_keys_min_letters)));
        return;
    }
    if (guesses.empty()) {
        state.notice_bar->show_notice(
            NoticeKind::Information,
            QCoreApplication::translate("quindle", "No key of up to %1 digits puts “%2” anywhere in this text.", nullptr,
                                        longest_key)
                .arg(longest_key)
                .arg(word));
        return;
    }

    const cipher::KeyGuess& best_guess = guesses.front();
    const QString best = key_text(best_guess.key);
    if (!best_guess.reads) {
        // A key the text does not read under would only hide the one the
        // user typed: the likeliest is offered, not written.
        QLineEdit* key_field = state.key_entry;
        const QString said = word.isNull()
            ? QCoreApplication::translate("quindle", "No key of up to %1 digits makes this text read "
                                                     "as one of the %2 languages Find the key knows.", nullptr, longest_key)
                  .arg(longest_key)
                  .arg(cipher::known_languages().size())
            : QCoreApplication::translate("quindle", "No key of up to %1 digits that puts “%2” in this text "
                                                     "makes it read as one of the %3 languages Find the key knows.",
                                        nullptr, longest_key)
                  .arg(longest_key)
                  .arg(word)
                  .arg(cipher::known_languages().size());
        state.notice_bar->show_notice(
            NoticeKind::Information, said,
            NoticeAction{QCoreApplication::translate("quindle", "Use %1").arg(best), [key_field, best] { write_key(*key_field, best); }});
        return;
    }

    write_key(*state.key_entry, best);
    const QString found = word.isNull()
        ? QCoreApplication::translate("quindle", "Key %1 found: the text reads as %2. Press Decode to read it.")
              .arg(best, language_name(best_guess.language))
        : QCoreApplication::translate("quindle", "Key %1 found: the text reads as %2 and holds “%3”. Press Decode to read it.")
              .arg(best, language_name(best_guess.language), word);
    state.notice_bar->show_notice(NoticeKind::Information, found + next_best(guesses));
}

} // namespace

void findthekey(ProgramState& state)
{
    std::vector<cipher::KeyGuess> guesses;
    qsizetype letters = 0;
    with_busy_cursor([&] {
        const QString text = state.input.text();
        guesses = cipher::find_keys(text, longest_key, keys_to_name);
        letters = guesses.empty() ? cipher::count_latin_letters(text) : cipher::guess_keys_min_letters;
    });
    tell(state, guesses, letters, QString());
}

void find_key_with_word(ProgramState& state, const QString& word)
{
    std::vector<cipher::KeyGuess> guesses;
    qsizetype letters = 0;
    with_busy_cursor([&] {
        const QString text = state.input.text();
        guesses = cipher::find_keys_with_cribs(text, {word}, longest_key, keys_to_name);
        letters = guesses.empty() ? cipher::count_latin_letters(text) : cipher::guess_keys_min_letters;
    });
    tell(state, guesses, letters, word.isNull() ? QStringLiteral("") : word);
}

} // namespace quindle
