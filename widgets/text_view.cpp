#include "text_view.h"

#include "text_view_accessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMimeData>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QThread>

#include <cmath>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace quindle {

namespace {

// As a text document lays out its text: a margin of 4 pixels all round and
// a tab stop every 80 pixels.
constexpr int margin = 4;
constexpr qreal tab_stop = 80;

// Past this, a screen reader is told that the text changed, not what to.
constexpr qsizetype accessible_update_limit = 1 << 20;

// Rows not on screen yet give way to the window: on one CPU, Encode would
// otherwise share it evenly with the wrap of the input. A lower share, not
// none: a thread that runs only on idle CPUs could wait for minutes on a
// busy machine. The threads this one starts take its share too.
void yield_to_the_window()
{
#ifdef Q_OS_LINUX
    // On Linux a thread has a nice value of its own.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
}

// Wrapping 100 Mi characters takes some 0.4 s, and 1 Mi of a script that
// changes shape some 0.1 s: a text costing more than this is wrapped in a
// thread of its own, the rows on screen first.
constexpr qsizetype wrap_in_background_from = 4 * 1024 * 1024;

} // namespace

TextView::TextView(QWidget* parent) : QAbstractScrollArea(parent)
{
    install_text_view_accessible();
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    // The bar counts rows, not pixels, so one step is one row. Hidden or not, it holds the scroll
    // position.
    verticalScrollBar()->setSingleStep(1);
    // Sets row_height_ and the first rows, which painting and hit testing divide by and look up.
    rewrap();
}

TextView::~TextView()
{
    // A QThread must not be destroyed while it runs, so a re-wrap under way is waited for.
    drop_rewrap();
}

void TextView::set_text(const QString& text)
{
    const QString old = QAccessible::isActive() && text_.size() + text.size() < accessible_update_limit
        ? text_ : QString();
    const bool had_selection = has_selection();
    withdraw_primary_selection();
    // A re-wrap under way holds the old text: it goes with the old text.
    drop_rewrap();
    text_ = text;
    // A scan of a long text would cost as much as the rows on screen.
    wrap_cost_ = text_.size() < wrap_in_background_from ? wrap_cost(text_) : text_.size();
    anchor_ = position_ = 0;
    goal_x_ = -1;
    rows_.clear();
    wraps_ = 0;
    verticalScrollBar()->setValue(0);
    rewrap();
    if (QAccessible::isActive()) {
        if (text_.size() + old.size() < accessible_update_limit) {
            QAccessibleTextUpdateEvent update(this, 0, old, text_);
            QAccessible::updateAccessibility(&update);
        } else {
            QAccessibleEvent update(this, QAccessible::VisibleDataChanged);
            QAccessible::updateAccessibility(&update);
        }
    }
    if (had_selection)
        Q_EMIT selection_changed();
}

QString TextView::selected_text() const
{
    return text_.mid(selection_start(), selection_end() - selection_start());
}

// Both ends are clamped to the text, so a caller may pass positions beyond it, and the anchor may
// lie after the position. The primary selection is not offered here: callers acting for the user
// do that themselves. Clearing goal_x_ makes the next move up or down take its column from the new
// position.
void TextView::set_selection(qsizetype anchor, qsizetype position)
{
    const qsizetype old_anchor = anchor_;
    const qsizetype old_position = position_;
    anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
    position_ = std::clamp<qsizetype>(position, 0, text_.size());
    goal_x_ = -1;
    ensure_visible(position_);
    restart_blink();
    notify_selection(old_anchor, old_position);
}

void TextView::select_all()
{
    set_selection(0, text_.size());
    set_primary_selection();
}

void TextView::copy() const
{
    // With nothing selected the clipboard keeps what it has.
    if (has_selection())
        QGuiApplication::clipboard()->setText(selected_text());
}

qsizetype TextView::first_visible_row() const
{
    return verticalScrollBar()->value();
}

QString TextView::row_text(qsizetype row) const
{
    const qsizetype start = row_start(row);
    return text_.mid(start, row_end(row) - start);
}

// Spans from the cursor's x at the position to its x one cluster on. In right-to-left text the
// second lies to the left, hence the minimum and the absolute difference: x 30 and next_x 22 give
// a left edge of 4 + 22 = 26 and a width of 8. At the end of a row both are equal and the width
// becomes 1. A row above the view gets a negative y.
QRect TextView::character_rect(qsizetype position) const
{
    const qsizetype row = rows_.row_of(position);
    const qsizetype start = row_start(row);
    // The line is a handle into the cached layout. The second layout_of below asks for the same
    // row and finds it cached, so it cannot empty the cache under this handle.
    const QTextLine line = layout_of(row).lineAt(0);
    const qreal x = line.cursorToX(int(position - start));
    qreal next_x = x;
    if (position < row_end(row))
        next_x = line.cursorToX(layout_of(row).nextCursorPosition(int(position - start)));
    const qreal y = margin + qreal(row - first_visible_row()) * row_height();
    return QRectF(margin + std::min(x, next_x), y, std::max<qreal>(1, std::abs(next_x - x)), row_height())
        .toAlignedRect();
}

qsizetype TextView::position_at(QPoint point) const
{
    // Rounded down, not toward zero, so that a point above the first row gives the row before it:
    // with rows 17 high, y = -10 gives -14 / 17, which floors to -1. A drag past the top depends
    // on this.
    const qreal offset = std::floor((point.y() - margin) / row_height());
    // Points above the first row or below the last fall on those rows.
    const qsizetype row = std::clamp<qsizetype>(first_visible_row() + qsizetype(offset), 0, row_count() - 1);
    const QTextLine line = layout_of(row).lineAt(0);
    return row_start(row) + line.xToCursor(point.x() - margin);
}

void TextView::ensure_visible(qsizetype position)
{
    // Scrolls no further than needed: a row above the view becomes the first one, a row below it
    // the last. With 20 visible rows, row 25 sets the bar to 25 - 20 + 1 = 6, which shows rows 6
    // to 25.
    const qsizetype row = rows_.row_of(position);
    const qsizetype first = first_visible_row();
    if (row < first)
        verticalScrollBar()->setValue(int(row));
    else if (row >= first + visible_rows())
        verticalScrollBar()->setValue(int(row - visible_rows() + 1));
}

bool TextView::event(QEvent* event)
{
    // Accepting the override makes Qt send these keys to the view as ordinary key presses, instead
    // of triggering a shortcut of the window that uses the same keys.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key == QKeySequence::Copy || key == QKeySequence::SelectAll) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TextView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    QTextCharFormat selected;
    selected.setBackground(palette().brush(QPalette::Highlight));
    selected.setForeground(palette().brush(QPalette::HighlightedText));
    const qsizetype from = selection_start();
    const qsizetype to = selection_end();
    // -1 matches no row, so no caret is drawn without the focus or in the dark half of a blink.
    const qsizetype caret_row = hasFocus() && caret_on_ ? rows_.row_of(position_) : -1;
    const qreal height = row_height();
    qreal y = margin;
    // The test is on the top of the row, so a row only partly in view at the bottom is painted
    // too.
    for (qsizetype row = first_visible_row(); row < row_count() && y < viewport()->height(); ++row) {
        QTextLayout& layout = layout_of(row);
        const qsizetype start = row_start(row);
        const qsizetype end = row_end(row);
        QList<QTextLayout::FormatRange> selections;
        if (from < end && to > start) {
            // The selection is cut to the row and made relative to its start: for a row of 100 to
            // 140 and a selection of 120 to 200, the range starts at 20 and is 20 long.
            const qsizetype a = std::max(from, start);
            selections.append({int(a - start), int(std::min(to, end) - a), selected});
        }
        layout.draw(&painter, QPointF(margin, y), selections);
        if (row == caret_row)
            layout.drawCursor(&painter, QPointF(margin, y), int(position_ - start), 1);
        y += height;
    }
}

void TextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A text costly to wrap waits until the window has its new size, its
    // old rows shown meanwhile, so that dragging the window's edge wraps it
    // once, not at every step.
    constexpr int settle_ms = 150;
    if (wrap_width() == wrapped_at_) {
        rewrap_later_.stop();
        update_scroll_range();
    } else if (wrap_cost_ < wrap_in_background_from) {
        rewrap();
    } else {
        rewrap_later_.start(settle_ms, this);
        update_scroll_range();
    }
}

void TextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        rewrap();
    else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        viewport()->update();
}

void TextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        // Left to the parent widget, as are keys the view has no use for.
        event->ignore();
        return;
    }
    dragging_ = true;
    goal_x_ = -1;
    move_cursor(position_at(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    // Any scrolling below comes before position_at, which counts from the first visible row and so
    // must see the new one. Each move event past an edge scrolls by one row.
    const QPoint point = event->position().toPoint();
    // Dragging past the top or the bottom scrolls on.
    if (point.y() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (point.y() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    move_cursor(position_at(point), true);
}

void TextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        // Offered once, when the drag ends, not at every move.
        set_primary_selection();
    }
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype at = position_at(event->position().toPoint());
    const qsizetype row = rows_.row_of(at);
    const qsizetype start = row_start(row);
    // The finder sees the text of this row alone, so its positions are relative to the row's
    // start.
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, row_text(row));
    words.setPosition(at - start);
    // A click exactly at the start of a word keeps that position; otherwise the search goes back.
    // In "one two", position 5 goes back to 4 and on to 7, while position 4 is itself the start
    // and gives the same word.
    qsizetype word_start = words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
        ? words.position() : words.toPreviousBoundary();
    // toPreviousBoundary may have moved the finder, so the search forward starts from the click
    // again.
    words.setPosition(at - start);
    qsizetype word_end = words.toNextBoundary();
    // The finder answers -1 when there is no boundary further on; the edge of the row takes its
    // place. A click at the end of the last word thus still selects that word.
    if (word_start < 0)
        word_start = 0;
    if (word_end < 0)
        word_end = row_end(row) - start;
    set_selection(start + word_start, start + word_end);
    set_primary_selection();
}

void TextView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        select_all();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else if (!handle_move_key(event)) {
        event->ignore();
    }
}

void TextView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("text_view_menu"));
    QAction* copy_action = menu.addAction(tr("&Copy"), this, &TextView::copy);
    // The shortcut shows the key beside the entry; with the focus in the view, keyPressEvent does
    // the work.
    copy_action->setShortcut(QKeySequence::Copy);
    copy_action->setEnabled(has_selection());
    menu.addSeparator();
    QAction* select_all = menu.addAction(tr("Select All"), this, &TextView::select_all);
    select_all->setShortcut(QKeySequence::SelectAll);
    select_all->setEnabled(!text_.isEmpty());
    // What the program gives the view to offer (Find the key, where the
    // view shows the input) follows the view's own entries.
    if (!actions().isEmpty()) {
        menu.addSeparator();
        menu.addActions(actions());
    }
    menu.exec(event->globalPos());
}

void TextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    restart_blink();
}

void TextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    caret_on_ = false;
    viewport()->update();
}

void TextView::timerEvent(QTimerEvent* event)
{
    // Two timers arrive here and are told apart by their ids. A basic timer repeats, so the one
    // for re-wrapping is stopped to fire just once.
    if (event->timerId() == rewrap_later_.timerId()) {
        rewrap_later_.stop();
        rewrap_in_background();
        return;
    }
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caret_on_ = !caret_on_;
    // Only the surroundings of the caret are repainted. The extra 2 pixels on each side are needed
    // because the caret stands on an edge of the character's rectangle, the right one in
    // right-to-left text.
    viewport()->update(character_rect(position_).adjusted(-2, 0, 2, 0));
}

void TextView::scrollContentsBy(int, int)
{
    // The offsets passed in are rows, not pixels, so the view is painted anew rather than shifted
    // by them.
    viewport()->update();
}

qreal TextView::wrap_width() const
{
    // At least 1, for a viewport narrower than its two margins.
    return std::max(1, viewport()->width() - 2 * margin);
}

qreal TextView::row_height() const
{
    return row_height_;
}

int TextView::visible_rows() const
{
    // Rounded down to whole rows: a viewport 100 high with rows of 17 has 92 / 17, so 5. The
    // minimum of 1 keeps paging and ensure_visible moving in a very low window.
    return std::max(1, int((viewport()->height() - 2 * margin) / row_height()));
}

void TextView::measure_row_height()
{
    // Rows as high as a laid-out line of the font, as a text document spaces them.
    QTextLayout sample(QStringLiteral("x"), font());
    sample.beginLayout();
    QTextLine sample_line = sample.createLine();
    sample_line.setLineWidth(1000);
    sample.endLayout();
    row_height_ = std::max<qreal>(1, sample_line.height());
}

// Enough of the text to fill the area a few times over, for all but rows
// of thousands of characters.
qsizetype TextView::first_rows_units() const
{
    return std::max<qsizetype>(64 * 1024, qsizetype(visible_rows()) * 1024);
}

void TextView::rewrap()
{
    measure_row_height();
    const qsizetype top = row_start(std::min(first_visible_row(), row_count() - 1));
    layouts_.clear();
    rewrap_later_.stop();
    drop_rewrap();
    wrapped_at_ = wrap_width();
    const std::shared_ptr<const LatinAdvances> advances = advances_.for_text(text_, font());
    if (wrap_cost_ < wrap_in_background_from) {
        rows_.build(text_, font(), advances.get(), wrapped_at_, tab_stop);
        ++wraps_;
    } else {
        // The rows on screen at once; the window answers while a thread
        // wraps the whole text, which then takes their place.
        rows_.build_first(text_, font(), advances.get(), wrapped_at_, tab_stop, first_rows_units());
        rewrap_in_background();
    }
    update_scroll_range();
    verticalScrollBar()->setValue(int(rows_.row_of(top)));
    viewport()->update();
}

// A text costly to wrap re-wraps at a new width in a thread of its own:
// the window answers meanwhile, the old rows shown (a line of 10 Mi
// characters of Arabic takes some 2 s). One re-wrap at a time; a width
// changed meanwhile is wrapped to once it is done.
void TextView::rewrap_in_background()
{
    if (rewrap_thread_)
        return;
    rewrapping_at_ = wrap_width();
    rewrapped_ = std::make_shared<TextRows>();
    rewrap_failure_ = std::make_shared<std::exception_ptr>();
    rewrap_stop_ = std::make_shared<std::atomic<bool>>(false);
    // The thread holds its own share of the text, of the rows and of the font.
    rewrap_thread_.reset(QThread::create([text = text_, font = font_of_its_own(font()), width = rewrapping_at_,
                                          advances = advances_.for_text(text_, font()), rows = rewrapped_,
                                          failure = rewrap_failure_, stop = rewrap_stop_] {
        try {
            yield_to_the_window();
            rows->build(text, font, advances.get(), width, tab_stop, 8, stop.get());
        } catch (...) {
            *failure = std::current_exception();
        }
    }));
    connect(rewrap_thread_.get(), &QThread::finished, this, &TextView::adopt_rewrap);
    rewrap_thread_->start();
}

void TextView::adopt_rewrap()
{
    // A re-wrap dropped since, or not done yet (this was an earlier one).
    if (!rewrap_thread_ || !rewrap_thread_->isFinished())
        return;
    rewrap_thread_->wait();
    rewrap_thread_.reset();
    const std::shared_ptr<TextRows> rows = std::move(rewrapped_);
    const std::shared_ptr<std::exception_ptr> failure = std::move(rewrap_failure_);
    rewrap_stop_.reset();
    if (*failure)
        std::rethrow_exception(*failure);
    if (rewrapping_at_ != wrap_width()) {
        if (wrap_width() != wrapped_at_)
            rewrap_in_background();
        return;
    }
    const qsizetype top = row_start(std::min(first_visible_row(), row_count() - 1));
    layouts_.clear();
    wrapped_at_ = rewrapping_at_;
    rows_ = std::move(*rows);
    ++wraps_;
    update_scroll_range();
    verticalScrollBar()->setValue(int(rows_.row_of(top)));
    viewport()->update();
}

void TextView::drop_rewrap()
{
    if (!rewrap_thread_)
        return;
    rewrap_stop_->store(true);
    rewrap_thread_->wait();
    rewrap_thread_.reset();
    rewrapped_.reset();
    rewrap_failure_.reset();
    rewrap_stop_.reset();
}

void TextView::update_scroll_range()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(visible_rows());
    // The highest value puts the last row at the bottom of the view: 100 rows with 20 visible give
    // 0 to 80. A text that fits whole gives 0 to 0.
    bar->setRange(0, int(std::max<qsizetype>(0, row_count() - visible_rows())));
}

// The reference, and any line taken from it, holds only until a call for another row, which may
// empty the cache. Do not keep one across such a call.
QTextLayout& TextView::layout_of(qsizetype row) const
{
    auto found = layouts_.find(row);
    if (found != layouts_.end())
        return *found->second;
    // The cache is emptied whole once it outgrows a few screens: with 20 visible rows, when it
    // holds more than 144 layouts.
    if (layouts_.size() > size_t(4 * visible_rows() + 64))
        layouts_.clear();
    auto layout = std::make_unique<QTextLayout>(row_text(row), font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tab_stop);
    option.setTextDirection(rows_.right_to_left(row) ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(wrap_width());
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return *layouts_.emplace(row, std::move(layout)).first->second;
}

qsizetype TextView::next_position(qsizetype position) const
{
    const qsizetype row = rows_.row_of(position);
    const qsizetype start = row_start(row);
    if (position < row_end(row))
        return start + layout_of(row).nextCursorPosition(int(position - start));
    // Reached at the end of a paragraph, since the end of a wrapped row counts as the next row.
    // Going to the next row's start steps over the whole break, CR LF included; at the end of the
    // text the position stays.
    return row + 1 < row_count() ? row_start(row + 1) : position;
}

qsizetype TextView::previous_position(qsizetype position) const
{
    qsizetype row = rows_.row_of(position);
    if (position > row_start(row))
        return row_start(row) + layout_of(row).previousCursorPosition(int(position - row_start(row)));
    if (row == 0)
        return position;
    --row;
    const qsizetype end = row_end(row);
    // A gap between the previous row's end and this start is a paragraph break, stepped over in
    // one: in "ab", CR LF, "cd", position 4 goes to 2.
    if (end < position)
        return end;
    // The end of a wrapped row is the start of the next: step over its last cluster.
    return row_start(row) + layout_of(row).previousCursorPosition(int(end - row_start(row)));
}

// Moves by words within the row's layout. At the row's edge it takes a single step instead, which
// leads onto the neighbouring row, so repeated presses go on through the text.
qsizetype TextView::word_edge(qsizetype position, bool forward) const
{
    const qsizetype row = rows_.row_of(position);
    const qsizetype start = row_start(row);
    const qsizetype end = row_end(row);
    const int at = int(position - start);
    if (forward) {
        if (position >= end)
            return next_position(position);
        return start + layout_of(row).nextCursorPosition(at, QTextLayout::SkipWords);
    }
    if (position <= start)
        return previous_position(position);
    return start + layout_of(row).previousCursorPosition(at, QTextLayout::SkipWords);
}

qsizetype TextView::vertical_move(qsizetype position, qsizetype rows)
{
    const qsizetype row = rows_.row_of(position);
    const qsizetype target = std::clamp<qsizetype>(row + rows, 0, row_count() - 1);
    // Already on the first or last row: a move up goes to the start of the text and one down to
    // its end.
    if (target == row)
        return rows < 0 ? 0 : (rows > 0 ? text_.size() : position);
    // The column is taken once and kept for the moves up or down that follow, so that going from x
    // = 200 through a short row to a long one comes back to 200. A negative value means none is
    // kept.
    if (goal_x_ < 0)
        goal_x_ = layout_of(row).lineAt(0).cursorToX(int(position - row_start(row)));
    QTextLayout& layout = layout_of(target);
    const qsizetype start = row_start(target);
    qsizetype landed = start + layout.lineAt(0).xToCursor(goal_x_);
    // Stay on a wrapped row rather than land on the start of the next.
    if (landed == row_end(target) && target + 1 < row_count() && landed == row_start(target + 1)
        && landed > start)
        landed = start + layout.previousCursorPosition(int(landed - start));
    return landed;
}

// Without keep_anchor the selection collapses to the new position; with it, the selection
// stretches from the old anchor. goal_x_ is left alone, so callers that move sideways must clear
// it.
void TextView::move_cursor(qsizetype position, bool keep_anchor)
{
    const qsizetype old_anchor = anchor_;
    const qsizetype old_position = position_;
    position_ = std::clamp<qsizetype>(position, 0, text_.size());
    if (!keep_anchor)
        anchor_ = position_;
    ensure_visible(position_);
    restart_blink();
    notify_selection(old_anchor, old_position);
}

bool TextView::handle_move_key(QKeyEvent* event)
{
    enum class Move { Next, Previous, NextWord, PreviousWord, Up, Down, RowStart, RowEnd,
                      Start, End, PageUp, PageDown };
    struct Binding {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        Move what;
    };
    static constexpr Binding bindings[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::Next},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Move::Previous},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Move::NextWord},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, Move::PreviousWord},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Move::Up},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::Down},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, Move::RowStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::RowEnd},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Move::Start},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, Move::End},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, Move::PageUp},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, Move::PageDown},
    };
    for (const Binding& binding : bindings) {
        // The selecting form of a key moves the cursor the same way and differs only in keeping
        // the anchor.
        const bool select = event->matches(binding.select);
        if (!select && !event->matches(binding.move))
            continue;
        const qsizetype row = rows_.row_of(position_);
        // The arrow keys move along the reading direction.
        const bool mirrored = rows_.right_to_left(row);
        const bool vertical = binding.what == Move::Up || binding.what == Move::Down
            || binding.what == Move::PageUp || binding.what == Move::PageDown;
        // A sideways move or a jump ends the run of vertical moves and forgets their column.
        if (!vertical)
            goal_x_ = -1;
        qsizetype to = position_;
        switch (binding.what) {
        case Move::Next: to = mirrored ? previous_position(position_) : next_position(position_); break;
        case Move::Previous: to = mirrored ? next_position(position_) : previous_position(position_); break;
        case Move::NextWord: to = word_edge(position_, !mirrored); break;
        case Move::PreviousWord: to = word_edge(position_, mirrored); break;
        case Move::Up: to = vertical_move(position_, -1); break;
        case Move::Down: to = vertical_move(position_, 1); break;
        case Move::RowStart: to = row_start(row); break;
        case Move::RowEnd: to = row_end(row); break;
        case Move::Start: to = 0; break;
        case Move::End: to = text_.size(); break;
        case Move::PageUp:
        case Move::PageDown: {
            const int page = visible_rows() * (binding.what == Move::PageUp ? -1 : 1);
            // The bar and the cursor move by the same number of rows, so the cursor keeps its
            // height in the view: with 20 visible rows, the bar goes from 0 to 20 and the cursor
            // from row 5 to 25. Near the ends both are clamped, and ensure_visible in move_cursor
            // settles the rest.
            verticalScrollBar()->setValue(verticalScrollBar()->value() + page);
            to = vertical_move(position_, page);
            break;
        }
        }
        const qreal goal = goal_x_;
        move_cursor(to, select);
        goal_x_ = goal;
        if (select)
            set_primary_selection();
        return true;
    }
    return false;
}

namespace {

// The primary selection as the view offers it: the text is cut out of the
// view's string only when another program asks for it. Copying a selection
// of 50 Mi characters at every Shift+arrow made each such key press slow.
class OfferedSelection : public QMimeData {
public:
    // The offer is a snapshot: a QString shares its data until one side changes, so the offsets
    // stay right for text_ even after the view takes another text.
    OfferedSelection(const TextView* view, QString text, qsizetype start, qsizetype length)
        : view_(view), text_(std::move(text)), start_(start), length_(length)
    {
    }

    bool offered_by(const TextView* view) const { return view_ == view; }

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& type) const override { return type == u"text/plain"; }

protected:
    // Called when the data is asked for, which is when the selected part is first copied. A
    // request for bytes gets UTF-8.
    QVariant retrieveData(const QString& type, QMetaType as) const override
    {
        if (type != u"text/plain")
            return {};
        const QString text = text_.mid(start_, length_);
        if (as.id() == QMetaType::QByteArray)
            return text.toUtf8();
        return text;
    }

private:
    // Only compared with other pointers, never followed, so it need not point to a living view.
    const TextView* view_;
    QString text_; // the view's own string, shared, not copied
    qsizetype start_;
    qsizetype length_;
};

const OfferedSelection* offered_selection()
{
    // Null when the selection belongs to another program or holds another kind of data.
    return dynamic_cast<const OfferedSelection*>(
        QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
}

} // namespace

void TextView::set_primary_selection() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // An empty selection leaves the earlier offer in place. The clipboard takes ownership of the
    // new object.
    if (has_selection() && clipboard->supportsSelection()) {
        clipboard->setMimeData(new OfferedSelection(this, text_, selection_start(),
                                                    selection_end() - selection_start()),
                               QClipboard::Selection);
    }
}

void TextView::withdraw_primary_selection() const
{
    // The selection is gone with the text; the offer must not keep the
    // old text alive either.
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    const OfferedSelection* offered = offered_selection();
    // Clears the view's own offer only, not a selection made since in another widget or program.
    if (offered && offered->offered_by(this))
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
}

void TextView::restart_blink()
{
    // The caret shows at once after a move instead of waiting for the next blink. The flash time
    // covers a whole cycle, so 1000 ms means 500 on and 500 off; at 0 or less the caret stays on.
    // The repaint at the end also shows the new selection, which set_selection and move_cursor
    // rely on.
    caret_on_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
    viewport()->update();
}

// Called after anchor_ and position_ have their new values, with the old ones passed in. The
// selection counts as changed only if an end moved and there was or is something selected: a bare
// cursor going from 5 to 6 reports a cursor move alone, while 3 to 8 collapsing to 8 also emits
// selection_changed.
void TextView::notify_selection(qsizetype old_anchor, qsizetype old_position)
{
    const bool selection_moved = (old_anchor != anchor_ || old_position != position_)
        && (old_anchor != old_position || anchor_ != position_);
    if (QAccessible::isActive()) {
        if (old_position != position_) {
            QAccessibleTextCursorEvent moved(this, int(position_));
            QAccessible::updateAccessibility(&moved);
        }
        if (selection_moved) {
            QAccessibleTextSelectionEvent selection(this, int(selection_start()), int(selection_end()));
            QAccessible::updateAccessibility(&selection);
        }
    }
    if (selection_moved)
        Q_EMIT selection_changed();
}

} // namespace quindle
