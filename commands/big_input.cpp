#include "big_input.h"

#include "area_text.h"
#include "count_words.h"
#include "failure.h"
#include "notice_bar.h"
#include "progress_strip.h"
#include "run_command.h"
#include "text_rows.h"
#include "text_view.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <optional>

namespace quindle {

namespace {

bool line_too_long_to_edit(const TextShape& shape)
{
    return shape.longest_line > editable_line;
}

bool too_many_lines_to_edit(const TextShape& shape)
{
    return shape.lines > edit_anyway_lines;
}

// "10.5 million characters" or "10.5 million characters in 374,000 lines",
// whichever made the text too big.
QString size_words(const TextShape& shape)
{
    const QString units = QStringLiteral("%1 characters").arg(rounded_count(shape.units));
    if (shape.lines <= editable_lines)
        return units;
    return QStringLiteral("%1 in %2 lines").arg(units, exact_count(shape.lines));
}

// The note above a read-only input. It stays while the text is shown: it
// has no close button. Where only the size keeps the text read-only, it
// offers "Edit anyway".
void show_note(ProgramState& state)
{
    ProgramState* program = &state;
    const TextShape& shape = state.big_input->shape();
    NoticeBar* note = state.big_input->note();
    const QString works_as_typed =
        QStringLiteral("Encode, Decode and save work on it as on a typed text.");
    if (line_too_long_to_edit(shape)) {
        note->show_notice(NoticeKind::Information,
                          QStringLiteral("This text is shown read-only: it has a line of %1 "
                                         "characters, and the editor takes lines of up to %2. %3")
                              .arg(rounded_count(shape.longest_line), rounded_count(editable_line),
                                   works_as_typed));
    } else if (too_many_lines_to_edit(shape)) {
        note->show_notice(NoticeKind::Information,
                          QStringLiteral("This text is shown read-only: it has %1 lines, and the "
                                         "editor takes up to %2. %3")
                              .arg(exact_count(shape.lines),
                                   exact_count(edit_anyway_lines),
                                   works_as_typed));
    } else {
        note->show_notice(
            NoticeKind::Information,
            QStringLiteral("This text (%1) is shown read-only: the editor would be "
                           "slow with it. %2")
                .arg(size_words(shape), works_as_typed),
            {QStringLiteral("Edit anyway"), [program] {
                 run_command(program->notice_bar, "edit anyway", [program] { edit_anyway(*program); });
             }});
    }
    note->close_button()->hide();
}

} // namespace

// Moves the read-only text into the editor a slice at a time, the window
// answering between slices: filling the editor at once would freeze it for
// seconds. The editor shows the text from the first slice on, read-only
// until it holds all of it; the commands read the whole text from the view
// meanwhile. The progress strip shows how far it has come, and Cancel
// leaves the text read-only. Dropped as soon as the input gets another text.
// ProgramState::editor_fill points to it while it runs.
class EditorFill : public QObject {
public:
    EditorFill(ProgramState& state, const QString& text)
        : QObject(state.big_input), state_(state)
    {
        state.editor_fill = this;
        filler_.emplace(state.t1, text);
        // Shown while still empty: a text edit shown with its text, or
        // resized, lays out every line again (0.8 s for 100 MiB of lines).
        const bool had_focus = state.big_input->view()->hasFocus();
        state.t1->setReadOnly(true);
        state.big_input->hide();
        state.t1->show();
        if (had_focus)
            state.t1->setFocus();
        if (ProgressStrip* strip = state.progress_strip) {
            strip->start(QStringLiteral("Moving the text into the editor"), [this] { cancel(); });
            strip_ = strip;
        }
        connect(&timer_, &QTimer::timeout, this, &EditorFill::fill_some);
        timer_.start(0);
    }

    // The editor is emptied again, and the view lets its text go: the
    // input is about to get another one.
    void stop()
    {
        filler_.reset();
        state_.big_input->view()->set_text(QString());
        end();
    }

private:
    void fill_some()
    {
        // A slice of some 40 ms: the window answers within a tenth of a second.
        constexpr qint64 slice_nanoseconds = 40'000'000;
        if (!filler_->fill_for(slice_nanoseconds)) {
            if (strip_)
                strip_->set_fraction(filler_->fraction());
            return;
        }
        state_.big_input->view()->set_text(QString());
        end();
    }

    void cancel()
    {
        filler_.reset();
        const bool had_focus = state_.t1->hasFocus();
        state_.t1->hide();
        state_.big_input->show();
        if (had_focus)
            state_.big_input->view()->setFocus();
        end();
        show_note(state_);
    }

    // The editor takes edits again; the fill is gone at once for everyone
    // who looks for it, and deleted once its slot has returned.
    void end()
    {
        timer_.stop();
        state_.t1->setReadOnly(false);
        if (state_.editor_fill == this)
            state_.editor_fill = nullptr;
        if (strip_)
            strip_->finish();
        deleteLater();
    }

    ProgramState& state_;
    std::optional<AreaFiller> filler_;
    QTimer timer_;
    QPointer<ProgressStrip> strip_;
};

namespace {

// Ends a move into the editor, if one runs: the editor is empty again.
void stop_editor_fill(const ProgramState& state)
{
    if (!state.big_input)
        return;
    if (state.editor_fill)
        state.editor_fill->stop();
}

} // namespace

bool input_is_filling_editor(const ProgramState& state)
{
    return !state.editor_fill.isNull();
}

bool too_big_to_edit(const TextShape& shape)
{
    return shape.units > editable_size || shape.lines > editable_lines || line_too_long_to_edit(shape);
}

void check_input_takes(const ProgramState& state, const TextShape& shape, const RefusalWords& refusal)
{
    if (state.big_input && too_big_to_edit(shape))
        check_area_takes(state.memory, state.big_input->view(), shape, 0, refusal);
    else
        check_area_takes(state.memory, state.t1, shape, 0, refusal,
                         input_is_read_only(state) ? OldText::GivenBack : OldText::KeptForUndo);
}

void set_input_text(ProgramState& state, const QString& text, const TextShape& shape)
{
    const bool was_read_only = input_is_read_only(state);
    stop_editor_fill(state);
    if (!state.big_input || !too_big_to_edit(shape)) {
        if (was_read_only) {
            state.big_input->undo_action()->setEnabled(false);
            state.big_input->view()->set_text(QString());
            state.big_input->hide();
            state.t1->show();
            set_area_text(state.t1, text);
        } else {
            // What the user had in the editor is one Undo away.
            replace_area_text_undoably(state.t1, text);
        }
        return;
    }
    if (was_read_only) {
        // The editor lets go of what an earlier move into it left.
        state.t1->clear();
        state.t1->document()->clearUndoRedoStacks();
    }
    // What the user had in the editor stays there, hidden, one Undo away;
    // a read-only text before this one is not kept.
    state.big_input->undo_action()->setEnabled(!was_read_only);
    {
        const AreaBeingFilled filling("the input area");
        state.big_input->view()->set_text(text);
    }
    state.big_input->set_shape(shape);
    show_note(state);
    const bool had_focus = state.t1->hasFocus();
    state.t1->hide();
    state.big_input->show();
    if (had_focus)
        state.big_input->view()->setFocus();
}

void undo_load(ProgramState& state)
{
    if (!input_is_read_only(state) || input_is_filling_editor(state)
        || !state.big_input->undo_action()->isEnabled())
        return;
    state.big_input->undo_action()->setEnabled(false);
    const bool had_focus = state.big_input->view()->hasFocus();
    state.big_input->view()->set_text(QString());
    state.big_input->hide();
    state.t1->show();
    if (had_focus)
        state.t1->setFocus();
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
    return input_is_read_only(state) ? 0 : area_text_copy_bytes(state.t1);
}

bool input_is_empty(const ProgramState& state)
{
    // Only line breaks or spaces are text too; the document knows without a copy.
    return input_is_read_only(state) ? state.big_input->view()->text().isEmpty()
                                     : state.t1->document()->isEmpty();
}

bool input_is_read_only(const ProgramState& state)
{
    return state.big_input && (!state.big_input->isHidden() || input_is_filling_editor(state));
}

bool paste_too_big_to_edit(ProgramState& state, const QString& pasted)
{
    if (input_is_read_only(state))
        return false;
    // Most pastes are told apart without a copy of the text: the longest
    // line they can make is what the selection leaves of its first and last
    // lines with the paste between.
    const QTextCursor cursor = state.t1->textCursor();
    const qsizetype longest_possible =
        state.t1->line_after({cursor.selectionStart(), cursor.selectionEnd(), pasted.size()});
    const qsizetype largest_possible = pasted.size() + state.t1->document()->characterCount();
    const qsizetype most_lines_possible = state.t1->document()->blockCount() + shape_of(pasted).lines - 1;
    if (longest_possible <= editable_line && largest_possible <= editable_size
        && most_lines_possible <= editable_lines)
        return false;

    QString text = area_text(state.t1);
    const qsizetype start = area_text_index(state.t1, cursor.selectionStart());
    text.replace(start, area_text_index(state.t1, cursor.selectionEnd()) - start, pasted);
    const TextShape shape = shape_of(text);
    if (!too_big_to_edit(shape))
        return false;
    check_input_takes(state, shape,
                      RefusalWords{QString(), QStringLiteral("Paste did nothing"),
                              memory_advice(QStringLiteral("paste a smaller text"))});
    StepProgress progress(state.progress_strip, QStringLiteral("Pasting"), std::max(shape.units, wrap_cost(text)));
    set_input_text(state, text, shape);
    return true;
}

void edit_anyway(ProgramState& state)
{
    if (!input_is_read_only(state) || input_is_filling_editor(state))
        return;
    const QString text = state.big_input->view()->text();
    try {
        if (line_too_long_to_edit(state.big_input->shape()))
            throw Failure(QStringLiteral("a line is too long to edit"),
                          QStringLiteral("The text stays read-only: it has a line longer than "
                                         "the editor takes."));
        if (too_many_lines_to_edit(state.big_input->shape()))
            throw Failure(QStringLiteral("too many lines to edit"),
                          QStringLiteral("The text stays read-only: it has more lines than the "
                                         "editor takes."));
        check_area_takes(state.memory, state.t1, state.big_input->shape(), 0,
                         RefusalWords{QString(), QStringLiteral("The text stays read-only"),
                                 QStringLiteral("Encode, Decode and save work on it as it is.")});
    } catch (...) {
        // The note went when its button was pressed: it comes back.
        show_note(state);
        throw;
    }
    // The editor's earlier text goes for this one.
    state.big_input->undo_action()->setEnabled(false);
    // The text stays in the view, where every command reads it, until the
    // editor holds all of it.
    new EditorFill(state, text);
}
void refuse_long_line(qsizetype line_units)
{
    throw Failure(QStringLiteral("a line would have %1 characters, more than the %2 the editor takes")
                      .arg(line_units)
                      .arg(editable_line),
                  QStringLiteral("That edit would make a line of %1 characters, and the editor "
                                 "takes lines of up to %2. Nothing was changed.")
                      .arg(rounded_count(line_units), rounded_count(editable_line)));
}

} // namespace quindle
