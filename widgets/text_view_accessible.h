// What a screen reader reads of a TextView: a read-only multi-line text
// with its characters, caret and selection, and the font and colours it is
// drawn in.
//
// The interface counts in int. A text longer than INT_MAX UTF-16 units
// reads as its first INT_MAX units: characterCount() is INT_MAX, a caret or
// selection beyond ends there, and a word across that point ends there. No
// offset answered is negative: where Qt's own search answers -1 (nothing
// before the start, nothing past the end, an offset out of range), the
// answer is an empty text at the offset asked, held within the text.
#pragma once

#include <QAccessibleWidget>

namespace quindle {

class TextView;

class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextViewAccessible(TextView* view);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                         int* startOffset, int* endOffset) const override;

private:
    TextView* view() const;
    int resolved(int offset) const;
};

// Makes QAccessible build a TextViewAccessible for every TextView; safe to
// call more than once.
void install_text_view_accessible();

} // namespace quindle
