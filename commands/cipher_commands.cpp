#include "cipher_commands.h"

#include "area_text.h"
#include "cipher.h"
#include "error_box.h"
#include "run_command.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace quindle {

namespace {

void shift_input_into_output(ProgramState& state, cipher::Direction direction,
                             const QString& missing_key_message)
{
    const QString key_text = state.key_entry->text();
    if (key_text.isEmpty()) {
        show_error_box(state.screen, missing_key_message);
        return;
    }
    // Only line breaks or spaces are text too; the document knows without a copy.
    if (state.t1->document()->isEmpty()) {
        show_error_box(state.screen, QStringLiteral("write something first"));
        return;
    }
    // Throws before anything changes when the key holds no digit.
    const std::vector<int> key_digits = cipher::parse_key_digits(key_text);
    with_busy_cursor([&] {
        QString text = area_text(state.t1);
        const QString result = cipher::shift_by_key(text, key_digits, direction);
        // The input's copy is not needed while the output area fills; for a
        // big text that is the memory of a whole second copy.
        text = QString();
        set_area_text(state.t2, result, KeepCopy::Always);
    });
}

} // namespace

void encode(ProgramState& state)
{
    shift_input_into_output(state, cipher::Direction::Forward,
                            QStringLiteral("generate a key first"));
}

void decode(ProgramState& state)
{
    shift_input_into_output(state, cipher::Direction::Backward,
                            QStringLiteral("type a key first. don't mess it up"));
}

} // namespace quindle
