#include "big_input.h"

#include "area_text.h"
#include "notice_bar.h"
#include "run_command.h"
#include "text_view.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quindle {

namespace {

// A key press in the editor: about 9 ms per MiB of short lines, and 0.5 s
// on a line of 1 Mi characters (measured here with Qt 6.4): both limits
// keep it near a tenth of a second.
constexpr qsizetype editable_size = 10 * 1024 * 1024;
constexpr qsizetype editable_line = 200 * 1000;

QString millions(qsizetype characters)
{
    return QString::number(double(characters) / 1e6, 'f', 1);
}

// The note above a read-only input, with its "Edit anyway" button. It stays
// while the text is shown: it has no close button.
void show_note(ProgramState& state)
{
    ProgramState* program = &state;
    NoticeBar* note = state.big_input->note();
    note->show_notice(
        NoticeKind::Information,
        QStringLiteral("This text (%1 million characters) is shown read-only: the editor would "
                       "be slow with it. Encode, Decode and save work on it as on a typed text.")
            .arg(millions(state.big_input->view()->text().size())),
        {QStringLiteral("Edit anyway"), [program] {
             run_command(program->screen, "edit anyway", [program] { edit_anyway(*program); });
         }});
    note->close_button()->hide();
}

} // namespace

BigInput::BigInput(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    note_ = new NoticeBar;
    note_->setObjectName(QStringLiteral("big_input_note"));
    column->addWidget(note_);
    view_ = new TextView;
    view_->setObjectName(QStringLiteral("t1_view"));
    view_->setAccessibleName(QStringLiteral("input text"));
    column->addWidget(view_, 1);
}

bool too_big_to_edit(const TextShape& shape)
{
    return shape.units > editable_size || shape.longest_line > editable_line;
}

void check_input_takes(const ProgramState& state, const TextShape& shape, const Refusal& refusal)
{
    if (state.big_input && too_big_to_edit(shape))
        check_area_takes(state.big_input->view(), shape, 0, refusal);
    else
        check_area_takes(state.t1, shape, 0, refusal);
}

void set_input_text(ProgramState& state, const QString& text, const TextShape& shape)
{
    if (!state.big_input || !too_big_to_edit(shape)) {
        if (input_is_read_only(state)) {
            state.big_input->view()->setText(QString());
            state.big_input->hide();
            state.t1->show();
        }
        set_area_text(state.t1, text);
        return;
    }
    // The editor lets go of its copy of an earlier text.
    state.t1->clear();
    state.t1->document()->clearUndoRedoStacks();
    {
        const FillingArea filling("the input area");
        state.big_input->view()->setText(text);
    }
    show_note(state);
    const bool had_focus = state.t1->hasFocus();
    state.t1->hide();
    state.big_input->show();
    if (had_focus)
        state.big_input->view()->setFocus();
}

QString input_text(const ProgramState& state)
{
    return input_is_read_only(state) ? state.big_input->view()->text() : area_text(state.t1);
}

qsizetype input_units(const ProgramState& state)
{
    return input_is_read_only(state) ? state.big_input->view()->text().size() : area_units(state.t1);
}

qint64 input_text_bytes(const ProgramState& state)
{
    // The view hands out its own string.
    return input_is_read_only(state) ? 0 : area_text_bytes(state.t1);
}

bool input_is_empty(const ProgramState& state)
{
    // Only line breaks or spaces are text too; the document knows without a copy.
    return input_is_read_only(state) ? state.big_input->view()->text().isEmpty()
                                     : state.t1->document()->isEmpty();
}

bool input_is_read_only(const ProgramState& state)
{
    return state.big_input && !state.big_input->isHidden();
}

bool paste_too_big_to_edit(ProgramState& state, const QString& pasted)
{
    if (input_is_read_only(state))
        return false;
    // Most pastes are told apart without a copy of the text: the longest
    // line they can make is the cursor's line and the paste together.
    const QTextCursor cursor = state.t1->textCursor();
    const qsizetype longest_possible = pasted.size() + cursor.block().length();
    const qsizetype largest_possible = pasted.size() + state.t1->document()->characterCount();
    if (longest_possible <= editable_line && largest_possible <= editable_size)
        return false;

    QString text = area_text(state.t1);
    const qsizetype start = cursor.selectionStart();
    text.replace(start, cursor.selectionEnd() - start, pasted);
    const TextShape shape = shape_of(text);
    if (!too_big_to_edit(shape))
        return false;
    check_input_takes(state, shape,
                      Refusal{QString(), QStringLiteral("Paste did nothing"),
                              QStringLiteral("Close other programs and try again, or paste a "
                                             "smaller text.")});
    with_busy_cursor([&] { set_input_text(state, text, shape); });
    return true;
}

void edit_anyway(ProgramState& state)
{
    if (!input_is_read_only(state))
        return;
    const QString text = state.big_input->view()->text();
    try {
        check_area_takes(state.t1, shape_of(text), 0,
                         Refusal{QString(), QStringLiteral("The text stays read-only"),
                                 QStringLiteral("Encode, Decode and save work on it as it is.")});
    } catch (...) {
        // The note went when its button was pressed: it comes back.
        show_note(state);
        throw;
    }
    with_busy_cursor([&] {
        state.big_input->view()->setText(QString());
        set_area_text(state.t1, text);
    });
    state.big_input->hide();
    state.t1->show();
    state.t1->setFocus();
}

} // namespace quindle
