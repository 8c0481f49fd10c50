#include "find_key_command.h"

#include "busy_cursor.h"
#include "cipher.h"
#include "input_area.h"
#include "key_field.h"
#include "notice_bar.h"
#include "run_command.h"

#include <QStringList>

namespace quindle {

namespace {

// Longer keys are rare in practice, and each digit more needs more text to
// tell it apart from chance.
constexpr int longest_key = 12;
constexpr int keys_to_name = 3;

QString key_text(const std::vector<int>& digits)
{
    QString text;
    text.reserve(qsizetype(digits.size()));
    for (const int digit : digits)
        text += QChar(u'0' + digit);
    return text;
}

} // namespace

void findthekey(ProgramState& state)
{
    std::vector<std::vector<int>> keys;
    qsizetype letters = 0;
    with_busy_cursor([&] {
        const QString text = state.input.text();
        keys = cipher::guess_keys(text, longest_key, keys_to_name);
        if (keys.empty())
            letters = cipher::count_latin_letters(text);
    });

    if (keys.empty()) {
        state.notice_bar->show_notice(NoticeKind::Information,
                    QStringLiteral("Too few letters to find the key: the text holds %1 of the "
                                   "letters a to z, and it takes at least %2. Write or load a "
                                   "longer text.")
                        .arg(letters)
                        .arg(cipher::guess_keys_min_letters));
        return;
    }

    const QString best = key_text(keys.front());
    write_key(*state.key_entry, best);
    QString words = QStringLiteral("Key %1 found. Press Decode to read the text.").arg(best);
    if (keys.size() > 1) {
        QStringList others;
        for (auto key = keys.begin() + 1; key != keys.end(); ++key)
            others << key_text(*key);
        words += QStringLiteral(" Next best: %1.").arg(others.join(QStringLiteral(", ")));
    }
    state.notice_bar->show_notice(NoticeKind::Information, words);
}

} // namespace quindle
