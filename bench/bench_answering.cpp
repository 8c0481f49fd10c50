// How soon the window answers while it works on big texts: Edit anyway on
// many short lines (the move into the editor runs a slice at a time) set
// against one bare setPlainText of the same text, with the longest time the
// event loop went without a turn; a key press in the editor at the longest
// line it takes and after Edit anyway; the save button with a long line
// shown read-only; Shift+arrow with a big selection; texts of many short
// lines, from which the editor's line limit is chosen; a long line of a
// script that changes shape, loaded and wrapped again at a new width.
#include "area_text.h"
#include "bench_texts.h"
#include "fonts.h"
#include "input_area.h"
#include "main_window.h"
#include "notice_bar.h"
#include "text_file.h"
#include "text_rows.h"
#include "text_view.h"
#include "upload_command.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr qsizetype mib = 1024 * 1024;

double seconds_since(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

double bare_fill(const QString& text)
{
    QPlainTextEdit area;
    area.setFont(quindle::arial(14));
    area.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area.setWordWrapMode(QTextOption::WrapAnywhere);
    area.resize(780, 305);
    area.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    area.setPlainText(text);
    QApplication::processEvents();
    return seconds_since(timer);
}

// Runs the event loop until `done`, and returns the longest stretch in
// seconds between two turns of it: how long a click would wait at worst.
double longest_wait_until(const std::function<bool()>& done)
{
    QElapsedTimer since_turn;
    since_turn.start();
    double longest = 0;
    QTimer turn;
    turn.setInterval(1);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        longest = std::max(longest, seconds_since(since_turn));
        since_turn.restart();
    });
    turn.start();
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return std::max(longest, seconds_since(since_turn));
}

// The slowest of a few key presses in `editor`, each with its paint.
double slowest_key_press(QPlainTextEdit* editor)
{
    double slowest = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(editor, &release);
        editor->viewport()->repaint();
        QApplication::processEvents();
        slowest = std::max(slowest, seconds_since(timer));
    }
    return slowest;
}

struct Window {
    quindle::ProgramState state;
    std::unique_ptr<QWidget> screen = quindle::build_main_window(state, quindle::Icons{});
    Window()
    {
        screen->show();
        QApplication::processEvents();
    }
};

void edit_anyway_row(qsizetype size_mib)
{
    const QString text = bench::ascii_prose(size_mib * mib, false).left(size_mib * mib);
    const double bare_before = bare_fill(text);
    double total = 0;
    double longest = 0;
    double key = 0;
    {
        Window window;
        window.state.input.set_text(text, quindle::shape_of(text));
        QElapsedTimer timer;
        timer.start();
        window.state.input.big_view()->note()->action_button()->click();
        longest = longest_wait_until([&] { return !window.state.input.is_read_only(); });
        total = seconds_since(timer);
        QTextCursor cursor(window.state.t1->document());
        cursor.setPosition(int(text.size() / 2));
        window.state.t1->setTextCursor(cursor);
        key = slowest_key_press(window.state.t1);
    }
    const double bare_after = bare_fill(text);
    std::printf("| Edit anyway, %3lld MiB of lines | %5.2f / %5.2f s | %5.2f s | %4.2f | %5.3f s | %5.3f s |\n",
                static_cast<long long>(size_mib), bare_before, bare_after, total,
                total / std::min(bare_before, bare_after), longest, key);
    std::fflush(stdout);
}

void longest_line_row()
{
    Window window;
    // Room for the five key presses.
    const QString line = bench::ascii_prose(quindle::editable_line, true).left(quindle::editable_line - 5);
    window.state.input.set_text(line, quindle::shape_of(line));
    QTextCursor cursor(window.state.t1->document());
    cursor.setPosition(int(line.size() / 2));
    window.state.t1->setTextCursor(cursor);
    std::printf("| a key press on a line of %lld characters | | | | | %5.3f s |\n",
                static_cast<long long>(quindle::editable_line), slowest_key_press(window.state.t1));
    std::fflush(stdout);
}

void save_button_row(qsizetype size_mib)
{
    Window window;
    const QString line = bench::ascii_prose(size_mib * mib, true).left(size_mib * mib);
    window.state.input.set_text(line, quindle::shape_of(line));
    auto* save = window.screen->findChild<QPushButton*>(QStringLiteral("btn4"));
    QElapsedTimer timer;
    timer.start();
    save->click();
    QApplication::processEvents();
    std::printf("| save button, %lld Mi-character line read-only | | | | | %5.3f s |\n",
                static_cast<long long>(size_mib), seconds_since(timer));
    std::fflush(stdout);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(w))
            w->close();
    }
}

// Each Shift+arrow hands the selection to the primary selection on X11.
void selection_key_row(qsizetype size_mib)
{
    Window window;
    const QString text = bench::ascii_prose(size_mib * mib, false).left(size_mib * mib);
    window.state.input.set_text(text, quindle::shape_of(text));
    quindle::TextView* view = window.state.input.big_view()->view();
    view->setFocus();
    view->select_all();
    QApplication::processEvents();
    double slowest = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier);
        QApplication::sendEvent(view, &press);
        QApplication::processEvents();
        slowest = std::max(slowest, seconds_since(timer));
    }
    std::printf("| Shift+Left with %lld Mi characters selected%s | | | | | %5.3f s |\n",
                static_cast<long long>(size_mib),
                QGuiApplication::clipboard()->supportsSelection() ? "" : " (no primary selection here)", slowest);
    std::fflush(stdout);
}

double timed_key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
    QApplication::processEvents();
    return seconds_since(timer);
}

// `lines` lines of one character: where the program puts them and how long
// that takes, then what the editor itself spends on them when given them
// all the same (the line limit keeps them out past editable_lines):
// filling it, Ctrl+A, Shift+Up with everything selected, and deleting it all.
void many_lines_row(qsizetype lines)
{
    const QString text = u"x\n"_qs.repeated(lines - 1) + u'x';
    Window window;
    window.state.t1->setFocus();
    QElapsedTimer timer;
    timer.start();
    window.state.input.set_text(text, quindle::shape_of(text));
    QApplication::processEvents();
    const double load = seconds_since(timer);
    const bool read_only = window.state.input.is_read_only();

    window.state.input.set_text(QString(), quindle::shape_of(QString()));
    timer.restart();
    quindle::set_area_text(window.state.t1, text);
    QApplication::processEvents();
    const double fill = seconds_since(timer);
    QPlainTextEdit* editor = window.state.t1;
    editor->setFocus();
    const double select_all = timed_key(editor, Qt::Key_A, Qt::ControlModifier);
    const double shift_up = timed_key(editor, Qt::Key_Up, Qt::ShiftModifier);
    timed_key(editor, Qt::Key_A, Qt::ControlModifier);
    const double delete_all = timed_key(editor, Qt::Key_Delete, Qt::NoModifier);
    std::printf("| %9lld lines of one character | %s | %6.3f s | %6.3f s | %6.3f s | %6.3f s | %6.3f s |\n",
                static_cast<long long>(lines), read_only ? "read-only" : "editor", load, fill,
                select_all, shift_up, delete_all);
    std::fflush(stdout);
}

// One line of `mib` Mi characters of Arabic (with Latin words when `latin`):
// its wrap by one thread and in parts, its load into the read-only input
// and a new width of the window, each until the window answers again.
void shaped_line_row(qsizetype size_mib, bool latin)
{
    const QString text = bench::arabic_line(size_mib * mib, latin);
    QElapsedTimer timer;
    timer.start();
    quindle::TextRows one;
    one.build(text, quindle::arial(14), 772, 80, 1);
    const double one_thread = seconds_since(timer);
    timer.restart();
    quindle::TextRows parts;
    parts.build(text, quindle::arial(14), 772, 80);
    const double in_parts = seconds_since(timer);

    Window window;
    timer.restart();
    window.state.input.set_text(text, quindle::shape_of(text));
    QApplication::processEvents();
    const double load = seconds_since(timer);
    quindle::TextView* view = window.state.input.big_view()->view();
    const qsizetype rows = view->row_count();
    window.screen->resize(window.screen->width() - 40, window.screen->height());
    QApplication::processEvents();
    timer.restart();
    // The view re-wraps once the resizing has stopped.
    const double longest = longest_wait_until([&] { return view->row_count() != rows; });
    const double rewrap = seconds_since(timer);
    std::printf("| %lld Mi characters of Arabic%s in one line | %6.3f s | %6.3f s | %4.1f | %6.3f s | %6.3f s | %6.3f s |\n",
                static_cast<long long>(size_mib), latin ? " and Latin" : "", one_thread, in_parts,
                one_thread / in_parts, load, rewrap, longest);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::printf("Times until the editor holds the text, against one bare setPlainText before /\n"
                "after; the longest the window went without answering meanwhile; the slowest\n"
                "of five key presses (with its paint) afterwards.\n\n");
    std::printf("| step | setPlainText (before / after) | step | ratio | longest wait | key press |\n");
    std::printf("|---|---|---|---|---|---|\n");
    edit_anyway_row(16);
    edit_anyway_row(100);
    longest_line_row();
    save_button_row(20);
    selection_key_row(64);

    std::printf("\nMany short lines: where a load puts them and how long it takes; then the\n"
                "editor given them directly: its fill, Ctrl+A, Shift+Up with all selected%s,\n"
                "and Delete of all.\n\n",
                QGuiApplication::clipboard()->supportsSelection() ? "" : " (no primary selection here)");
    std::printf("| text | load puts it in | load | editor fill | Ctrl+A | Shift+Up | Delete all |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const qsizetype lines : {quindle::editable_lines, quindle::edit_anyway_lines, qsizetype(5'242'880)})
        many_lines_row(lines);

    std::printf("\nA long line of a script that changes shape: its wrap by one thread and in\n"
                "parts, its load, and a new width: from the end of the resizing until the new\n"
                "rows show, and the longest the window went without answering meanwhile.\n\n");
    std::printf("| text | one thread | in parts | ratio | load | new width | longest wait |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    shaped_line_row(10, false);
    shaped_line_row(10, true);
    return 0;
}
