// What a screen reader reads of a TextView: a read-only multi-line text
// with its characters, caret and selection.
#pragma once

#include <QAccessibleWidget>

namespace quindle {

class TextView;

// Having two bases matters to interface_cast, which must hand out the address of the
// QAccessibleTextInterface part. No fields are added, so each answer about the text comes from the
// view as it is at the time of the call.
class TextViewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextViewAccessible(TextView* view);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    // At most one selection is reported, so 0 is the only index that has an effect here and in
    // setSelection; addSelection sets that same selection instead of adding a second.
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    // Takes a point in screen coordinates and gives -1 when it lies outside the viewport.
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
    // Turns -1 and -2 into real offsets for the before, at and after queries; other values pass
    // through unchanged.
    int resolved(int offset) const;
};

// Makes QAccessible build a TextViewAccessible for every TextView; safe to
// call more than once.
void install_text_view_accessible();

} // namespace quindle
