// The input area's editor. It lets its owner take over an insertion
// (a paste, a drop of text) before the editor lays it out: a single long
// line costs the editor seconds per key press once it holds it.
#pragma once

#include <QPlainTextEdit>

#include <functional>

class QMimeData;

namespace quindle {

class InputEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    using Diversion = std::function<bool(const QMimeData*)>;

    explicit InputEditor(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}

    // `divert` returns true when it has dealt with the insertion itself.
    void divert_insertions(Diversion divert) { divert_ = std::move(divert); }

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (divert_ && divert_(source))
            return;
        QPlainTextEdit::insertFromMimeData(source);
    }

private:
    Diversion divert_;
};

} // namespace quindle
