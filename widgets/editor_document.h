// A document of the input editor, and what the editor keeps with it.
//
// A QTextDocument keeps every unit that ever went into it in one buffer,
// which only grows: deleting leaves the units there for Undo, and emptying
// the document (clear()) is the one thing that starts the buffer anew. The
// buffer is addressed in int, so the editor counts what goes in
// (document_fresh_after in text_limits.h).
#pragma once

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace quindle {

class EditorDocument : public QTextDocument {
    Q_OBJECT

public:
    // Laid out as a QPlainTextEdit lays out its own, in `like`'s font and
    // text options.
    EditorDocument(const QTextDocument& like, QObject* parent);

    // Empties the document, and its buffer with it.
    void clear() override;

    // The UTF-16 units that went into the buffer since it was last emptied,
    // counted high: whatever Undo or Redo puts back outside replaying() is
    // counted too, though the buffer already holds it.
    qsizetype inserted() const { return inserted_; }

    // Runs `step` (an Undo or a Redo), which puts back only what the buffer
    // holds: not counted.
    template <typename Step>
    void replaying(Step&& step)
    {
        const bool outer = replaying_;
        replaying_ = true;
        try {
            step();
        } catch (...) {
            replaying_ = outer;
            throw;
        }
        replaying_ = outer;
    }

    bool is_replaying() const { return replaying_; }

    // For tests: counts `units` more as gone in, so that the count nears
    // document_fresh_after without gigabytes of text.
    void count_as_inserted(qsizetype units) { inserted_ += units; }

    // The text the program put here, kept because the document alters some
    // of its characters (see area_text.h); none when none is kept.
    std::optional<QString> held_text;

    // Where the editor's cursor was when the document was last shown; null
    // until then.
    QTextCursor cursor;

private:
    qsizetype inserted_ = 0;
    bool replaying_ = false;
};

} // namespace quindle
