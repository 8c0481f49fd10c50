// The input area's editor. Two things keep it answering a key press quickly
// on big texts, since it lays out the whole edited line again on every edit
// (about 0.4 microseconds per character of that line, measured here):
// - its owner can take over an insertion (a paste, a drop of text) before the
//   editor lays it out;
// - an edit that would leave a line longer than a limit is not made, and
//   the owner is told.
// Its selection goes to the primary selection as an offer, read only when
// asked for; copies for the clipboard and for a drag are made as before.
//
// Each text the program loads gets a document of its own, and the document
// it replaces is kept, with its own undo steps, as one step of Undo:
// Ctrl+Z at the start of a document's own history shows the one before, at
// its end, and Ctrl+Shift+Z at the end of one the next again. One document
// for every load would keep every loaded text in its buffer, which only
// grows and is addressed in int (editor_document.h). What is kept is
// bounded (loads_kept_for_undo, bytes_kept_for_undo in text_limits.h); a
// document that many edits have filled near what it can address starts
// afresh with its text, its own undo steps dropped.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class QMenu;
class QMimeData;

namespace quindle {

class EditorDocument;

class InputEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    using Diversion = std::function<bool(const QMimeData*)>;
    using LineRefusal = std::function<void(qsizetype line_units)>;

    // What an edit replaces, [from, to), and how many units it puts there.
    struct Replacement {
        int from = 0;
        int to = 0;
        qsizetype inserted = 0;
    };

    explicit InputEditor(QWidget* parent = nullptr);
    ~InputEditor() override;

    // The document shown, always one of the editor's own.
    EditorDocument* shown_document() const;

    // Shows a new, empty document, the one shown so far kept for Undo; the
    // documents Redo would have shown go, and the oldest kept go past the
    // bounds.
    void keep_document_for_undo();
    // Drops every document kept: Undo goes no further back than the start
    // of the shown document's own history.
    void forget_kept_documents();
    // How many documents Undo keeps (before the shown one), and the bytes
    // they and those Redo keeps hold (kept_document_bytes).
    qsizetype kept_for_undo() const { return qsizetype(earlier_.size()); }
    qint64 kept_bytes() const;
    // Drops the oldest document kept for Undo, if there is one, and
    // returns the bytes it held.
    qint64 drop_oldest_kept();

    // Undo and Redo as the keys and the menu run them: the shown document's
    // own step, or else the document before or after it.
    bool can_undo() const;
    bool can_redo() const;
    void undo_step();
    void redo_step();

    // `divert` returns true when it has dealt with the insertion itself.
    void divert_insertions(Diversion divert) { divert_ = std::move(divert); }

    // No typing, deleting, cutting or input-method text leaves a line of
    // more than `longest` UTF-16 units: such an edit is not made, and
    // `refused` is given the length the line would have had. Undo and redo
    // only go back to texts that kept to it; pastes and drops are for the
    // owner's diversion to check.
    void limit_lines(qsizetype longest, LineRefusal refused);

    // The length of the line an edit leaves around what it inserts: what is
    // left of the first and the last line it touches, and the new text.
    qsizetype line_after(const Replacement& edit) const;

    // The editor's standard context menu, its Cut and Delete kept to the limit.
    QMenu* context_menu(const QPoint& position);

    // The text the program put here, kept because the document alters some
    // of its characters (see area_text.h); empty when none is kept.
    const std::optional<QString>& held_text() const;
    void hold_text(QString text);
    void drop_held_text();

Q_SIGNALS:
    // The user changed the text: typed, pasted, dropped, cut, deleted, or
    // undid or redid an edit. What the program puts in is not told.
    void edited_by_user();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs `action` of the user's, so that what it changes is told.
    template <typename Action>
    auto as_user(Action&& action);
    bool keeps_to_limit(const Replacement& edit);
    void remove_selection(const std::function<void()>& remove);
    // Runs an event handler of the text edit, which offers the selection
    // to the primary selection when it changes it.
    void offering_selection(const std::function<void()>& handle);
    void withdraw_emptied_offer();
    void show_document(EditorDocument* document);
    void watch(EditorDocument* document);
    void drop_later();
    void start_afresh_when_full();

    Diversion divert_;
    qsizetype longest_line_ = -1;
    qsizetype most_held_ = 0; // the most units the document held at a key press
    LineRefusal refused_;
    int user_actions_ = 0; // the user's actions under way, nested
    bool offer_selection_ = false; // what the text edit copies now is an offer
    mutable QPointer<QMimeData> offered_;
    // Kept for Undo, oldest first, and for Redo, next first; the editor's
    // children, as the shown one is.
    std::deque<EditorDocument*> earlier_;
    std::deque<EditorDocument*> later_;
    bool fresh_start_queued_ = false;
    bool restarting_ = false; // while the shown document starts afresh
};

} // namespace quindle
