#include "input_area.h"

#include "area_text.h"
#include "count_words.h"
#include "failure.h"
#include "notice_bar.h"
#include "progress_strip.h"
#include "run_command.h"
#include "text_rows.h"
#include "text_view.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <climits>
#include <optional>

namespace quindle {

// Whatever one edit the editor takes adds to its document's buffer, the
// buffer stays addressable until the editor starts the document afresh;
// and a text the editor takes leaves room for typing before that.
static_assert(document_fresh_after + 2 * editable_size < INT_MAX);
static_assert(editor_units_limit < document_fresh_after);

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
    const QString units = QCoreApplication::translate("quindle", "%1 characters", nullptr, plural_of(shape.units))
                              .arg(rounded_count(shape.units));
    if (shape.lines <= editable_lines)
        return units;
    return QCoreApplication::translate("quindle", "%1 in %2 lines", nullptr, plural_of(shape.lines))
        .arg(units, exact_count(shape.lines));
}

} // namespace

// Moves the read-only text into the editor a slice at a time, the window
// answering between slices: filling the editor at once would freeze it for
// seconds. The editor shows the text from the first slice on, read-only
// until it holds all of it; the commands read the whole text from the view
// meanwhile. The progress strip shows how far it has come, and Cancel
// leaves the text read-only. Dropped as soon as the input gets another text.
// The input area points to it while it runs.
class EditorFill : public QObject {
public:
    EditorFill(InputArea& area, const QString& text)
        : QObject(area.big_), area_(area), strip_(area.progress_)
    {
        area.fill_ = this;
        filler_.emplace(area.editor_, text);
        // Shown while still empty: a text edit shown with its text, or
        // resized, lays out every line again (0.8 s for 100 MiB of lines).
        const bool had_focus = area.big_->view()->hasFocus();
        area.editor_->setReadOnly(true);
        area.big_->hide();
        area.editor_->show();
        if (had_focus)
            area.editor_->setFocus();
        if (strip_)
            strip_->start(QCoreApplication::translate("quindle", "Moving the text into the editor"), [this] { cancel(); });
        connect(&timer_, &QTimer::timeout, this, &EditorFill::fill_some);
        timer_.start(0);
    }

    // The editor is emptied again, and the view lets its text go: the
    // input is about to get another one.
    void stop()
    {
        filler_.reset();
        area_.big_->view()->set_text(QString());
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
        area_.big_->view()->set_text(QString());
        end();
    }

    void cancel()
    {
        filler_.reset();
        const bool had_focus = area_.editor_->hasFocus();
        area_.editor_->hide();
        area_.big_->show();
        if (had_focus)
            area_.big_->view()->setFocus();
        end();
        area_.show_note();
    }

    // The editor takes edits again; the fill is gone at once for everyone
    // who looks for it, and deleted once its slot has returned.
    void end()
    {
        timer_.stop();
        area_.editor_->setReadOnly(false);
        if (area_.fill_ == this)
            area_.fill_ = nullptr;
        if (strip_)
            strip_->finish();
        deleteLater();
    }

    InputArea& area_;
    std::optional<AreaFiller> filler_;
    QTimer timer_;
    QPointer<ProgressStrip> strip_;
};

// The note above a read-only input. It stays while the text is shown: it
// has no close button. Where only the size keeps the text read-only, it
// offers "Edit anyway".
void InputArea::show_note()
{
    NoticeBar* notices = notices_;
    InputArea* area = this;
    const TextShape& shape = shape_;
    NoticeBar* note = big_->note();
    const QString works_as_typed =
        QCoreApplication::translate("quindle", "Encode, Decode and save work on it as on a typed text.");
    if (line_too_long_to_edit(shape)) {
        note->show_notice(NoticeKind::Information,
                          QCoreApplication::translate("quindle", "This text is shown read-only: it has a line of %1 "
                                         "characters, and the editor takes lines of up to %2. %3",
                                         nullptr, plural_of(shape.longest_line))
                              .arg(rounded_count(shape.longest_line), rounded_count(editable_line),
                                   works_as_typed));
    } else if (too_many_lines_to_edit(shape)) {
        note->show_notice(NoticeKind::Information,
                          QCoreApplication::translate("quindle", "This text is shown read-only: it has %1 lines, and the "
                                         "editor takes up to %2. %3",
                                         nullptr, plural_of(shape.lines))
                              .arg(exact_count(shape.lines),
                                   exact_count(edit_anyway_lines),
                                   works_as_typed));
    } else {
        note->show_notice(
            NoticeKind::Information,
            QCoreApplication::translate("quindle", "This text (%1) is shown read-only: the editor would be "
                           "slow with it. %2")
                .arg(size_words(shape), works_as_typed),
            {QCoreApplication::translate("quindle", "Edit anyway"), [notices, area] {
                 run_command(notices, "edit anyway", [area] { area->edit_anyway(); });
             }});
    }
    note->close_button()->hide();
}

InputArea::~InputArea() = default;

void InputArea::set_widgets(InputEditor* editor, BigInput* big, NoticeBar* notices, ProgressStrip* progress)
{
    editor_ = editor;
    big_ = big;
    notices_ = notices;
    progress_ = progress;
}

void InputArea::set_load_undoable(bool undoable)
{
    load_undoable_ = undoable;
    if (big_)
        big_->undo_action()->setEnabled(undoable);
}

// Ends a move into the editor, if one runs: the editor is empty again.
void InputArea::stop_fill()
{
    if (fill_)
        fill_->stop();
}

bool too_big_to_edit(const TextShape& shape)
{
    return shape.units > editable_size || shape.lines > editable_lines || line_too_long_to_edit(shape);
}

void InputArea::check_takes(const TextShape& shape, const RefusalWords& refusal) const
{
    if (big_ && too_big_to_edit(shape))
        check_area_takes(memory_, big_->view(), shape, 0, refusal);
    else
        check_area_takes(memory_, editor_, shape, 0, refusal,
                         is_read_only() ? OldText::GivenBack : OldText::KeptForUndo);
}

void InputArea::set_text(const QString& text, const TextShape& shape)
{
    const bool was_read_only = is_read_only();
    stop_fill();
    if (!big_ || !too_big_to_edit(shape)) {
        if (was_read_only) {
            set_load_undoable(false);
            big_->view()->set_text(QString());
            big_->hide();
            editor_->show();
            set_area_text(editor_, text);
        } else {
            // What the user had in the editor is one Undo away; older texts
            // kept make room for this one if need be.
            make_room_for_text(memory_, editor_, shape);
            replace_area_text_undoably(editor_, text);
        }
        return;
    }
    if (was_read_only) {
        // The editor lets go of what an earlier move into it left, and of
        // the documents kept with it.
        editor_->forget_kept_documents();
        editor_->drop_held_text();
        editor_->clear();
    }
    // What the user had in the editor stays there, hidden, one Undo away;
    // a read-only text before this one is not kept.
    set_load_undoable(!was_read_only);
    shape_ = shape;
    show_note();
    // The view is shown, its note above it, before it takes the text: the
    // window's layout gives a widget it shows its place at once, and the
    // text is wrapped once, at the width it is shown at. A hidden view
    // would wrap it at a hidden widget's width, and again once shown.
    const bool had_focus = editor_->hasFocus();
    editor_->hide();
    big_->show();
    if (had_focus)
        big_->view()->setFocus();
    const AreaBeingFilled filling("the input area");
    big_->view()->set_text(text);
}

void InputArea::undo_load()
{
    if (!is_read_only() || is_filling_editor()
        || !load_undoable_)
        return;
    set_load_undoable(false);
    const bool had_focus = big_->view()->hasFocus();
    big_->view()->set_text(QString());
    big_->hide();
    editor_->show();
    if (had_focus)
        editor_->setFocus();
}

QString InputArea::text() const
{
    return is_read_only() ? big_->view()->text() : area_text(editor_);
}

qsizetype InputArea::units() const
{
    return is_read_only() ? big_->view()->text().size() : area_units(editor_);
}

qint64 InputArea::text_bytes() const
{
    // The view hands out its own string.
    return is_read_only() ? 0 : area_text_copy_bytes(editor_);
}

bool InputArea::is_empty() const
{
    // Only line breaks or spaces are text too; the document knows without a copy.
    return is_read_only() ? big_->view()->text().isEmpty()
                                     : editor_->document()->isEmpty();
}

bool InputArea::is_read_only() const
{
    return big_ && (!big_->isHidden() || is_filling_editor());
}

bool InputArea::paste_too_big_to_edit(const QString& pasted)
{
    if (is_read_only())
        return false;
    // Most pastes are told apart without a copy of the text: the longest
    // line they can make is what the selection leaves of its first and last
    // lines with the paste between.
    const QTextCursor cursor = editor_->textCursor();
    const qsizetype longest_possible =
        editor_->line_after({cursor.selectionStart(), cursor.selectionEnd(), pasted.size()});
    const qsizetype largest_possible = pasted.size() + editor_->document()->characterCount();
    const qsizetype most_lines_possible = editor_->document()->blockCount() + shape_of(pasted).lines - 1;
    if (longest_possible <= editable_line && largest_possible <= editable_size
        && most_lines_possible <= editable_lines)
        return false;

    QString text = area_text(editor_);
    const qsizetype start = area_text_index(editor_, cursor.selectionStart());
    text.replace(start, area_text_index(editor_, cursor.selectionEnd()) - start, pasted);
    const TextShape shape = shape_of(text);
    if (!too_big_to_edit(shape))
        return false;
    check_takes(shape,
                      RefusalWords{QString(), QCoreApplication::translate("quindle", "Paste did nothing"),
                              memory_advice(QCoreApplication::translate("quindle", "paste a smaller text"))});
    StepProgress progress(progress_, QCoreApplication::translate("quindle", "Pasting"), std::max(shape.units, wrap_cost(text)));
    set_text(text, shape);
    return true;
}

void InputArea::edit_anyway()
{
    if (!is_read_only() || is_filling_editor())
        return;
    const QString text = big_->view()->text();
    try {
        if (line_too_long_to_edit(shape_))
            throw Failure(QStringLiteral("a line is too long to edit"),
                          QCoreApplication::translate("quindle", "The text stays read-only: it has a line longer than "
                                         "the editor takes."));
        if (too_many_lines_to_edit(shape_))
            throw Failure(QStringLiteral("too many lines to edit"),
                          QCoreApplication::translate("quindle", "The text stays read-only: it has more lines than the "
                                         "editor takes."));
        check_area_takes(memory_, editor_, shape_, 0,
                         RefusalWords{QString(), QCoreApplication::translate("quindle", "The text stays read-only"),
                                 QCoreApplication::translate("quindle", "Encode, Decode and save work on it as it is.")});
    } catch (...) {
        // The note went when its button was pressed: it comes back.
        show_note();
        throw;
    }
    // The editor's earlier text goes for this one.
    set_load_undoable(false);
    // The text stays in the view, where every command reads it, until the
    // editor holds all of it.
    new EditorFill(*this, text);
}
void refuse_long_line(qsizetype line_units)
{
    throw Failure(QStringLiteral("a line would have %1 characters, more than the %2 the editor takes")
                      .arg(line_units)
                      .arg(editable_line),
                  QCoreApplication::translate("quindle", "That edit would make a line of %1 characters, and the editor "
                                 "takes lines of up to %2. Nothing was changed.",
                                 nullptr, plural_of(line_units))
                      .arg(rounded_count(line_units), rounded_count(editable_line)));
}

} // namespace quindle
