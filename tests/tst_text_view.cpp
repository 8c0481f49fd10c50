// The read-only text view: wrapping at any character without splitting what
// is read as one character, re-wrapping on resize, selection and copy by
// mouse and keyboard, and what a screen reader reads of it.
#include "fonts.h"
#include "whole_text_search.h"
#include "text_view.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGlyphRun>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QRawFont>
#include <QScrollBar>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

#include <climits>
#include <cstring>
#include <sys/mman.h>

using quindle::TextView;

namespace {

constexpr int margin = 4;
// A whole wrap in its thread, on a machine busy with other tests too.
constexpr int whole_wrap_ms = 60000;

// The view sized so that its rows are `wrap_width` pixels wide.
void set_wrap_width(TextView& view, int wrap_width)
{
    view.resize(wrap_width + 2 * margin + 2 * view.frameWidth(), 300);
}

// The width of a text laid out on one line, as the view paints it; spaces
// at its end hang past the edge.
qreal natural_width(QString text, const QFont& font)
{
    while (text.endsWith(u' '))
        text.chop(1);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.naturalTextWidth();
}

QPoint middle_of_row(const TextView& view, int row, int x)
{
    const QRect first = view.character_rect(0);
    return QPoint(x, first.top() + row * first.height() + first.height() / 2);
}

// A text of more than INT_MAX UTF-16 units that takes next to no memory:
// pages of U+0000 that the system gives only once they are written to.
class SparseText {
public:
    explicit SparseText(qsizetype units) : units_(units)
    {
        void* at = mmap(nullptr, bytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                        -1, 0);
        data_ = at == MAP_FAILED ? nullptr : static_cast<char16_t*>(at);
    }
    ~SparseText()
    {
        if (data_)
            munmap(data_, bytes());
    }
    SparseText(const SparseText&) = delete;
    SparseText& operator=(const SparseText&) = delete;

    bool mapped() const { return data_; }
    void write(qsizetype at, QStringView piece)
    {
        memcpy(data_ + at, piece.utf16(), size_t(piece.size()) * sizeof(char16_t));
    }
    QString text() const { return QString::fromRawData(reinterpret_cast<const QChar*>(data_), units_); }

private:
    size_t bytes() const { return size_t(units_) * sizeof(char16_t); }

    qsizetype units_;
    char16_t* data_ = nullptr;
};

} // namespace

class TestTextView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void wraps_at_any_character_but_inside_one_data();
    void wraps_at_any_character_but_inside_one();
    void a_row_exactly_as_wide_as_the_area_stays_one_row();
    void rows_of_what_takes_no_room_stay_short_data();
    void rows_of_what_takes_no_room_stay_short();
    void resizing_rewraps_and_keeps_the_top_row();
    void a_big_text_wraps_as_its_pieces_do();
    void a_big_text_rewraps_once_the_resizing_stops();
    void a_costly_text_rewraps_while_the_window_answers();
    void first_rows_are_the_texts_own_the_rest_stand_in_data();
    void first_rows_are_the_texts_own_the_rest_stand_in();
    void a_big_text_shows_at_once_and_gets_its_rows_in_time();
    void a_line_wrapped_in_parts_wraps_as_one_data();
    void a_line_wrapped_in_parts_wraps_as_one();
    void the_wrap_cost_counts_every_shaped_unit_wherever_it_lies();
    void the_wheel_and_the_keys_scroll();
    void selects_by_keyboard_data();
    void selects_by_keyboard();
    void selects_by_mouse();
    void copies_by_key_and_context_menu();
    void mouse_selection_becomes_the_primary_selection();
    void keeps_the_exact_text_and_stays_read_only();
    void screen_readers_read_text_caret_and_selection();
    void screen_readers_find_words_and_lines_as_qt_does_data();
    void screen_readers_find_words_and_lines_as_qt_does();
    void screen_readers_read_the_font_and_colours_drawn_data();
    void screen_readers_read_the_font_and_colours_drawn();
    void screen_readers_read_a_text_past_int_max_as_its_first_int_max_units();
    void screen_readers_find_words_and_lines_up_to_int_max_data();
    void screen_readers_find_words_and_lines_up_to_int_max();
    void cleanupTestCase();

private:
    TextView* view_past_int_max();

    std::unique_ptr<TextView> view;
    // Built once, for the tests that need it: setting it takes seconds.
    std::unique_ptr<SparseText> past_int_max_text;
    std::unique_ptr<TextView> past_int_max_view;
};

namespace {

// What is written near INT_MAX of the long text: the word "Zruog" starts two
// units before it.
const QString past_int_max_tail = u"\nAttack at dawn.\nThe end, Zruog Khoor.\nMore"_qs;
const qsizetype past_int_max_tail_at = INT_MAX - 2 - past_int_max_tail.indexOf(u"Zruog");

} // namespace

void TestTextView::init()
{
    view = std::make_unique<TextView>();
    view->setFont(quindle::arial_black(14));
    set_wrap_width(*view, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // Key events go to the view itself: no window manager is needed.
    QApplication::setActiveWindow(view.get());
    view->setFocus();
}

void TestTextView::cleanup()
{
    view.reset();
}

void TestTextView::cleanupTestCase()
{
    past_int_max_view.reset();
    past_int_max_text.reset();
}

TextView* TestTextView::view_past_int_max()
{
    if (!past_int_max_view) {
        past_int_max_text = std::make_unique<SparseText>(qsizetype(INT_MAX) + 4096);
        if (!past_int_max_text->mapped())
            return nullptr;
        past_int_max_text->write(past_int_max_tail_at, past_int_max_tail);
        past_int_max_view = std::make_unique<TextView>();
        past_int_max_view->resize(300, 200);
        past_int_max_view->set_text(past_int_max_text->text());
    }
    return past_int_max_view.get();
}

void TestTextView::wraps_at_any_character_but_inside_one_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wrap_width");
    const auto times = [](const QString& piece, int n) { return piece.repeated(n); };
    QTest::newRow("Latin") << times(u"The quick brown fox. "_qs, 12) << 150;
    QTest::newRow("combining marks") << times(u"e\u0301a\u0308\u0323o\u0302 "_qs, 40) << 90;
    QTest::newRow("surrogate pairs") << times(u"\U0001D49C\U0001D4B7x"_qs, 40) << 70;
    QTest::newRow("emoji sequences")
        << times(u"\U0001F469\u200D\U0001F469\u200D\U0001F467\U0001F1E9\U0001F1EA\U0001F44D\U0001F3FD"_qs, 20)
        << 80;
    QTest::newRow("Devanagari") << times(u"\u0915\u094D\u0937\u093F \u0928\u092E\u0938\u094D\u0924\u0947 "_qs, 30) << 90;
    QTest::newRow("Hebrew") << times(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD "_qs, 30) << 120;
    QTest::newRow("Arabic with Latin") << times(u"\u0645\u0631\u062D\u0628\u0627 abc "_qs, 30) << 110;
    QTest::newRow("tabs") << times(u"a\tbc\t\tdef\t"_qs, 20) << 200;
    QTest::newRow("every paragraph break")
        << u"one\ntwo\r\nthree\rfour\u2028five\u2029six\n\n\r\n\n"_qs << 100;
    QTest::newRow("a character wider than the area") << u"WWW\nW"_qs << 5;
}

// The rows give back the text, each starts where a character starts, and
// none is wider than the area unless it holds a single character.
void TestTextView::wraps_at_any_character_but_inside_one()
{
    QFETCH(QString, text);
    QFETCH(int, wrap_width);
    set_wrap_width(*view, wrap_width);
    view->set_text(text);

    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    QString joined;
    for (qsizetype row = 0; row < view->row_count(); ++row) {
        const qsizetype start = view->row_start(row);
        const QString row_text = view->row_text(row);
        QCOMPARE(start, joined.size());
        joined += row_text;
        // Between one row and the next stands one paragraph break or nothing.
        if (row + 1 < view->row_count()) {
            const QString between = text.mid(joined.size(), view->row_start(row + 1) - joined.size());
            QVERIFY2(QStringList({u""_qs, u"\n"_qs, u"\r"_qs, u"\r\n"_qs, u"\u2028"_qs, u"\u2029"_qs})
                         .contains(between),
                     qPrintable(QStringLiteral("row %1").arg(row)));
            joined += between;
        }
        clusters.setPosition(start);
        QVERIFY2(clusters.isAtBoundary(), qPrintable(QStringLiteral("row %1 starts inside a character").arg(row)));
        const qsizetype first_end = clusters.toNextBoundary();
        if (first_end < start + row_text.size()) {
            const qreal width = natural_width(row_text, view->font());
            QVERIFY2(width <= wrap_width + 1, qPrintable(QStringLiteral("row %1 is %2 wide").arg(row).arg(width)));
        }
    }
    QCOMPARE(joined, text);
    QCOMPARE(view->text(), text);
}

void TestTextView::a_row_exactly_as_wide_as_the_area_stays_one_row()
{
    const QString digits = u"0123456789012345"_qs;
    const int width = int(std::ceil(natural_width(digits, view->font())));
    set_wrap_width(*view, width);
    view->set_text(digits);
    QCOMPARE(view->row_count(), 1);
    set_wrap_width(*view, width - 1);
    QCOMPARE(view->row_count(), 2);
    QCOMPARE(view->row_text(0) + view->row_text(1), digits);
}

void TestTextView::rows_of_what_takes_no_room_stay_short_data()
{
    QTest::addColumn<QString>("text");
    constexpr qsizetype n = 3 * quindle::longest_row;
    QTest::newRow("spaces") << QString(n, u' ');
    QTest::newRow("a word, then spaces") << u"word"_qs + QString(n, u' ') + u"end"_qs;
    QTest::newRow("combining marks alone") << QString(n, QChar(0x0301));
    QTest::newRow("joiners") << QString(n, QChar(0x200D));
}

// A row is laid out whole to be painted: however little room its characters
// take, it must not grow with the text.
void TestTextView::rows_of_what_takes_no_room_stay_short()
{
    QFETCH(QString, text);
    view->set_text(text);
    QVERIFY(view->row_count() > 1);
    QString joined;
    for (qsizetype row = 0; row < view->row_count(); ++row) {
        const QString row_text = view->row_text(row);
        QVERIFY2(row_text.size() <= quindle::longest_row,
                 qPrintable(QStringLiteral("row %1 holds %2 units").arg(row).arg(row_text.size())));
        joined += row_text;
    }
    QCOMPARE(joined, text);
    QVERIFY(!view->grab().isNull());
}

void TestTextView::resizing_rewraps_and_keeps_the_top_row()
{
    const QString text = u"abcdefghij klmnopqrst uvwxyz "_qs.repeated(200);
    set_wrap_width(*view, 200);
    view->set_text(text);
    const qsizetype narrow_rows = view->row_count();
    QVERIFY(narrow_rows > 20);

    view->verticalScrollBar()->setValue(20);
    const qsizetype top = view->row_start(20);
    set_wrap_width(*view, 400);
    QVERIFY(view->row_count() < narrow_rows * 6 / 10);
    const qsizetype first = view->first_visible_row();
    QVERIFY(view->row_start(first) <= top);
    QVERIFY(first + 1 == view->row_count() || view->row_start(first + 1) > top);

    set_wrap_width(*view, 200);
    QCOMPARE(view->row_count(), narrow_rows);
    QCOMPARE(view->text(), text);
}

// A big text is wrapped in parts, cut at line breaks: no row may be lost,
// doubled or shifted where two parts meet.
void TestTextView::a_big_text_wraps_as_its_pieces_do()
{
    const QString piece = u"The quick brown fox jumps over the lazy dog, again and again.\r\n"
                          u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD\n\nshort\n"_qs;
    set_wrap_width(*view, 200);
    view->set_text(piece);
    QStringList piece_rows;
    QList<qsizetype> piece_starts;
    // The last row is the empty one after the last line break.
    for (qsizetype row = 0; row + 1 < view->row_count(); ++row) {
        piece_rows << view->row_text(row);
        piece_starts << view->row_start(row);
    }
    const qsizetype copies = (5 << 20) / piece.size();
    const QString text = piece.repeated(copies);
    view->set_text(text);
    QTRY_COMPARE_WITH_TIMEOUT(view->wraps(), 1, whole_wrap_ms);
    QCOMPARE(view->row_count(), copies * piece_rows.size() + 1);
    const qsizetype rows_a_piece = piece_rows.size();
    for (qsizetype row = 0; row + 1 < view->row_count(); ++row) {
        const qsizetype start = row / rows_a_piece * piece.size() + piece_starts[row % rows_a_piece];
        if (view->row_start(row) != start || view->row_text(row) != piece_rows[row % rows_a_piece])
            QFAIL(qPrintable(QStringLiteral("row %1 differs").arg(row)));
    }
    QCOMPARE(view->row_start(view->row_count() - 1), text.size());
}

// Arabic, whose letters change shape, is costly to wrap for its size: at a
// new width it re-wraps once the resizing stops, while events go on being
// handled, and then has the rows a new view would.
void TestTextView::a_costly_text_rewraps_while_the_window_answers()
{
    const QString arabic = u"\u0645\u0631\u062D\u0628\u0627 \u0643\u062A\u0627\u0628 "_qs;
    const QString text = arabic.repeated((1 << 20) / arabic.size());
    // No caret blinking: the view's only timer is then its re-wrap's.
    view->clearFocus();
    set_wrap_width(*view, 200);
    view->set_text(text);
    const qsizetype narrow_rows = view->row_count();
    struct Watch : QObject {
        bool settled = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            settled |= event->type() == QEvent::Timer;
            return false;
        }
    } watch;
    view->installEventFilter(&watch);
    int answered = 0;
    QTimer tick;
    tick.setInterval(1);
    connect(&tick, &QTimer::timeout, [&] {
        if (watch.settled && view->row_count() == narrow_rows)
            ++answered;
    });
    tick.start();
    set_wrap_width(*view, 300);
    QTRY_VERIFY_WITH_TIMEOUT(view->row_count() != narrow_rows, 30000);
    QVERIFY(answered > 0);
    quindle::TextRows fresh;
    fresh.build(text, view->font(), 300, 80);
    QCOMPARE(view->row_count(), fresh.count());
    QCOMPARE(view->row_start(view->row_count() / 2), fresh.start(fresh.count() / 2));
}

// A long paragraph costly to wrap is cut into parts for threads; the rows
// and their directions are those one thread finds.
// The cost is read 32 units at a time where no unit is shaped: each edge
// of the shaped ranges, at every place of texts up to three steps long.
void TestTextView::the_wrap_cost_counts_every_shaped_unit_wherever_it_lies()
{
    const std::pair<char16_t, bool> units[] = {
        {u'\u05FF', false}, {u'\u0600', true}, {u'\u0DFF', true}, {u'\u0E00', false}, {u'\u0EFF', false},
        {u'\u0F00', true},  {u'\u10FF', true}, {u'\u1100', false}, {u'\u177F', false}, {u'\u1780', true},
        {u'\u18AF', true},  {u'\u18B0', false}, {u'\uA7FF', false}, {u'\uA800', true}, {u'\uABFF', true},
        {u'\uAC00', false}, {u'\uFB4F', false}, {u'\uFB50', true}, {u'\uFDFF', true}, {u'\uFE00', false},
        {u'\uFE6F', false}, {u'\uFE70', true}, {u'\uFEFF', true}, {u'\uFF00', false}, {u'\uFFFF', false},
    };
    for (qsizetype length = 1; length <= 100; ++length) {
        for (qsizetype at = 0; at < length; ++at) {
            for (const auto& [unit, shaped] : units) {
                QString text(length, u'a');
                text[at] = QChar(unit);
                const qsizetype expected = length + (shaped ? quindle::shaped_unit_cost - 1 : 0);
                QVERIFY2(quindle::wrap_cost(text) == expected,
                         qPrintable(u"U+%1 at %2 of %3"_qs.arg(int(unit), 4, 16, QChar(u'0')).arg(at).arg(length)));
            }
        }
        // Every unit shaped.
        QCOMPARE(quindle::wrap_cost(QString(length, u'\u0627')), length * quindle::shaped_unit_cost);
    }
}

void TestTextView::a_line_wrapped_in_parts_wraps_as_one_data()
{
    QTest::addColumn<QString>("text");
    // Enough for several parts, and costly enough to be worth threads.
    const qsizetype costly = 400'000;
    const QString arabic = u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 "
                           u"\u0643\u062A\u0627\u0628 \u0627\u0644\u0633\u0644\u0627\u0645\u064F "_qs;
    QTest::newRow("Arabic") << arabic.repeated(costly / arabic.size());
    // Its first strong letter is Latin, far before the cuts.
    QTest::newRow("Latin first, then Arabic")
        << u"(12) Note: "_qs + arabic.repeated(costly / arabic.size());
    QTest::newRow("Arabic and Latin words, with emoji and marks")
        << (arabic + u"hello w\u0301orld \U0001F600\u200D\U0001F4BB 1893 "_qs).repeated(costly / (arabic.size() + 24));
    // Every row as long as the next: wrapping on from before a cut may not
    // meet a row the part starts.
    QTest::newRow("one word again and again")
        << u"\u0645\u0645\u0645 "_qs.repeated(costly / 4);
    QTest::newRow("long and short lines")
        << (arabic.repeated(costly / arabic.size() / 20) + u"\nshort\n\n"_qs).repeated(20);
}

void TestTextView::a_line_wrapped_in_parts_wraps_as_one()
{
    QFETCH(QString, text);
    const QFont font = quindle::arial(14);
    quindle::TextRows one;
    one.build(text, font, 377, 80, 1);
    quindle::TextRows parts;
    parts.build(text, font, 377, 80);
    QCOMPARE(parts.count(), one.count());
    for (qsizetype row = 0; row < one.count(); ++row) {
        if (parts.start(row) != one.start(row) || parts.right_to_left(row) != one.right_to_left(row))
            QFAIL(qPrintable(QStringLiteral("row %1 starts at %2 (%3), not %4 (%5)")
                                 .arg(row).arg(parts.start(row)).arg(parts.right_to_left(row))
                                 .arg(one.start(row)).arg(one.right_to_left(row))));
    }
}

void TestTextView::first_rows_are_the_texts_own_the_rest_stand_in_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("units");
    const QString line = u"The quick brown fox jumps over the lazy dog, again and again.\n"_qs;
    QTest::newRow("lines") << line.repeated(2000) << qsizetype(1000);
    QTest::newRow("CR LF lines") << QString(line).replace(u"\n"_qs, u"\r\n"_qs).repeated(2000) << qsizetype(1000);
    // No paragraph break near: the first rows end inside the paragraph.
    QTest::newRow("one long line") << u"abc xyz "_qs.repeated(40000) << qsizetype(1000);
    QTest::newRow("a pair where the first rows end")
        << (u"x"_qs.repeated(999) + u"\U0001F600"_qs).repeated(300) << qsizetype(1000);
    QTest::newRow("Hebrew lines")
        << u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD, again\n"_qs.repeated(3000)
        << qsizetype(1000);
    QTest::newRow("blank lines") << u"\n"_qs.repeated(50000) << qsizetype(1000);
    QTest::newRow("shorter than the first rows") << line.repeated(10) << qsizetype(1000);
    QTest::newRow("empty") << QString() << qsizetype(1000);
}

// The rows a big text shows at once: the first are those of the whole
// wrap; the others stand in, each where the position it starts at is found,
// and none shows a paragraph break.
void TestTextView::first_rows_are_the_texts_own_the_rest_stand_in()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, units);
    const QFont font = quindle::arial(14);
    quindle::TextRows whole;
    whole.build(text, font, 377, 80, 1);
    quindle::TextRows first;
    first.build_first(text, font, nullptr, 377, 80, units);
    const qsizetype until = first.wrapped_until(text);
    QVERIFY(until >= std::min(text.size(), units));
    QCOMPARE(first.standing_in(), until < text.size());
    for (qsizetype row = 0; row < first.count() && first.start(row) < until; ++row) {
        if (first.start(row) != whole.start(row) || first.right_to_left(row) != whole.right_to_left(row))
            QFAIL(qPrintable(QStringLiteral("row %1 starts at %2, not %3").arg(row).arg(first.start(row))
                                 .arg(whole.start(row))));
    }
    if (!first.standing_in()) {
        QCOMPARE(first.count(), whole.count());
        return;
    }
    for (qsizetype row = 0; row < first.count(); ++row) {
        const qsizetype start = first.start(row);
        const qsizetype end = first.end(text, row);
        const qsizetype next = row + 1 < first.count() ? first.start(row + 1) : text.size();
        if (first.row_of(start) != row || end < start || end > next
            || (quindle::paragraph_break_at(text, start) > 0 && end != start))
            QFAIL(qPrintable(QStringLiteral("row %1: %2 to %3, next at %4").arg(row).arg(start).arg(end).arg(next)));
        for (qsizetype k = start; k < end; ++k) {
            if (quindle::paragraph_break_at(text, k) > 0)
                QFAIL(qPrintable(QStringLiteral("row %1 shows a paragraph break at %2").arg(row).arg(k)));
        }
    }
    QCOMPARE(first.row_of(text.size()), first.count() - 1);
}

// A big text shows its first rows at once: they can be read, the cursor
// goes anywhere, all of it can be selected and a screen reader counts all
// of it, while a thread wraps the whole; then its rows are those of a new
// wrap. A text set meanwhile puts an end to the old one's wrap.
void TestTextView::a_big_text_shows_at_once_and_gets_its_rows_in_time()
{
    const QString line = u"The quick brown fox jumps over the lazy dog, again and again.\n"_qs;
    const QString text = line.repeated((6 << 20) / line.size());
    const QString other = (u"abc "_qs + line).repeated((5 << 20) / (line.size() + 4));
    view->set_text(other);
    view->set_text(text);
    QCOMPARE(view->wraps(), 0);
    quindle::TextRows fresh;
    fresh.build(text, view->font(), view->viewport()->width() - 8, 80);
    for (qsizetype row = 0; row < 40; ++row)
        QCOMPARE(view->row_text(row), text.mid(fresh.start(row), fresh.end(text, row) - fresh.start(row)));
    QTest::keyClick(view.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view->cursor_position(), text.size());
    QTest::keyClick(view.get(), Qt::Key_Up);
    QVERIFY(view->cursor_position() < text.size());
    view->viewport()->repaint();
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(view->selected_text().size(), text.size());
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(view.get())->textInterface();
    QCOMPARE(reader->characterCount(), text.size());

    QTRY_COMPARE_WITH_TIMEOUT(view->wraps(), 1, whole_wrap_ms);
    QCOMPARE(view->row_count(), fresh.count());
    for (const qsizetype row : {qsizetype(0), fresh.count() / 3, fresh.count() - 2, fresh.count() - 1})
        QCOMPARE(view->row_start(row), fresh.start(row));
    QCOMPARE(view->text(), text);
}

// Dragging the window's edge resizes the view many times; a big text keeps
// its rows until the size settles, then wraps once, as a new view would.
void TestTextView::a_big_text_rewraps_once_the_resizing_stops()
{
    const QString text = u"abcdefghij klmnopqrst uvwxyz "_qs.repeated((5 << 20) / 29);
    set_wrap_width(*view, 200);
    view->set_text(text);
    QTRY_COMPARE_WITH_TIMEOUT(view->wraps(), 1, whole_wrap_ms);
    const qsizetype narrow_rows = view->row_count();
    for (const int width : {300, 350, 400}) {
        set_wrap_width(*view, width);
        QCOMPARE(view->row_count(), narrow_rows);
    }
    QTRY_VERIFY(view->row_count() != narrow_rows);
    const qsizetype settled = view->row_count();
    // As the text set anew at this width wraps.
    view->set_text(QString());
    view->set_text(text);
    QTRY_COMPARE_WITH_TIMEOUT(view->wraps(), 1, whole_wrap_ms);
    QCOMPARE(view->row_count(), settled);
}

// No scroll bars: the wheel and the keys scroll.
void TestTextView::the_wheel_and_the_keys_scroll()
{
    view->set_text(u"row\n"_qs.repeated(200));
    QCOMPARE(view->first_visible_row(), 0);
    const QPointF at(10, 10);
    QWheelEvent down(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &down);
    const qsizetype after_wheel = view->first_visible_row();
    QVERIFY(after_wheel > 0);
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    QVERIFY(view->first_visible_row() > after_wheel);
    QTest::keySequence(view.get(), QKeySequence::MoveToEndOfDocument);
    QVERIFY(view->first_visible_row() > view->row_count() / 2);
    QCOMPARE(view->cursor_position(), view->text().size());
    QTest::keySequence(view.get(), QKeySequence::MoveToStartOfDocument);
    QCOMPARE(view->first_visible_row(), 0);
}

void TestTextView::selects_by_keyboard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("selected");
    QTest::newRow("to the end of the row") << u"abc\ndef"_qs << u"Shift+End"_qs << u"abc"_qs;
    QTest::newRow("down a row") << u"abc\ndef"_qs << u"Right, Shift+Down"_qs << u"bc\nd"_qs;
    QTest::newRow("back from the end") << u"abc\ndef"_qs << u"Ctrl+End, Shift+Home"_qs << u"def"_qs;
    QTest::newRow("all") << u"abc\ndef"_qs << u"Ctrl+A"_qs << u"abc\ndef"_qs;
    QTest::newRow("to the end of the text") << u"abc\ndef"_qs << u"Right, Ctrl+Shift+End"_qs << u"bc\ndef"_qs;
    QTest::newRow("over a paragraph break")
        << u"ab\r\ncd"_qs << u"End, Shift+Right, Shift+Right"_qs << u"\r\nc"_qs;
    QTest::newRow("a letter with its marks")
        << u"e\u0301\u0323xy"_qs << u"Shift+Right"_qs << u"e\u0301\u0323"_qs;
    QTest::newRow("a surrogate pair") << u"\U0001D49Cz"_qs << u"Shift+Right"_qs << u"\U0001D49C"_qs;
    QTest::newRow("an emoji sequence")
        << u"\U0001F469\u200D\U0001F469\u200D\U0001F467!"_qs << u"Shift+Right"_qs
        << u"\U0001F469\u200D\U0001F469\u200D\U0001F467"_qs;
    QTest::newRow("right to left") << u"\u05E9\u05DC\u05D5\u05DD"_qs << u"Shift+Left"_qs << u"\u05E9"_qs;
    QTest::newRow("back again") << u"abc"_qs << u"Shift+End, Shift+Left"_qs << u"ab"_qs;
}

void TestTextView::selects_by_keyboard()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, selected);
    view->set_text(text);
    QTest::keySequence(view.get(), QKeySequence::fromString(keys));
    QCOMPARE(view->selected_text(), selected);
    QCOMPARE(view->text(), text);
}

void TestTextView::selects_by_mouse()
{
    view->set_text(u"alpha beta\ngamma delta"_qs);
    QWidget* viewport = view->viewport();
    const QPoint first_row_start = middle_of_row(*view, 0, 1);
    const QPoint second_row_end = middle_of_row(*view, 1, viewport->width() - 2);
    QTest::mousePress(viewport, Qt::LeftButton, {}, first_row_start);
    QTest::mouseMove(viewport, second_row_end);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, second_row_end);
    QCOMPARE(view->selected_text(), u"alpha beta\ngamma delta"_qs);

    // Shift and a click move the end of the selection only.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, middle_of_row(*view, 0, viewport->width() - 2));
    QCOMPARE(view->selected_text(), u"alpha beta"_qs);

    // A click alone selects nothing; a double click selects a word.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, first_row_start);
    QVERIFY(!view->has_selection());
    const QPoint in_beta = view->character_rect(8).center();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, in_beta);
    QCOMPARE(view->selected_text(), u"beta"_qs);
}

void TestTextView::copies_by_key_and_context_menu()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    view->set_text(u"one\ntwo\r\nthree"_qs);
    clipboard->clear();
    QTest::keySequence(view.get(), QKeySequence::SelectAll);
    QTest::keySequence(view.get(), QKeySequence::Copy);
    QCOMPARE(clipboard->text(), u"one\ntwo\r\nthree"_qs);

    // The context menu's Copy, clicked as a user would.
    view->set_selection(4, 9);
    clipboard->clear();
    bool copied_from_menu = false;
    QTimer::singleShot(0, view.get(), [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.first()->text(), u"&Copy"_qs);
        QVERIFY(actions.first()->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions.first()).center());
        copied_from_menu = true;
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), view->viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(view->viewport(), &event);
    QVERIFY(copied_from_menu);
    QCOMPARE(clipboard->text(), u"two\r\n"_qs);

    // Select All from the menu too.
    view->set_selection(0, 0);
    QTimer::singleShot(0, view.get(), [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* select_all = menu->actions().last();
        QCOMPARE(select_all->text(), u"Select All"_qs);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(select_all).center());
    });
    QApplication::sendEvent(view->viewport(), &event);
    QCOMPARE(view->selected_text(), view->text());
}

void TestTextView::mouse_selection_becomes_the_primary_selection()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        QSKIP("this platform has no primary selection");
    // A string of its own, not a literal's static one.
    view->set_text(u"alpha"_qs + u" beta"_qs);
    QWidget* viewport = view->viewport();
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, view->character_rect(1).center());
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), u"alpha"_qs);
    QTest::keySequence(view.get(), QKeySequence::SelectAll);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), u"alpha beta"_qs);
    QTest::keyClick(view.get(), Qt::Key_Left, Qt::ShiftModifier);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), u"alpha bet"_qs);

    // A new text withdraws the offer, which holds on to the old one.
    const QString old_text = view->text();
    view->set_text(u"new"_qs);
    QTRY_VERIFY(!clipboard->text(QClipboard::Selection).startsWith(u"alpha"_qs));
    QTRY_VERIFY(old_text.isDetached());
}

void TestTextView::keeps_the_exact_text_and_stays_read_only()
{
    // Characters a text document would turn into paragraph breaks stay as they were.
    const QString text = u"a\rb\u2029c\uFDD0d\uFDD1e\r\n"_qs;
    view->set_text(text);
    QTest::keyClicks(view.get(), u"typed"_qs);
    QTest::keyClick(view.get(), Qt::Key_Backspace);
    QTest::keyClick(view.get(), Qt::Key_Delete);
    QTest::keySequence(view.get(), QKeySequence::Paste);
    QTest::keySequence(view.get(), QKeySequence::Cut);
    QCOMPARE(view->text(), text);
}

void TestTextView::screen_readers_read_text_caret_and_selection()
{
    view->setAccessibleName(u"output text"_qs);
    const QString text = u"Khoor, Zruog\nsecond row"_qs;
    view->set_text(text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), u"output text"_qs);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(!accessible->state().editable);
    QAccessibleTextInterface* reader = accessible->textInterface();
    QVERIFY(reader);
    QCOMPARE(reader->characterCount(), text.size());
    QCOMPARE(reader->text(0, reader->characterCount()), text);
    QCOMPARE(reader->text(7, 12), u"Zruog"_qs);

    // The caret and the selection, both ways.
    reader->setCursorPosition(3);
    QCOMPARE(view->cursor_position(), 3);
    reader->setSelection(0, 7, 12);
    QCOMPARE(view->selected_text(), u"Zruog"_qs);
    QCOMPARE(reader->selectionCount(), 1);
    view->set_selection(13, 19);
    int start = -1;
    int end = -1;
    reader->selection(0, &start, &end);
    QCOMPARE(start, 13);
    QCOMPARE(end, 19);
    QCOMPARE(reader->cursorPosition(), 19);
    reader->removeSelection(0);
    QCOMPARE(reader->selectionCount(), 0);

    // Where a character is drawn and which character is at a point agree.
    const QRect at_z = reader->characterRect(7);
    QVERIFY(!at_z.isEmpty());
    QCOMPARE(reader->offsetAtPoint(at_z.topLeft() + QPoint(1, at_z.height() / 2)), 7);
    QVERIFY(reader->characterRect(14).top() > at_z.top());

    // Words and lines, as a screen reader asks for them.
    int word_start = -1;
    int word_end = -1;
    QCOMPARE(reader->textAtOffset(8, QAccessible::WordBoundary, &word_start, &word_end), u"Zruog"_qs);
    QCOMPARE(word_start, 7);
}

void TestTextView::screen_readers_find_words_and_lines_as_qt_does_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("offsets");
    const QString prose = u"Attack at dawn. The \u00e9t\u00e9 \U0001F600 ends!\r\n"
                          u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD.\n\nLast line"_qs;
    QList<int> every;
    for (int i = -2; i <= prose.size() + 1; ++i)
        every << i;
    QTest::newRow("every offset of a short text") << prose << every;
    // Far past the stretch the search looks at: words and lines far into it.
    const QString big = (prose + u'\n').repeated(2000);
    const int middle = int(big.size() / 2);
    QTest::newRow("a big text") << big
                                << QList<int>{0, 5, middle - 3, middle, middle + 1, int(big.size()) - 4,
                                              int(big.size())};
    QTest::newRow("an empty text") << QString() << QList<int>{-2, -1, 0, 1};
    // Pieces longer than the stretch the search first looks at come whole.
    const QString word = u"Attack "_qs + QString(20000, u'a') + u" at dawn."_qs;
    QTest::newRow("a long word") << word << QList<int>{0, 6, 7, 8, 9000, 10007, 20006, 20007, 20008};
    const QString sentence = u"Short. "_qs + u"and on "_qs.repeated(3000) + u"it goes. Next."_qs;
    QTest::newRow("a long sentence")
        << sentence << QList<int>{3, 7, 8, 10500, 21000, int(sentence.size()) - 8, int(sentence.size()) - 2};
    const QString marks = u"ab"_qs + QString(12000, QChar(0x0301)) + u"cd"_qs;
    QTest::newRow("a letter with many marks") << marks << QList<int>{0, 1, 2, 6000, 12001, 12002};
    // Whether a text breaks there depends on what is far before or after.
    const QString flags = u"\U0001F1E9\U0001F1EA"_qs.repeated(6000) + u" end"_qs;
    QTest::newRow("a long run of flags") << flags << QList<int>{4, 12002, 12004, 23996, 24000};
    const QString digits = u"It ends. "_qs + QString(10000, u'1') + u" or goes on. Next."_qs;
    QTest::newRow("a sentence that goes on past many digits")
        << digits << QList<int>{2, 9, 5000, 10012, int(digits.size()) - 3};
}

namespace {

// How the view's interface answers at `offset` for every kind of boundary
// and every direction, against Qt's own search over `qt_text`, which is the
// view's text from `shift` on, to its end as the interface reads it. The
// first difference, or nothing.
QString difference_from_qt(QAccessibleTextInterface* ours, const QString& qt_text, qsizetype shift,
                           int offset, QList<QAccessible::TextBoundaryType> types)
{
    const WholeText qt(qt_text);
    const qsizetype count = shift + qt_text.size();
    // -1 stands for the end, -2 for the caret, in both.
    const qsizetype asked = offset == -2 ? ours->cursorPosition() : offset == -1 ? count : offset;
    for (const QAccessible::TextBoundaryType type : types) {
        for (int where = -1; where <= 1; ++where) {
            int start = 0, end = 0, qt_start = 0, qt_end = 0;
            const QString found = where < 0 ? ours->textBeforeOffset(offset, type, &start, &end)
                : where > 0                 ? ours->textAfterOffset(offset, type, &start, &end)
                                            : ours->textAtOffset(offset, type, &start, &end);
            QString expected;
            // Qt's own search never returns there: after the last
            // character there is no word and no sentence.
            const bool at_end = asked == count && where == 0
                && (type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary);
            if (!at_end) {
                const int local = int(asked - shift);
                expected = where < 0 ? qt.textBeforeOffset(local, type, &qt_start, &qt_end)
                    : where > 0      ? qt.textAfterOffset(local, type, &qt_start, &qt_end)
                                     : qt.textAtOffset(local, type, &qt_start, &qt_end);
            }
            // Where Qt's own search finds nothing (before the start, past
            // the end) it answers -1; the view answers nothing at the
            // offset asked, with no offset below 0.
            if (at_end || qt_start < 0 || qt_end < 0) {
                expected.clear();
                qt_start = qt_end = int(std::clamp<qsizetype>(asked, 0, count) - shift);
            }
            qt_start = int(qt_start + shift);
            qt_end = int(qt_end + shift);
            if (found != expected || start != qt_start || end != qt_end) {
                return QStringLiteral("offset %1, boundary %2, %3: [%4, %5) against [%6, %7)")
                    .arg(offset).arg(int(type)).arg(where).arg(start).arg(end).arg(qt_start).arg(qt_end);
            }
        }
    }
    return {};
}

} // namespace

void TestTextView::screen_readers_find_words_and_lines_as_qt_does()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, offsets);
    view->set_text(text);
    QAccessibleTextInterface* ours = QAccessible::queryAccessibleInterface(view.get())->textInterface();
    QVERIFY(ours);
    for (const int offset : offsets) {
        const QString difference = difference_from_qt(
            ours, text, 0, offset,
            {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
             QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary});
        if (!difference.isEmpty())
            QFAIL(qPrintable(difference));
    }
}

void TestTextView::screen_readers_read_the_font_and_colours_drawn_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("style_sheet");
    QTest::addColumn<bool>("dark");
    QTest::newRow("the output area's font and colours")
        << quindle::arial_black(14) << u"quindle--TextView { background: #D9D9D9; color: black; }"_qs
        << false;
    QFont italic = quindle::arial(11);
    italic.setItalic(true);
    QTest::newRow("italic, under a dark palette") << italic << QString() << true;
    QTest::newRow("a font missing here") << quindle::segoe_ui(12) << QString() << false;
}

// What a screen reader says of the font and the colours is what the view
// draws with: the font of the glyphs laid out, the colours of the pixels.
void TestTextView::screen_readers_read_the_font_and_colours_drawn()
{
    QFETCH(QFont, font);
    QFETCH(QString, style_sheet);
    QFETCH(bool, dark);
    if (dark) {
        QPalette palette = view->palette();
        palette.setColor(QPalette::Base, QColor(0x20, 0x24, 0x28));
        palette.setColor(QPalette::Text, QColor(0xE8, 0xE0, 0xD0));
        view->setPalette(palette);
    }
    view->setStyleSheet(style_sheet);
    view->setFont(font);
    const QString text = u"Khoor, Zruog\nsecond row"_qs;
    view->set_text(text);
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(view.get())->textInterface();
    int start = -1;
    int end = -1;
    const QString attributes = reader->attributes(3, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, int(text.size()));
    // "name:value;" pairs, as Qt's text areas write them; a family is
    // quoted, with \ : , = ; and " escaped by a backslash.
    QMap<QString, QString> said;
    QString name, value;
    bool in_value = false;
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        const QChar c = attributes[i];
        if (c == u'\\' && i + 1 < attributes.size()) {
            (in_value ? value : name) += attributes[++i];
        } else if (!in_value && c == u':') {
            in_value = true;
        } else if (in_value && c == u';') {
            said.insert(name, value);
            name.clear();
            value.clear();
            in_value = false;
        } else {
            (in_value ? value : name) += c;
        }
    }

    QTextLayout layout(text.first(5), view->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    const QRawFont drawn = runs.first().rawFont();
    QCOMPARE(said.value(u"font-family"_qs), u'"' + drawn.familyName() + u'"');
    QCOMPARE(said.value(u"font-size"_qs),
             QStringLiteral("%1pt").arg(qRound(drawn.pixelSize() * 72 / view->logicalDpiY())));
    QCOMPARE(said.value(u"font-weight"_qs), drawn.weight() > QFont::Normal ? u"bold"_qs : u"normal"_qs);
    QCOMPARE(said.value(u"font-style"_qs), drawn.style() == QFont::StyleNormal ? u"normal"_qs
                                               : drawn.style() == QFont::StyleItalic ? u"italic"_qs
                                                                                     : u"oblique"_qs);

    // The paper is what a corner far from the text shows; the ink is the
    // colour of the strokes of the first row.
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto rgb = [](QColor c) {
        return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
    };
    const QColor paper = shown.pixelColor(shown.width() - 2, shown.height() - 2);
    QCOMPARE(said.value(u"background-color"_qs), rgb(paper));
    const QRect first_row = view->character_rect(0).united(view->character_rect(11));
    QStringList inks;
    for (int y = first_row.top(); y <= first_row.bottom(); ++y) {
        for (int x = first_row.left(); x <= first_row.right(); ++x)
            inks << rgb(shown.pixelColor(x, y));
    }
    QVERIFY(said.value(u"color"_qs) != rgb(paper));
    QVERIFY2(inks.contains(said.value(u"color"_qs)), qPrintable(attributes));
}

// The interfaces count in int: a longer text reads as its first INT_MAX
// units, and nothing it answers is negative or past INT_MAX.
void TestTextView::screen_readers_read_a_text_past_int_max_as_its_first_int_max_units()
{
    TextView* big = view_past_int_max();
    QVERIFY2(big, "no address space for a text of 2^31 units");
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(big)->textInterface();
    QCOMPARE(reader->characterCount(), INT_MAX);
    QCOMPARE(reader->text(INT_MAX - 11, INT_MAX), u"The end, Zr"_qs.last(11));
    QCOMPARE(reader->text(INT_MAX - 2, INT_MAX), u"Zr"_qs);
    // A selection and a caret beyond what it reads end where it ends.
    big->set_selection(INT_MAX - 2, big->text().size() - 10);
    int start = -1;
    int end = -1;
    reader->selection(0, &start, &end);
    QCOMPARE(start, INT_MAX - 2);
    QCOMPARE(end, INT_MAX);
    QCOMPARE(reader->cursorPosition(), INT_MAX);
    QVERIFY(!reader->attributes(INT_MAX - 1, &start, &end).isEmpty());
    QCOMPARE(start, 0);
    QCOMPARE(end, INT_MAX);
}

void TestTextView::screen_readers_find_words_and_lines_up_to_int_max_data()
{
    QTest::addColumn<int>("offset");
    const int last_line = int(past_int_max_tail_at + past_int_max_tail.indexOf(u"The"));
    QTest::newRow("the start of the last line") << last_line;
    QTest::newRow("in the last line") << last_line + 5;
    QTest::newRow("the word before the end") << INT_MAX - 4;
    QTest::newRow("a word cut by the end") << INT_MAX - 1;
    QTest::newRow("the end") << INT_MAX;
    QTest::newRow("-1, the end") << -1;
    QTest::newRow("-2, a caret past the end") << -2;
}

// As Qt's own search over a text that ended at INT_MAX. The text before is
// U+0000 on one line, a sentence of 2^31 units: sentences and the whole
// text are not asked for.
void TestTextView::screen_readers_find_words_and_lines_up_to_int_max()
{
    QFETCH(int, offset);
    TextView* big = view_past_int_max();
    QVERIFY2(big, "no address space for a text of 2^31 units");
    big->set_selection(big->text().size() - 10, big->text().size() - 10);
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(big)->textInterface();
    const QString reached = past_int_max_tail.first(INT_MAX - past_int_max_tail_at);
    const QString difference = difference_from_qt(
        reader, reached, past_int_max_tail_at, offset,
        {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary,
         QAccessible::ParagraphBoundary});
    if (!difference.isEmpty())
        QFAIL(qPrintable(difference));
}

QTEST_MAIN(TestTextView)
#include "tst_text_view.moc"
