#include "input_editor.h"

#include "editor_selection.h"
#include "editor_document.h"
#include "busy_cursor.h"
#include "text_limits.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <new>

namespace quindle {

namespace {

// From this many units on, removing, restoring or laying out a text in the
// editor takes a tenth of a second or more (2.4 s to delete 100 Mi units,
// 5 s to undo that, 0.9 s to lay them out at a new width): the busy cursor
// shows meanwhile.
constexpr qsizetype slow_edit_units = 4 * 1024 * 1024;

using Replacement = InputEditor::Replacement;

void with_busy_cursor_if(bool long_work, const std::function<void()>& work)
{
    if (long_work)
        with_busy_cursor(work);
    else
        work();
}

// The replacement a key press makes at `cursor`, where it can make a line
// longer: typing, and deleting what joins two lines. Other keys make none.
std::optional<Replacement> replacement_of(const QKeyEvent* event, QTextCursor cursor)
{
    const Replacement selection{cursor.selectionStart(), cursor.selectionEnd(), 0};
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (event->matches(QKeySequence::Cut))
        return selection;
    if (event->matches(QKeySequence::Delete) || (event->key() == Qt::Key_Backspace && plain)) {
        if (cursor.hasSelection())
            return selection;
        const int at = cursor.position();
        return event->key() == Qt::Key_Backspace ? Replacement{at - 1, at, 0}
                                                 : Replacement{at, at + 1, 0};
    }
    const bool word_ahead = event->matches(QKeySequence::DeleteEndOfWord);
    if (word_ahead || event->matches(QKeySequence::DeleteStartOfWord)) {
        if (!cursor.hasSelection()) {
            cursor.movePosition(word_ahead ? QTextCursor::NextWord : QTextCursor::PreviousWord,
                                QTextCursor::KeepAnchor);
        }
        return Replacement{cursor.selectionStart(), cursor.selectionEnd(), 0};
    }
    // Shift+Enter puts a line separator in, which ends no paragraph.
    if (event->matches(QKeySequence::InsertLineSeparator))
        return Replacement{selection.from, selection.to, 1};
    // Text the editor types in, told apart as the editor tells it: a format
    // character (a joiner) always; else printable, private use, a surrogate
    // pair or a tab, and not with Ctrl or Ctrl+Shift alone held (Ctrl+Z is
    // no "z").
    const QString text = event->text();
    if (text.isEmpty())
        return std::nullopt;
    const QChar first = text.front();
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool with_control = held == Qt::ControlModifier
        || held == (Qt::ControlModifier | Qt::ShiftModifier);
    const bool typed = first.category() == QChar::Other_Format
        || (!with_control
            && (first.isPrint() || first.category() == QChar::Other_PrivateUse
                || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
                || first == u'\t'));
    if (typed)
        return Replacement{selection.from, selection.to, text.size()};
    return std::nullopt;
}

} // namespace

InputEditor::InputEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    // A document of its own from the start, the editor's child as every later
    // one is: the text edit deletes a document that is its own when it is
    // given another.
    auto* first = new EditorDocument(*document(), this);
    setDocument(first);
    watch(first);
}

InputEditor::~InputEditor()
{
    // Their layouts point to the text edit: they go before it does.
    forget_kept_documents();
}

EditorDocument* InputEditor::shown_document() const
{
    // The editor is only ever given its own.
    return static_cast<EditorDocument*>(document());
}

void InputEditor::watch(EditorDocument* document)
{
    connect(document, &QTextDocument::contentsChanged, this, &InputEditor::withdraw_emptied_offer);
    connect(document, &QTextDocument::contentsChanged, this, [this] {
        if (user_actions_ > 0 && !isReadOnly())
            Q_EMIT edited_by_user();
    });
    connect(document, &QTextDocument::contentsChange, this, [this, document](int, int removed, int added) {
        if (restarting_ || (removed == 0 && added == 0))
            return;
        // An edit starts a history of its own: what Redo would have shown goes.
        if (!document->is_replaying())
            drop_later();
        // Edits the user makes are followed by the check as soon as they are
        // done; others, once the program is back in its event loop.
        if (document->inserted() > document_fresh_after && user_actions_ == 0 && !fresh_start_queued_) {
            fresh_start_queued_ = true;
            QTimer::singleShot(0, this, [this] {
                fresh_start_queued_ = false;
                start_afresh_when_full();
            });
        }
    });
}

template <typename Action>
auto InputEditor::as_user(Action&& action)
{
    ++user_actions_;
    const auto done = qScopeGuard([this] {
        if (--user_actions_ == 0)
            start_afresh_when_full();
    });
    return action();
}

// The shown document holds its text anew, in a new buffer, once its old one
// nears what it can address. Its own undo steps go with the old buffer; the
// documents kept before and after it stay.
void InputEditor::start_afresh_when_full()
{
    // Emptying the document sends the editor events of its own; so does
    // making the editor, before it shows a document of its own.
    auto* shown = qobject_cast<EditorDocument*>(document());
    if (restarting_ || !shown || shown->inserted() <= document_fresh_after)
        return;
    const QTextCursor cursor = textCursor();
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    const bool modified = shown->isModified();
    restarting_ = true;
    {
        const AreaBeingFilled filling("the input area");
        try {
            // The document's own characters, its paragraph separators
            // included, go back in as they were.
            const QString characters = shown->toRawText();
            shown->clear();
            shown->setUndoRedoEnabled(false);
            QTextCursor(shown).insertText(characters);
            shown->setUndoRedoEnabled(true);
        } catch (const std::bad_alloc&) {
            end_for_lack_of_memory("filling the input area");
        }
    }
    restarting_ = false;
    shown->setModified(modified);
    QTextCursor restored(shown);
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(restored);
}

const std::optional<QString>& InputEditor::held_text() const
{
    return shown_document()->held_text;
}

void InputEditor::hold_text(QString text)
{
    shown_document()->held_text = std::move(text);
}

void InputEditor::drop_held_text()
{
    shown_document()->held_text.reset();
}

namespace {

qint64 bytes_of(const EditorDocument* document)
{
    const qint64 held = document->held_text ? 2 * qint64(document->held_text->size()) : 0;
    return kept_document_bytes(document->inserted(), document->blockCount()) + held;
}

} // namespace

void InputEditor::show_document(EditorDocument* document)
{
    EditorDocument* shown = shown_document();
    shown->cursor = textCursor();
    disconnect(shown, nullptr, this, nullptr);
    // The editor's font, should it have changed while the document was kept.
    if (document->defaultFont() != shown->defaultFont())
        document->setDefaultFont(shown->defaultFont());
    setDocument(document);
    watch(document);
    setTextCursor(document->cursor.isNull() ? QTextCursor(document) : document->cursor);
    ensureCursorVisible();
}

void InputEditor::keep_document_for_undo()
{
    drop_later();
    earlier_.push_back(shown_document());
    show_document(new EditorDocument(*shown_document(), this));
    QList<qint64> kept;
    for (const EditorDocument* document : earlier_)
        kept.append(bytes_of(document));
    for (qsizetype over = kept_documents_over_bounds(kept); over > 0; --over)
        drop_oldest_kept();
}

void InputEditor::drop_later()
{
    for (EditorDocument* document : later_)
        delete document;
    later_.clear();
}

void InputEditor::forget_kept_documents()
{
    drop_later();
    for (EditorDocument* document : earlier_)
        delete document;
    earlier_.clear();
}

qint64 InputEditor::kept_bytes() const
{
    qint64 bytes = 0;
    for (const auto* list : {&earlier_, &later_}) {
        for (const EditorDocument* document : *list)
            bytes += bytes_of(document);
    }
    return bytes;
}

qint64 InputEditor::drop_oldest_kept()
{
    if (earlier_.empty())
        return 0;
    EditorDocument* oldest = earlier_.front();
    earlier_.pop_front();
    const qint64 bytes = bytes_of(oldest);
    delete oldest;
    return bytes;
}

bool InputEditor::can_undo() const
{
    return !isReadOnly() && (document()->isUndoAvailable() || !earlier_.empty());
}

bool InputEditor::can_redo() const
{
    return !isReadOnly() && (document()->isRedoAvailable() || !later_.empty());
}

void InputEditor::undo_step()
{
    if (isReadOnly())
        return;
    EditorDocument* shown = shown_document();
    if (shown->isUndoAvailable()) {
        shown->replaying([this] { undo(); });
        return;
    }
    if (earlier_.empty())
        return;
    EditorDocument* before = earlier_.back();
    earlier_.pop_back();
    later_.push_front(shown);
    show_document(before);
    Q_EMIT edited_by_user();
}

void InputEditor::redo_step()
{
    if (isReadOnly())
        return;
    EditorDocument* shown = shown_document();
    if (shown->isRedoAvailable()) {
        shown->replaying([this] { redo(); });
        return;
    }
    if (later_.empty())
        return;
    EditorDocument* after = later_.front();
    later_.pop_front();
    earlier_.push_back(shown);
    show_document(after);
    Q_EMIT edited_by_user();
}

// Keys, input methods, the mouse and drops reach the editor or its viewport.
bool InputEditor::event(QEvent* event)
{
    return as_user([&] { return QPlainTextEdit::event(event); });
}

bool InputEditor::viewportEvent(QEvent* event)
{
    return as_user([&] { return QPlainTextEdit::viewportEvent(event); });
}

void InputEditor::limit_lines(qsizetype longest, LineRefusal refused)
{
    longest_line_ = longest;
    refused_ = std::move(refused);
}

QMenu* InputEditor::context_menu(const QPoint& position)
{
    QMenu* menu = createStandardContextMenu(position);
    const auto take_over = [this, menu](const char* name, std::function<void()> run) {
        if (QAction* action = menu->findChild<QAction*>(QLatin1String(name))) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, run = std::move(run)] { as_user(run); });
        }
    };
    // Undo and redo may bring back or take away a whole big text; Cut and
    // Delete check the line they leave first.
    take_over("edit-undo", [this] { with_busy_cursor_if(most_held_ >= slow_edit_units, [this] { undo_step(); }); });
    take_over("edit-redo", [this] { with_busy_cursor_if(most_held_ >= slow_edit_units, [this] { redo_step(); }); });
    take_over("edit-cut", [this] { remove_selection([this] { cut(); }); });
    take_over("edit-delete", [this] { remove_selection([this] { textCursor().removeSelectedText(); }); });
    // They also step to the document before or after the shown one.
    if (QAction* undo_action = menu->findChild<QAction*>(QStringLiteral("edit-undo")))
        undo_action->setEnabled(can_undo());
    if (QAction* redo_action = menu->findChild<QAction*>(QStringLiteral("edit-redo")))
        redo_action->setEnabled(can_redo());
    return menu;
}

// Runs `remove`, which takes the selection away, unless that would join
// its first and last lines into one too long.
void InputEditor::remove_selection(const std::function<void()>& remove)
{
    const QTextCursor cursor = textCursor();
    if (keeps_to_limit({cursor.selectionStart(), cursor.selectionEnd(), 0}))
        with_busy_cursor_if(cursor.selectionEnd() - cursor.selectionStart() >= slow_edit_units, remove);
}

void InputEditor::keyPressEvent(QKeyEvent* event)
{
    const std::optional<Replacement> replacement =
        isReadOnly() ? std::nullopt : replacement_of(event, textCursor());
    if (replacement && !keeps_to_limit(*replacement))
        return;
    most_held_ = std::max<qsizetype>(most_held_, document()->characterCount());
    const QTextCursor cursor = textCursor();
    const bool long_work = cursor.selectionEnd() - cursor.selectionStart() >= slow_edit_units
        || ((event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
            && most_held_ >= slow_edit_units);
    const bool undo_key = event->matches(QKeySequence::Undo);
    if (!isReadOnly() && (undo_key || event->matches(QKeySequence::Redo))) {
        with_busy_cursor_if(long_work, [&] { undo_key ? undo_step() : redo_step(); });
        event->accept();
        return;
    }
    // Copy and Cut copy for the clipboard; any other key offers what it selects.
    const auto handle = [&] { QPlainTextEdit::keyPressEvent(event); };
    with_busy_cursor_if(long_work, [&] {
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))
            handle();
        else
            offering_selection(handle);
    });
}

void InputEditor::mousePressEvent(QMouseEvent* event)
{
    offering_selection([&] { QPlainTextEdit::mousePressEvent(event); });
}

void InputEditor::mouseMoveEvent(QMouseEvent* event)
{
    // A drag started here carries an offer too: a drop within the editor
    // keeps its text before the move takes it away (dropEvent).
    offering_selection([&] { QPlainTextEdit::mouseMoveEvent(event); });
}

void InputEditor::mouseReleaseEvent(QMouseEvent* event)
{
    offering_selection([&] { QPlainTextEdit::mouseReleaseEvent(event); });
}

void InputEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    offering_selection([&] { QPlainTextEdit::mouseDoubleClickEvent(event); });
}

void InputEditor::offering_selection(const std::function<void()>& handle)
{
    const bool outer = offer_selection_;
    offer_selection_ = true;
    try {
        handle();
    } catch (...) {
        offer_selection_ = outer;
        throw;
    }
    offer_selection_ = outer;
}

QMimeData* InputEditor::createMimeDataFromSelection() const
{
    if (!offer_selection_)
        return QPlainTextEdit::createMimeDataFromSelection();
    auto* offer = new OfferedEditorSelection(textCursor());
    offered_ = offer;
    return offer;
}

// An offer of text since deleted is taken back, as a text edit clears its
// selection; one another program has taken over is left alone.
void InputEditor::withdraw_emptied_offer()
{
    const auto* offer = qobject_cast<const OfferedEditorSelection*>(offered_.data());
    if (!offer || !offer->is_empty())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->mimeData(QClipboard::Selection) == offer)
        clipboard->clear(QClipboard::Selection);
    offered_ = nullptr;
}

void InputEditor::resizeEvent(QResizeEvent* event)
{
    // A new width lays out every line again.
    const bool long_work = event->size().width() != event->oldSize().width()
        && document()->characterCount() >= slow_edit_units;
    with_busy_cursor_if(long_work, [&] { QPlainTextEdit::resizeEvent(event); });
}

void InputEditor::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    if (!commit.isEmpty() || event->replacementLength() != 0) {
        const QTextCursor cursor = textCursor();
        Replacement edit{cursor.selectionStart(), cursor.selectionEnd(), commit.size()};
        // It may also replace text next to where the selection was; text
        // further off is left out, which can only make the line look longer.
        const int from = event->replacementStart();
        const int to = from + event->replacementLength();
        if (from <= 0 && to >= 0) {
            edit.from += from;
            edit.to += to;
        }
        if (!keeps_to_limit(edit))
            return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void InputEditor::insertFromMimeData(const QMimeData* source)
{
    // A clipboard with no owner, or an owner that offers nothing, pastes
    // nothing; Qt's own insertion reads its first format regardless.
    if (!source || source->formats().isEmpty())
        return;
    // The menu's Paste comes here from outside the editor's events.
    as_user([&] {
        if (!divert_ || !divert_(source))
            QPlainTextEdit::insertFromMimeData(source);
    });
}

void InputEditor::dropEvent(QDropEvent* event)
{
    // Text dragged within the editor leaves its place before it goes in
    // at the drop, which the diversion checks.
    if (event->source() == viewport() && event->dropAction() == Qt::MoveAction && !isReadOnly()) {
        const QTextCursor cursor = textCursor();
        if (!keeps_to_limit({cursor.selectionStart(), cursor.selectionEnd(), 0})) {
            event->ignore();
            return;
        }
        if (const auto* offer = qobject_cast<const OfferedEditorSelection*>(event->mimeData()))
            offer->keep();
    }
    QPlainTextEdit::dropEvent(event);
}

qsizetype InputEditor::line_after(const Replacement& edit) const
{
    const QTextDocument* document = this->document();
    const int last = document->characterCount() - 1;
    const int from = std::clamp(edit.from, 0, last);
    const int to = std::clamp(edit.to, 0, last);
    const QTextBlock first_block = document->findBlock(from);
    const QTextBlock last_block = document->findBlock(to);
    // The block length counts the line's end.
    return (from - first_block.position()) + edit.inserted
        + (last_block.position() + last_block.length() - 1 - to);
}

// Whether the line that `edit` leaves is within the limit; when it is not,
// the owner is told, and the edit must not be made.
bool InputEditor::keeps_to_limit(const Replacement& edit)
{
    if (longest_line_ < 0)
        return true;
    const qsizetype line = line_after(edit);
    if (line <= longest_line_)
        return true;
    if (refused_)
        refused_(line);
    return false;
}

} // namespace quindle
