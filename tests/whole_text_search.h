// Qt's own accessible boundary search over a whole string, which the
// program's answers for screen readers are checked against.
#pragma once

#include <QAccessibleTextInterface>
#include <QRect>
#include <QString>

#include <utility>

// Holds one string and lets Qt's inherited boundary searches run over it through text() and
// characterCount(); selection, cursor and geometry are inert stubs, so an answer depends only on
// the string and what is asked.
class WholeText : public QAccessibleTextInterface {
public:
    explicit WholeText(QString text) : text_(std::move(text)) {}
    // `end` is exclusive: text(1, 3) of "abcd" becomes mid(1, 2), "bc".
    QString text(int start, int end) const override { return text_.mid(start, end - start); }
    // Counts UTF-16 units, as text()'s offsets do, so an emoji stored as a surrogate pair counts
    // as two.
    int characterCount() const override { return int(text_.size()); }
    void selection(int, int*, int*) const override {}
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int*, int*) const override { return {}; }

private:
    QString text_;
};
