// The input area's editor. Two things keep it answering a key press quickly
// on big texts, since it lays out the whole edited line again on every edit
// (about 0.4 microseconds per character of that line, measured here):
// - its owner can take over an insertion (a paste, a drop of text) before the
//   editor lays it out;
// - an edit that would leave a line longer than a limit is not made, and
//   the owner is told.
// Its selection goes to the primary selection as an offer, read only when
// asked for; copies for the clipboard and for a drag are made as before.
#pragma once

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QMimeData;

namespace quindle {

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
    const std::optional<QString>& held_text() const { return held_text_; }
    void hold_text(QString text) { held_text_ = std::move(text); }
    void drop_held_text() { held_text_.reset(); }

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

    Diversion divert_;
    qsizetype longest_line_ = -1;
    qsizetype most_held_ = 0; // the most units the document held at a key press
    LineRefusal refused_;
    int user_actions_ = 0; // the user's actions under way, nested
    bool offer_selection_ = false; // what the text edit copies now is an offer
    mutable QPointer<QMimeData> offered_;
    std::optional<QString> held_text_;
};

} // namespace quindle
