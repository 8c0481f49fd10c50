#include "area_text.h"

#include "input_editor.h"
#include "line_breaks.h"
#include "text_view.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <new>

namespace quindle {

namespace {

// Whether the document would turn a character of `text` into a paragraph
// break.
bool document_would_alter(QStringView text)
{
    return any_unit(text, line_breaks::document_alters);
}

bool holds_copy(const InputEditor* area)
{
    return !area->document()->isModified() && area->held_text().has_value();
}

// The bytes replacing the area's text gives back, counted low: the memory
// is used again by the text that comes next. The documents kept for Undo
// go too.
qint64 bytes_given_back(const InputEditor* area)
{
    const QTextDocument* document = area->document();
    const qint64 units = document->characterCount();
    qint64 bytes = 3 * units + 128 * qint64(document->blockCount()) + area->kept_bytes();
    if (const std::optional<QString>& held = area->held_text())
        bytes += 2 * qint64(held->size());
    return bytes;
}

// Fills the area's empty document with one insert, with no undo step
// recorded: the undo stack would hold a second copy of the text.
void fill_empty_area(InputEditor* area, const QString& text)
{
    {
        const AreaBeingFilled filling(area->isReadOnly() ? "the output area" : "the input area");
        try {
            QTextDocument* document = area->document();
            document->setUndoRedoEnabled(false);
            {
                QTextCursor cursor(document);
                cursor.beginEditBlock();
                cursor.insertText(text);
                cursor.endEditBlock();
            }
            document->setUndoRedoEnabled(true);
            area->moveCursor(QTextCursor::Start);
        } catch (const std::bad_alloc&) {
            end_for_lack_of_memory(area->isReadOnly() ? "filling the output area"
                                                      : "filling the input area");
        }
    }
    // The clean state of the undo stack marks "exactly what the program put
    // there"; an edit leaves it, and undoing the edit comes back to it.
    area->document()->setModified(false);
    if (document_would_alter(text))
        area->hold_text(text);
}

} // namespace

void set_area_text(InputEditor* area, const QString& text)
{
    // The old copy and the documents kept for Undo go first, so that their
    // memory can serve the new text.
    area->forget_kept_documents();
    area->drop_held_text();
    // Replacing a text costs QPlainTextEdit much more than filling an empty
    // area (1.7 times for a line of 1 MiB): empty it first. Emptying starts
    // the document's buffer anew.
    area->clear();
    fill_empty_area(area, text);
}

void replace_area_text_undoably(InputEditor* area, const QString& text)
{
    // The old text stays in its own document, whole, with its own undo
    // steps; the new one starts a buffer of its own.
    area->keep_document_for_undo();
    fill_empty_area(area, text);
}

AreaFiller::AreaFiller(InputEditor* area, QString text) : area_(area), text_(std::move(text))
{
    area_->forget_kept_documents();
    area_->drop_held_text();
    area_->clear();
    area_->document()->setUndoRedoEnabled(false);
}

AreaFiller::~AreaFiller()
{
    if (done() || !area_)
        return;
    area_->clear();
    area_->document()->setUndoRedoEnabled(true);
    area_->document()->setModified(false);
}

double AreaFiller::fraction() const
{
    return text_.isEmpty() ? 1.0 : double(filled_) / double(text_.size());
}

bool AreaFiller::fill_for(qint64 nanoseconds)
{
    if (!area_)
        return false;
    // A slice takes a few milliseconds. It ends after a line feed, so that
    // CR LF is never cut in two: the document makes one line end of it.
    constexpr qsizetype slice = 64 * 1024;
    const AreaBeingFilled filling(area_->isReadOnly() ? "the output area" : "the input area");
    QElapsedTimer timer;
    timer.start();
    try {
        QTextCursor cursor(area_->document());
        cursor.movePosition(QTextCursor::End);
        do {
            qsizetype end = std::min(text_.size(), filled_ + slice);
            if (end < text_.size()) {
                const qsizetype line_feed = text_.lastIndexOf(u'\n', end - 1);
                if (line_feed >= filled_)
                    end = line_feed + 1;
                else if (text_.at(end - 1) == u'\r' || text_.at(end - 1).isHighSurrogate())
                    --end;
            }
            const QStringView piece = QStringView(text_).sliced(filled_, end - filled_);
            // Looked at a slice at a time: over a whole big text, at the
            // end, it would keep the window waiting.
            alters_ = alters_ || document_would_alter(piece);
            cursor.insertText(piece.toString());
            filled_ = end;
        } while (filled_ < text_.size() && timer.nsecsElapsed() < nanoseconds);
    } catch (const std::bad_alloc&) {
        end_for_lack_of_memory(area_->isReadOnly() ? "filling the output area" : "filling the input area");
    }
    if (filled_ == text_.size() && !finished_)
        finish();
    return done();
}

void AreaFiller::finish()
{
    finished_ = true;
    area_->document()->setUndoRedoEnabled(true);
    area_->moveCursor(QTextCursor::Start);
    area_->document()->setModified(false);
    if (alters_)
        area_->hold_text(text_);
}

qsizetype area_units(const InputEditor* area)
{
    // The document counts a paragraph separator after the last line.
    return area->document()->characterCount() - 1;
}

qsizetype area_text_index(const InputEditor* area, int position)
{
    if (!holds_copy(area))
        return position;
    const QString& held = *area->held_text();
    qsizetype index = 0;
    for (int at = 0; at < position && index < held.size(); ++at) {
        const bool cr_lf = held.at(index) == u'\r' && index + 1 < held.size()
            && held.at(index + 1) == u'\n';
        index += cr_lf ? 2 : 1;
    }
    return index;
}

qint64 area_text_copy_bytes(const InputEditor* area)
{
    return holds_copy(area) ? 0 : 2 * qint64(area_units(area));
}

void check_area_takes(const MemoryBudget& budget, const InputEditor* area, const TextShape& shape,
                      qint64 also_needed, const RefusalWords& refusal, OldText old_text)
{
    check_fits_editor(shape, refusal);
    // A kept old text stays, in its document; the documents kept before it
    // give their memory back, the oldest first, as far as the new text
    // needs it.
    const qint64 given_back = old_text == OldText::GivenBack ? bytes_given_back(area) : area->kept_bytes();
    check_memory(budget, also_needed + editor_bytes(shape) - given_back, refusal);
}

void make_room_for_text(const MemoryBudget& budget, InputEditor* area, const TextShape& shape)
{
    // Counted as the check counts it: memory given back to the allocator is
    // not seen by the system at once.
    qint64 short_by = editor_bytes(shape) - budget.available();
    while (short_by > 0 && area->kept_for_undo() > 0)
        short_by -= area->drop_oldest_kept();
}

QString area_text(const InputEditor* area)
{
    const QTextDocument* document = area->document();
    if (!document->isModified()) {
        if (const std::optional<QString>& held = area->held_text())
            return *held;
    }
    // Typed text: the document's own characters, with its paragraph breaks
    // read back as the line breaks they were typed as.
    QString text = document->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void check_area_takes(const MemoryBudget& budget, const TextView* area, const TextShape& shape,
                      qint64 also_needed, const RefusalWords& refusal)
{
    // Its old string goes when the new one is set.
    check_memory(budget, also_needed + view_bytes(shape) - text_bytes_given_back(area), refusal);
}

qint64 text_bytes_given_back(const TextView* area)
{
    return area->text().isDetached() ? 2 * qint64(area->text().size()) : 0;
}

void set_area_text(TextView* area, const QString& text)
{
    const AreaBeingFilled filling("the output area");
    area->set_text(text);
}

QString area_text(const TextView* area)
{
    return area->text();
}

} // namespace quindle
