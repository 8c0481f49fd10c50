// The read-only input's widget: a note above a text view, for a text too
// big to edit, with an Undo for the view.
#pragma once

#include <QWidget>

class QAction;

namespace quindle {

class NoticeBar;
class TextView;

// The read-only input: its note above its view. Hidden while the editor
// holds the input.
class BigInput : public QWidget {
    Q_OBJECT

public:
    explicit BigInput(QWidget* parent = nullptr);

    TextView* view() const { return view_; }
    NoticeBar* note() const { return note_; }
    // Undo in the view's menu and on its Ctrl+Z: its owner enables it while
    // the hidden editor still holds the text the user had before this one came.
    QAction* undo_action() const { return undo_; }

private:
    TextView* view_ = nullptr;
    NoticeBar* note_ = nullptr;
    QAction* undo_ = nullptr;
};

} // namespace quindle
