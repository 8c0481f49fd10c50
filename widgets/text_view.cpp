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

namespace quindle {

namespace {

// As a text document lays out its text: a margin of 4 pixels all round and
// a tab stop every 80 pixels.
constexpr int margin = 4;
constexpr qreal tab_stop = 80;

// Past this, a screen reader is told that the text changed, not what to.
constexpr qsizetype accessible_update_limit = 1 << 20;

} // namespace

TextView::TextView(QWidget* parent) : QAbstractScrollArea(parent)
{
    install_text_view_accessible();
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    rewrap();
}

TextView::~TextView()
{
    dropRewrap();
}

void TextView::setText(const QString& text)
{
    const QString old = QAccessible::isActive() && text_.size() + text.size() < accessible_update_limit
        ? text_ : QString();
    const bool had_selection = hasSelection();
    withdrawPrimarySelection();
    // A re-wrap under way holds the old text: it goes with the old text.
    dropRewrap();
    text_ = text;
    wrap_cost_ = wrap_cost(text_);
    anchor_ = position_ = 0;
    goal_x_ = -1;
    rows_.clear();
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
        Q_EMIT selectionChanged();
}

QString TextView::selectedText() const
{
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void TextView::setSelection(qsizetype anchor, qsizetype position)
{
    const qsizetype old_anchor = anchor_;
    const qsizetype old_position = position_;
    anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
    position_ = std::clamp<qsizetype>(position, 0, text_.size());
    goal_x_ = -1;
    ensureVisible(position_);
    restartBlink();
    notifySelection(old_anchor, old_position);
}

void TextView::selectAll()
{
    setSelection(0, text_.size());
    setPrimarySelection();
}

void TextView::copy() const
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

qsizetype TextView::firstVisibleRow() const
{
    return verticalScrollBar()->value();
}

QString TextView::rowText(qsizetype row) const
{
    const qsizetype start = rowStart(row);
    return text_.mid(start, rowEnd(row) - start);
}

QRect TextView::characterRect(qsizetype position) const
{
    const qsizetype row = rows_.row_of(position);
    const qsizetype start = rowStart(row);
    const QTextLine line = layoutOf(row).lineAt(0);
    const qreal x = line.cursorToX(int(position - start));
    qreal next_x = x;
    if (position < rowEnd(row))
        next_x = line.cursorToX(layoutOf(row).nextCursorPosition(int(position - start)));
    const qreal y = margin + qreal(row - firstVisibleRow()) * rowHeight();
    return QRectF(margin + std::min(x, next_x), y, std::max<qreal>(1, std::abs(next_x - x)), rowHeight())
        .toAlignedRect();
}

qsizetype TextView::positionAt(QPoint point) const
{
    const qreal offset = std::floor((point.y() - margin) / rowHeight());
    const qsizetype row = std::clamp<qsizetype>(firstVisibleRow() + qsizetype(offset), 0, rowCount() - 1);
    const QTextLine line = layoutOf(row).lineAt(0);
    return rowStart(row) + line.xToCursor(point.x() - margin);
}

void TextView::ensureVisible(qsizetype position)
{
    const qsizetype row = rows_.row_of(position);
    const qsizetype first = firstVisibleRow();
    if (row < first)
        verticalScrollBar()->setValue(int(row));
    else if (row >= first + visibleRows())
        verticalScrollBar()->setValue(int(row - visibleRows() + 1));
}

bool TextView::event(QEvent* event)
{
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
    const qsizetype from = selectionStart();
    const qsizetype to = selectionEnd();
    const qsizetype caret_row = hasFocus() && caret_on_ ? rows_.row_of(position_) : -1;
    const qreal height = rowHeight();
    qreal y = margin;
    for (qsizetype row = firstVisibleRow(); row < rowCount() && y < viewport()->height(); ++row) {
        QTextLayout& layout = layoutOf(row);
        const qsizetype start = rowStart(row);
        const qsizetype end = rowEnd(row);
        QList<QTextLayout::FormatRange> selections;
        if (from < end && to > start) {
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
    // Re-wrapping 100 Mi characters takes some 0.4 s, and 1 Mi of a script
    // that changes shape some 0.1 s: a text costly to wrap waits until the
    // window has its new size, its old rows shown meanwhile, so that
    // dragging the window's edge wraps it once, not at every step.
    constexpr qsizetype rewrap_at_once_below = 4 * 1024 * 1024;
    constexpr int settle_ms = 150;
    if (wrapWidth() == wrapped_at_) {
        rewrap_later_.stop();
        updateScrollRange();
    } else if (wrap_cost_ < rewrap_at_once_below) {
        rewrap();
    } else {
        rewrap_later_.start(settle_ms, this);
        updateScrollRange();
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
        event->ignore();
        return;
    }
    dragging_ = true;
    goal_x_ = -1;
    moveCursor(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void TextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    // Dragging past the top or the bottom scrolls on.
    if (point.y() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (point.y() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    moveCursor(positionAt(point), true);
}

void TextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        setPrimarySelection();
    }
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype at = positionAt(event->position().toPoint());
    const qsizetype row = rows_.row_of(at);
    const qsizetype start = rowStart(row);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, rowText(row));
    words.setPosition(at - start);
    qsizetype word_start = words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
        ? words.position() : words.toPreviousBoundary();
    words.setPosition(at - start);
    qsizetype word_end = words.toNextBoundary();
    if (word_start < 0)
        word_start = 0;
    if (word_end < 0)
        word_end = rowEnd(row) - start;
    setSelection(start + word_start, start + word_end);
    setPrimarySelection();
}

void TextView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else if (!handleMoveKey(event)) {
        event->ignore();
    }
}

void TextView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("text_view_menu"));
    QAction* copy_action = menu.addAction(tr("&Copy"), this, &TextView::copy);
    copy_action->setShortcut(QKeySequence::Copy);
    copy_action->setEnabled(hasSelection());
    menu.addSeparator();
    QAction* select_all = menu.addAction(tr("Select All"), this, &TextView::selectAll);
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
    restartBlink();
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
    if (event->timerId() == rewrap_later_.timerId()) {
        rewrap_later_.stop();
        rewrapInBackground();
        return;
    }
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caret_on_ = !caret_on_;
    viewport()->update(characterRect(position_).adjusted(-2, 0, 2, 0));
}

void TextView::scrollContentsBy(int, int)
{
    viewport()->update();
}

qreal TextView::wrapWidth() const
{
    return std::max(1, viewport()->width() - 2 * margin);
}

qreal TextView::rowHeight() const
{
    return row_height_;
}

int TextView::visibleRows() const
{
    return std::max(1, int((viewport()->height() - 2 * margin) / rowHeight()));
}

void TextView::rewrap()
{
    // Rows as high as a laid-out line of the font, as a text document spaces them.
    QTextLayout sample(QStringLiteral("x"), font());
    sample.beginLayout();
    QTextLine sample_line = sample.createLine();
    sample_line.setLineWidth(1000);
    sample.endLayout();
    row_height_ = std::max<qreal>(1, sample_line.height());

    const qsizetype top = rowStart(std::min(firstVisibleRow(), rowCount() - 1));
    layouts_.clear();
    rewrap_later_.stop();
    dropRewrap();
    wrapped_at_ = wrapWidth();
    rows_.build(text_, font(), wrapped_at_, tab_stop);
    updateScrollRange();
    verticalScrollBar()->setValue(int(rows_.row_of(top)));
    viewport()->update();
}

// A text costly to wrap re-wraps at a new width in a thread of its own:
// the window answers meanwhile, the old rows shown (a line of 10 Mi
// characters of Arabic takes some 2 s). One re-wrap at a time; a width
// changed meanwhile is wrapped to once it is done.
void TextView::rewrapInBackground()
{
    if (rewrap_thread_)
        return;
    rewrapping_at_ = wrapWidth();
    rewrapped_ = std::make_shared<TextRows>();
    rewrap_failure_ = std::make_shared<std::exception_ptr>();
    // The thread holds its own share of the text, of the rows and of the font.
    rewrap_thread_.reset(QThread::create([text = text_, font = font_of_its_own(font()), width = rewrapping_at_,
                                          rows = rewrapped_, failure = rewrap_failure_] {
        try {
            rows->build(text, font, width, tab_stop);
        } catch (...) {
            *failure = std::current_exception();
        }
    }));
    connect(rewrap_thread_.get(), &QThread::finished, this, &TextView::adoptRewrap);
    rewrap_thread_->start();
}

void TextView::adoptRewrap()
{
    // A re-wrap dropped since, or not done yet (this was an earlier one).
    if (!rewrap_thread_ || !rewrap_thread_->isFinished())
        return;
    rewrap_thread_->wait();
    rewrap_thread_.reset();
    const std::shared_ptr<TextRows> rows = std::move(rewrapped_);
    const std::shared_ptr<std::exception_ptr> failure = std::move(rewrap_failure_);
    if (*failure)
        std::rethrow_exception(*failure);
    if (rewrapping_at_ != wrapWidth()) {
        if (wrapWidth() != wrapped_at_)
            rewrapInBackground();
        return;
    }
    const qsizetype top = rowStart(std::min(firstVisibleRow(), rowCount() - 1));
    layouts_.clear();
    wrapped_at_ = rewrapping_at_;
    rows_ = std::move(*rows);
    updateScrollRange();
    verticalScrollBar()->setValue(int(rows_.row_of(top)));
    viewport()->update();
}

void TextView::dropRewrap()
{
    if (!rewrap_thread_)
        return;
    rewrap_thread_->wait();
    rewrap_thread_.reset();
    rewrapped_.reset();
    rewrap_failure_.reset();
}

void TextView::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(visibleRows());
    bar->setRange(0, int(std::max<qsizetype>(0, rowCount() - visibleRows())));
}

QTextLayout& TextView::layoutOf(qsizetype row) const
{
    auto found = layouts_.find(row);
    if (found != layouts_.end())
        return *found->second;
    if (layouts_.size() > size_t(4 * visibleRows() + 64))
        layouts_.clear();
    auto layout = std::make_unique<QTextLayout>(rowText(row), font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(tab_stop);
    option.setTextDirection(rows_.right_to_left(row) ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(wrapWidth());
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return *layouts_.emplace(row, std::move(layout)).first->second;
}

qsizetype TextView::nextPosition(qsizetype position) const
{
    const qsizetype row = rows_.row_of(position);
    const qsizetype start = rowStart(row);
    if (position < rowEnd(row))
        return start + layoutOf(row).nextCursorPosition(int(position - start));
    return row + 1 < rowCount() ? rowStart(row + 1) : position;
}

qsizetype TextView::previousPosition(qsizetype position) const
{
    qsizetype row = rows_.row_of(position);
    if (position > rowStart(row))
        return rowStart(row) + layoutOf(row).previousCursorPosition(int(position - rowStart(row)));
    if (row == 0)
        return position;
    --row;
    const qsizetype end = rowEnd(row);
    if (end < position)
        return end;
    // The end of a wrapped row is the start of the next: step over its last cluster.
    return rowStart(row) + layoutOf(row).previousCursorPosition(int(end - rowStart(row)));
}

qsizetype TextView::wordEdge(qsizetype position, bool forward) const
{
    const qsizetype row = rows_.row_of(position);
    const qsizetype start = rowStart(row);
    const qsizetype end = rowEnd(row);
    const int at = int(position - start);
    if (forward) {
        if (position >= end)
            return nextPosition(position);
        return start + layoutOf(row).nextCursorPosition(at, QTextLayout::SkipWords);
    }
    if (position <= start)
        return previousPosition(position);
    return start + layoutOf(row).previousCursorPosition(at, QTextLayout::SkipWords);
}

qsizetype TextView::verticalMove(qsizetype position, qsizetype rows)
{
    const qsizetype row = rows_.row_of(position);
    const qsizetype target = std::clamp<qsizetype>(row + rows, 0, rowCount() - 1);
    if (target == row)
        return rows < 0 ? 0 : (rows > 0 ? text_.size() : position);
    if (goal_x_ < 0)
        goal_x_ = layoutOf(row).lineAt(0).cursorToX(int(position - rowStart(row)));
    QTextLayout& layout = layoutOf(target);
    const qsizetype start = rowStart(target);
    qsizetype landed = start + layout.lineAt(0).xToCursor(goal_x_);
    // Stay on a wrapped row rather than land on the start of the next.
    if (landed == rowEnd(target) && target + 1 < rowCount() && landed == rowStart(target + 1)
        && landed > start)
        landed = start + layout.previousCursorPosition(int(landed - start));
    return landed;
}

void TextView::moveCursor(qsizetype position, bool keep_anchor)
{
    const qsizetype old_anchor = anchor_;
    const qsizetype old_position = position_;
    position_ = std::clamp<qsizetype>(position, 0, text_.size());
    if (!keep_anchor)
        anchor_ = position_;
    ensureVisible(position_);
    restartBlink();
    notifySelection(old_anchor, old_position);
}

bool TextView::handleMoveKey(QKeyEvent* event)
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
        const bool select = event->matches(binding.select);
        if (!select && !event->matches(binding.move))
            continue;
        const qsizetype row = rows_.row_of(position_);
        // The arrow keys move along the reading direction.
        const bool mirrored = rows_.right_to_left(row);
        const bool vertical = binding.what == Move::Up || binding.what == Move::Down
            || binding.what == Move::PageUp || binding.what == Move::PageDown;
        if (!vertical)
            goal_x_ = -1;
        qsizetype to = position_;
        switch (binding.what) {
        case Move::Next: to = mirrored ? previousPosition(position_) : nextPosition(position_); break;
        case Move::Previous: to = mirrored ? nextPosition(position_) : previousPosition(position_); break;
        case Move::NextWord: to = wordEdge(position_, !mirrored); break;
        case Move::PreviousWord: to = wordEdge(position_, mirrored); break;
        case Move::Up: to = verticalMove(position_, -1); break;
        case Move::Down: to = verticalMove(position_, 1); break;
        case Move::RowStart: to = rowStart(row); break;
        case Move::RowEnd: to = rowEnd(row); break;
        case Move::Start: to = 0; break;
        case Move::End: to = text_.size(); break;
        case Move::PageUp:
        case Move::PageDown: {
            const int page = visibleRows() * (binding.what == Move::PageUp ? -1 : 1);
            verticalScrollBar()->setValue(verticalScrollBar()->value() + page);
            to = verticalMove(position_, page);
            break;
        }
        }
        const qreal goal = goal_x_;
        moveCursor(to, select);
        goal_x_ = goal;
        if (select)
            setPrimarySelection();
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
    OfferedSelection(const TextView* view, QString text, qsizetype start, qsizetype length)
        : view_(view), text_(std::move(text)), start_(start), length_(length)
    {
    }

    bool offered_by(const TextView* view) const { return view_ == view; }

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& type) const override { return type == u"text/plain"; }

protected:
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
    const TextView* view_;
    QString text_; // the view's own string, shared, not copied
    qsizetype start_;
    qsizetype length_;
};

const OfferedSelection* offered_selection()
{
    return dynamic_cast<const OfferedSelection*>(
        QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
}

} // namespace

void TextView::setPrimarySelection() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection()) {
        clipboard->setMimeData(new OfferedSelection(this, text_, selectionStart(),
                                                    selectionEnd() - selectionStart()),
                               QClipboard::Selection);
    }
}

void TextView::withdrawPrimarySelection() const
{
    // The selection is gone with the text; the offer must not keep the
    // old text alive either.
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    const OfferedSelection* offered = offered_selection();
    if (offered && offered->offered_by(this))
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
}

void TextView::restartBlink()
{
    caret_on_ = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
    viewport()->update();
}

void TextView::notifySelection(qsizetype old_anchor, qsizetype old_position)
{
    const bool selection_changed = (old_anchor != anchor_ || old_position != position_)
        && (old_anchor != old_position || anchor_ != position_);
    if (QAccessible::isActive()) {
        if (old_position != position_) {
            QAccessibleTextCursorEvent moved(this, int(position_));
            QAccessible::updateAccessibility(&moved);
        }
        if (selection_changed) {
            QAccessibleTextSelectionEvent selection(this, int(selectionStart()), int(selectionEnd()));
            QAccessible::updateAccessibility(&selection);
        }
    }
    if (selection_changed)
        Q_EMIT selectionChanged();
}

} // namespace quindle
