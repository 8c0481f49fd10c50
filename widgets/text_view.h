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

#include <atomic>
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

    void set_text(const QString& text);
    const QString& text() const { return text_; }

    // The selection runs from the anchor to the cursor; either may be first.
    qsizetype cursor_position() const { return position_; }
    qsizetype selection_start() const { return std::min(anchor_, position_); }
    qsizetype selection_end() const { return std::max(anchor_, position_); }
    bool has_selection() const { return anchor_ != position_; }
    QString selected_text() const;
    void set_selection(qsizetype anchor, qsizetype position);
    void select_all();
    void copy() const;

    qsizetype row_count() const { return rows_.count(); }
    qsizetype row_start(qsizetype row) const { return rows_.start(row); }
    qsizetype first_visible_row() const;
    // How many times the text now held has been wrapped into rows: once
    // when it is set, again at each new width. For tests and benchmarks.
    int wraps() const { return wraps_; }
    // The text of one row as wrapped, without its paragraph break.
    QString row_text(qsizetype row) const;
    // Where the character at `position` is drawn, in viewport coordinates.
    QRect character_rect(qsizetype position) const;
    // The cursor position nearest a point of the viewport.
    qsizetype position_at(QPoint point) const;
    void ensure_visible(qsizetype position);

Q_SIGNALS:
    void selection_changed();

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
    qreal wrap_width() const;
    qreal row_height() const;
    int visible_rows() const;
    void measure_row_height();
    qsizetype first_rows_units() const;
    void rewrap();
    void rewrap_in_background();
    void adopt_rewrap();
    void drop_rewrap();
    void update_scroll_range();
    QTextLayout& layout_of(qsizetype row) const;
    qsizetype row_end(qsizetype row) const { return rows_.end(text_, row); }
    qsizetype next_position(qsizetype position) const;
    qsizetype previous_position(qsizetype position) const;
    qsizetype word_edge(qsizetype position, bool forward) const;
    qsizetype vertical_move(qsizetype position, qsizetype rows);
    void move_cursor(qsizetype position, bool keep_anchor);
    bool handle_move_key(QKeyEvent* event);
    void set_primary_selection() const;
    void withdraw_primary_selection() const;
    void restart_blink();
    void notify_selection(qsizetype old_anchor, qsizetype old_position);

    QString text_;
    // Of text_, in plain units (wrap_cost); only its length, where that
    // alone makes it costly.
    qsizetype wrap_cost_ = 0;
    TextRows rows_;
    FontAdvances advances_; // of the font, for wrapping
    qreal wrapped_at_ = -1;
    int wraps_ = 0;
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
    std::shared_ptr<std::atomic<bool>> rewrap_stop_; // set when its rows would be of no use
    qreal rewrapping_at_ = -1;
    // Layouts of the rows painted lately, dropped when the text, the width
    // or the font changes, or when too many pile up.
    mutable std::map<qsizetype, std::unique_ptr<QTextLayout>> layouts_;
};

} // namespace quindle
