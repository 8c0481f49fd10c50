// A read-only text area over a string the program holds, for texts of any
// size: it wraps the text at any character to its width in one pass over
// the string, and lays out and paints only the rows on screen. The text can
// be selected by mouse and keyboard and copied; text() is exactly the string
// that was set.
#pragma once

#include "text_rows.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>

#include <exception>

#include <map>
#include <memory>

class QTextLayout;
class QThread;

namespace quindle {

class TextView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    void setText(const QString& text);
    const QString& text() const { return text_; }

    // The selection runs from the anchor to the cursor; either may be first.
    qsizetype cursorPosition() const { return position_; }
    qsizetype selectionStart() const { return std::min(anchor_, position_); }
    qsizetype selectionEnd() const { return std::max(anchor_, position_); }
    bool hasSelection() const { return anchor_ != position_; }
    QString selectedText() const;
    void setSelection(qsizetype anchor, qsizetype position);
    void selectAll();
    void copy() const;

    qsizetype rowCount() const { return rows_.count(); }
    qsizetype rowStart(qsizetype row) const { return rows_.start(row); }
    qsizetype firstVisibleRow() const;
    // The text of one row as wrapped, without its paragraph break.
    QString rowText(qsizetype row) const;
    // Where the character at `position` is drawn, in viewport coordinates.
    QRect characterRect(qsizetype position) const;
    // The cursor position nearest a point of the viewport.
    qsizetype positionAt(QPoint point) const;
    void ensureVisible(qsizetype position);

Q_SIGNALS:
    void selectionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    qreal wrapWidth() const;
    qreal rowHeight() const;
    int visibleRows() const;
    void rewrap();
    void rewrapInBackground();
    void adoptRewrap();
    void dropRewrap();
    void updateScrollRange();
    QTextLayout& layoutOf(qsizetype row) const;
    qsizetype rowEnd(qsizetype row) const { return rows_.end(text_, row); }
    qsizetype nextPosition(qsizetype position) const;
    qsizetype previousPosition(qsizetype position) const;
    qsizetype wordEdge(qsizetype position, bool forward) const;
    qsizetype verticalMove(qsizetype position, qsizetype rows);
    void moveCursor(qsizetype position, bool keep_anchor);
    bool handleMoveKey(QKeyEvent* event);
    void setPrimarySelection() const;
    void withdrawPrimarySelection() const;
    void restartBlink();
    void notifySelection(qsizetype old_anchor, qsizetype old_position);

    QString text_;
    qsizetype wrap_cost_ = 0; // of text_, in plain units (wrap_cost)
    TextRows rows_;
    qreal wrapped_at_ = -1;
    qreal row_height_ = 1;
    qsizetype anchor_ = 0;
    qsizetype position_ = 0;
    qreal goal_x_ = -1;
    bool dragging_ = false;
    bool caret_on_ = false;
    QBasicTimer blink_;
    QBasicTimer rewrap_later_; // a big text re-wraps once the resizing stops
    // ...in a thread of its own, the old rows shown until it is done.
    std::unique_ptr<QThread> rewrap_thread_;
    std::shared_ptr<TextRows> rewrapped_;
    std::shared_ptr<std::exception_ptr> rewrap_failure_;
    qreal rewrapping_at_ = -1;
    // Layouts of the rows painted lately, dropped when the text, the width
    // or the font changes, or when too many pile up.
    mutable std::map<qsizetype, std::unique_ptr<QTextLayout>> layouts_;
};

} // namespace quindle
