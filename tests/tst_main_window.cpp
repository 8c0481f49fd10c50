/*
 * Drives the real main window through its widgets, clicking, typing and closing, and checks what a
 * user would see: text, geometry, colours, fonts, message boxes and stderr. A fresh TestWindow is
 * built before each test row and dropped after it, so no row depends on another; the tests that
 * change the application's palette put it back themselves. The contrast tests render a widget
 * twice, with and without one detail, take the pixels that differ and compute a WCAG ratio from
 * them. The left bar tests instead draw the same button two ways and demand identical images.
 * Enums pass through the data tables as int and are cast back in the test.
 */
#include "gui_helpers.h"

#include "input_area.h"
#include "notice_bar.h"
#include "progress_strip.h"

#include "area_text.h"
#include "colours.h"
#include "dark_button_style.h"
#include "filled_frame.h"
#include "fonts.h"
#include "input_editor.h"
#include "cipher.h"
#include "key_field.h"
#include "text_view.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QBoxLayout>
#include <QPixmap>
#include <QPainter>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStringDecoder>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <cmath>
#include <optional>

using quindle::area_text;
using quindle::set_area_text;


namespace {

// The size the window must open at: the one ctest names for the desktop
// screen it gives (CMakeLists.txt), or, run by hand, the window's own on a
// screen with room to spare for any frame. On a smaller screen the window
// only has to fit; tst_window_fit checks how.
std::optional<QSize> expected_size(const QWidget& window)
{
    // Run by hand, the size is demanded only on a screen with at least 1200 x 850 available, 200
    // spare each way. Anything smaller gives nullopt, and the caller then checks only that the
    // frame fits.
    const QSize own(1000, 650);
    // A value such as "1000x650" splits into two parts. An unset variable reads as an empty
    // string, which splits into a single part, so the screen decides instead.
    const QStringList named = qEnvironmentVariable("QUINDLE_EXPECTED_SIZE").split(u'x');
    if (named.size() == 2)
        return QSize(named[0].toInt(), named[1].toInt());
    const QRect available = window.screen()->availableGeometry();
    if (available.width() >= own.width() + 200 && available.height() >= own.height() + 200)
        return own;
    return std::nullopt;
}

// WCAG's relative luminance and contrast ratio (1 to 21).
double luminance(QRgb rgb)
{
    // Undoes the gamma curve of one 0 to 255 channel. Values up to 10 take the straight branch (10
    // / 255 = 0.0392), 11 and above the power curve.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1. Green counts most, as the eye
    // sees it brightest.
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// Symmetric in its arguments: the lighter colour always goes on top, so the result is never below
// 1. Black against white gives (1 + 0.05) / (0 + 0.05) = 21, two equal colours give 1.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Finds the background of a drawing by majority: text and marks cover fewer pixels than what they
// stand on. The area must lie inside the image. An empty area counts nothing and gives 0.
QRgb commonest_colour(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= here
    // and in the other pixel loops over an area.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Strictly greater, so a tie goes to whichever colour the hash yields first, an order not
        // to be relied on.
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return commonest;
}

// The strongest contrast in `area` of `image` against its commonest colour.
double contrast_in(const QImage& image, const QRect& area)
{
    const QRgb background = commonest_colour(image, area);
    // Starts at 1, the ratio of a colour with itself, so an area of one colour gives 1 and not 0.
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrast(image.pixel(x, y), background));
    }
    return best;
}

// How well what was drawn between two renderings of a widget stands out:
// within the box around the pixels that changed, the commonest colour is
// what it stands on (the widget's background, or the selection's), the
// farthest one the text or mark itself. 0 when nothing changed.
double contrast_of_change(const QImage& before, const QImage& after)
{
    // Renderings of different sizes cannot be compared pixel by pixel. The 0 fails any threshold,
    // so a widget that changed size between the two shows up as a failed test.
    if (before.size() != after.size())
        return 0;
    // Starts as a null rectangle. Uniting that with the first changed pixel gives just that pixel,
    // and each later one stretches the box. Changes at (3, 2) and (10, 8) give a box from (3, 2)
    // to (10, 8).
    QRect box;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box.isEmpty() ? 0 : contrast_in(after, box);
}

// The widget as its window draws it, over whatever lies behind it.
QImage rendering(QWidget* widget)
{
    // Grabs from the window and not from the widget, because a widget with a transparent
    // background would otherwise be drawn without the parent that shows through it. The place is
    // in the window's coordinates, while the image may hold more pixels than that where the screen
    // is scaled.
    QWidget* window = widget->window();
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// A dark desktop palette, as dark themes set it.
QPalette dark_palette()
{
    // Starts from the style's standard palette, so roles not set below keep usable values. Setting
    // a role without naming a colour group changes it for active, inactive and disabled widgets
    // alike.
    QPalette palette = QApplication::style()->standardPalette();
    const auto set = [&](QPalette::ColorRole role, const char* colour) {
        palette.setColor(role, QColor(QLatin1String(colour)));
    };
    set(QPalette::Window, "#353535");
    set(QPalette::WindowText, "#ffffff");
    set(QPalette::Base, "#232323");
    set(QPalette::AlternateBase, "#353535");
    set(QPalette::Text, "#ffffff");
    set(QPalette::Button, "#353535");
    set(QPalette::ButtonText, "#ffffff");
    set(QPalette::ToolTipBase, "#353535");
    set(QPalette::ToolTipText, "#ffffff");
    set(QPalette::PlaceholderText, "#8a8a8a");
    set(QPalette::Light, "#454545");
    set(QPalette::Midlight, "#3e3e3e");
    set(QPalette::Mid, "#2a2a2a");
    set(QPalette::Dark, "#1c1c1c");
    set(QPalette::Shadow, "#101010");
    set(QPalette::Highlight, "#2a82da");
    set(QPalette::HighlightedText, "#000000");
    return palette;
}

// Looks a widget up by object name first and, failing that, by the exact text of a label, which is
// how the save dialog's question is found. Gives null when nothing matches, so callers have to
// check.
QWidget* find_widget(QWidget* window, const QString& name)
{
    // "parent/child": a child of that name inside that parent.
    if (const qsizetype slash = name.indexOf(u'/'); slash > 0) {
        // The "parent/child" form pins down a name that several parents may use:
        // "big_input_note/notice_text" looks for notice_text only inside big_input_note. If the
        // parent is missing there is no fallback to the label search.
        QWidget* parent = window->findChild<QWidget*>(name.left(slash));
        return parent ? parent->findChild<QWidget*>(name.mid(slash + 1)) : nullptr;
    }
    if (auto* widget = window->findChild<QWidget*>(name))
        return widget;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == name)
            return label;
    }
    return nullptr;
}

// Puts text into any of the measured widgets. The two text areas go through set_area_text; the
// rest, such as labels, buttons and the key field, have a Qt property called "text".
void show_text(QWidget* widget, const QString& text)
{
    if (auto* view = qobject_cast<quindle::TextView*>(widget))
        set_area_text(view, text);
    else if (auto* area = qobject_cast<quindle::InputEditor*>(widget))
        set_area_text(area, text);
    else
        widget->setProperty("text", text);
}

// A widget of another kind is left as it is. A Selection row for one would then find no changed
// pixels, measure 0 and fail, not pass unnoticed.
void select_all(QWidget* widget)
{
    if (auto* view = qobject_cast<quindle::TextView*>(widget))
        view->select_all();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        area->selectAll();
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->selectAll();
}

// What a contrast row looks at: drawn text, selected text, the tick in a check box, or the outline
// of the empty box. It decides both how the before and after images are made and which ratio is
// wanted.
enum class Measure { Text, Selection, Tick, TickBox };

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the test of the same name, which then runs once for each row, with init() and
// cleanup() around every run. A new test has to be declared here to be run at all.
class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void state_at_start();
    void encode_then_decode_restores_the_text();
    void encode_reads_the_input_again_each_time();
    void missing_input_is_refused_data();
    void missing_input_is_refused();
    void key_without_digits_is_reported_on_stderr();
    void output_area_refuses_typing();
    void every_code_point_survives_the_road();
    void typed_text_is_read_back_exactly();
    void resizing_keeps_the_column_and_the_strip();
    void quit_and_closing_end_the_event_loop_data();
    void quit_and_closing_end_the_event_loop();
    void texts_stand_out_under_any_palette_data();
    void texts_stand_out_under_any_palette();
    void left_bar_buttons_look_as_their_style_sheet_drew_them_data();
    void left_bar_buttons_look_as_their_style_sheet_drew_them();
    void named_fonts_match_as_their_whole_lists_did_data();
    void named_fonts_match_as_their_whole_lists_did();

private:
    // Replaced for every row by init(). A test may also rebuild or reset it midway, as the palette
    // and left bar tests do.
    std::unique_ptr<TestWindow> w;
};

void TestMainWindow::init()
{
    w = std::make_unique<TestWindow>();
}

void TestMainWindow::cleanup()
{
    // Destroys the window even after a failed check, since Qt Test calls cleanup() then too. It
    // does no harm when the test has already reset the pointer.
    w.reset();
}

void TestMainWindow::state_at_start()
{
    QCOMPARE(w->screen->windowTitle(), u"Quindle's decoder"_qs);
    // The exact size where one is known, otherwise only that the window and its frame lie within
    // the screen's free area.
    if (const std::optional<QSize> size = expected_size(*w->screen))
        QCOMPARE(w->screen->size(), *size);
    else
        QVERIFY(w->screen->screen()->availableGeometry().contains(w->screen->frameGeometry()));
    QVERIFY(w->state.key_entry->text().isEmpty());
    QVERIFY(area_text(w->state.t1).isEmpty());
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);
    // Asks the accessibility interface, so this checks what a screen reader is told, not just how
    // the widget behaves.
    QVERIFY(QAccessible::queryAccessibleInterface(w->state.t2)->state().readOnly);
    QVERIFY(w->screen->findChild<QRadioButton*>(u"mode_single"_qs)->isChecked());
    QVERIFY(!w->screen->findChild<QRadioButton*>(u"mode_multi"_qs)->isChecked());
    QCOMPARE(w->state.mode, cipher::KeyMode::Single);
    QCOMPARE(w->state.savetype, quindle::SaveType::Output);

    // The column's buttons, top to bottom.
    const char* order[] = {"btn3", "btn2", "btn1", "btn4", "btn", "btn5"};
    // Goes with the array of names above by index, so the two have to be kept in the same order.
    const QString labels[] = {u"Decode"_qs, u"Encode"_qs, u"Upload a text file"_qs,
                              u"save"_qs, u"Generate a key"_qs, u"quit"_qs};
    int previous_y = -1;
    for (int i = 0; i < 6; ++i) {
        QPushButton* button = w->button(order[i]);
        QVERIFY2(button, order[i]);
        QCOMPARE(button->text(), labels[i]);
        // Strictly increasing y proves the order on screen, whatever order the buttons were
        // created in. Starting at -1 lets the first one sit at 0.
        QVERIFY(button->y() > previous_y);
        previous_y = button->y();
    }
    QVERIFY(w->screen->findChild<QRadioButton*>(u"mode_multi"_qs)->y() < w->button("btn5")->y());
    QCOMPARE(w->state.key_entry->maxLength(), int(quindle::longest_key_text));
    // The window's own grey, behind the bars.
    QImage behind(w->screen->size(), QImage::Format_RGB32);
    // White first, so a background that was never painted shows as white and fails, where an
    // uninitialised image could hold anything.
    behind.fill(Qt::white);
    // DrawWindowBackground without DrawChildren leaves the child widgets out. The middle pixel,
    // normally covered by them, then shows the window's own colour.
    w->screen->render(&behind, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QCOMPARE(QColor(behind.pixel(behind.width() / 2, behind.height() / 2)), QColor(u"#595454"_qs));
}

// Goes through real key and mouse events. Key 314 shifts by 3, 1, 4 in turn and moves on only at
// letters: "Attack at" gives A+3=D, t+1=u, t+4=x, a+3=d, c+1=d, k+4=o, then a+3=d and t+1=u after
// the space. The digit 6 and the punctuation stay as they are.
void TestMainWindow::encode_then_decode_restores_the_text()
{
    QTest::keyClicks(w->state.t1, u"Attack at dawn, 6 AM!"_qs);
    QTest::keyClicks(w->state.key_entry, u"314"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), u"Duxddo du hdxr, 6 DN!"_qs);

    // Selecting everything makes the first typed character replace the old input; otherwise the
    // enciphered text would be added to it.
    w->state.t1->selectAll();
    QTest::keyClicks(w->state.t1, area_text(w->state.t2));
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), u"Attack at dawn, 6 AM!"_qs);
    QCOMPARE(w->state.key_entry->text(), u"314"_qs);
}

void TestMainWindow::encode_reads_the_input_again_each_time()
{
    set_area_text(w->state.t1, u"abc"_qs);
    w->state.key_entry->setText(u"1"_qs);
    w->button("btn2")->click();
    // The second click must give "bcd" again. Were the output fed back as input, it would give
    // "cde".
    w->button("btn2")->click();
    QCOMPARE(area_text(w->state.t2), u"bcd"_qs);
    QCOMPARE(area_text(w->state.t1), u"abc"_qs);

    // Line breaks and spaces alone are a text, and come out as they went in.
    w->state.t1->clear();
    // Typed as keys, so that the line breaks come from the editor's own handling of Return. An
    // input of only white space must not be mistaken for an empty one.
    QTest::keyClick(w->state.t1, Qt::Key_Return);
    QTest::keyClicks(w->state.t1, u" "_qs);
    QTest::keyClick(w->state.t1, Qt::Key_Return);
    w->button("btn2")->click();
    QCOMPARE(area_text(w->state.t2), u"\n \n"_qs);
}

// The rows also fix the order of the checks: with both fields empty the message is about the key,
// so the key is looked at first. Encode and decode word that message differently but share the one
// for missing text.
void TestMainWindow::missing_input_is_refused_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString generate = u"generate a key first"_qs;
    const QString type = u"type a key first. don't mess it up"_qs;
    const QString write = u"write something first"_qs;
    QTest::newRow("encode, nothing") << QByteArray("btn2") << QString() << QString() << generate;
    QTest::newRow("encode, no key") << QByteArray("btn2") << QString() << u"hi"_qs << generate;
    QTest::newRow("encode, no text") << QByteArray("btn2") << u"12"_qs << QString() << write;
    // A key without digits still gets the message about the text, so an empty text is refused
    // before the key's digits are looked at.
    QTest::newRow("encode, no text, bad key") << QByteArray("btn2") << u"ab"_qs << QString()
                                              << write;
    QTest::newRow("decode, nothing") << QByteArray("btn3") << QString() << QString() << type;
    QTest::newRow("decode, no key") << QByteArray("btn3") << QString() << u"hi"_qs << type;
    QTest::newRow("decode, no text") << QByteArray("btn3") << u"12"_qs << QString() << write;
}

void TestMainWindow::missing_input_is_refused()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, message);

    w->state.key_entry->setText(key);
    set_area_text(w->state.t1, text);
    // Has to be set up before the click, so that it is already waiting when the click brings up
    // the box.
    const auto box = close_next_message_box();
    QTest::mouseClick(w->button(button.constData()), Qt::LeftButton);

    QVERIFY(box->seen);
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(box->title, u"error"_qs);
    QCOMPARE(box->text, message);
    // A refusal leaves everything alone: the output keeps its opening text, and both inputs keep
    // what was put in them.
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);
    QCOMPARE(w->state.key_entry->text(), key);
    QCOMPARE(area_text(w->state.t1), text);
}

// A key that is present but holds no digit is a failure of the command, not missing input: it goes
// to stderr and opens no message box.
void TestMainWindow::key_without_digits_is_reported_on_stderr()
{
    const QString secret_key = u"no digits here"_qs;
    const QString secret_text = u"the secret plan"_qs;
    w->state.key_entry->setText(secret_key);
    set_area_text(w->state.t1, secret_text);

    // Closes a dialog if one opens against expectation, so that the test fails on the check of
    // box->ran and does not hang in a modal loop.
    const auto box = on_next_modal([](QWidget* modal) { modal->close(); });
    StderrCapture capture;
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    // One capture covers both clicks. Its text is taken before the checks, so that it can be shown
    // when one of them fails.
    const QString printed = QString::fromUtf8(capture.finish());

    QVERIFY(!box->ran);
    QVERIFY2(printed.contains(u"encode failed: Key must contain digits"_qs), qPrintable(printed));
    QVERIFY2(printed.contains(u"decode failed: Key must contain digits"_qs), qPrintable(printed));
    // What is printed may be kept in logs, so neither the key nor the text may appear in it.
    QVERIFY(!printed.contains(secret_key));
    QVERIFY(!printed.contains(secret_text));
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);

    // The window is still usable.
    w->state.key_entry->setText(u"1"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), u"uif tfdsfu qmbo"_qs);
}

// Tries typing twice, over the opening text and over a real result, since the result is put there
// later and must not make the area editable. Backspace and paste are tried as well as letters.
void TestMainWindow::output_area_refuses_typing()
{
    QTest::keyClicks(w->state.t2, u"typed"_qs);
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);

    set_area_text(w->state.t1, u"abc"_qs);
    w->state.key_entry->setText(u"1"_qs);
    w->button("btn2")->click();
    w->state.t2->setFocus();
    QTest::keyClicks(w->state.t2, u"typed"_qs);
    QTest::keyClick(w->state.t2, Qt::Key_Backspace);
    QTest::keyClick(w->state.t2, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(area_text(w->state.t2), u"bcd"_qs);
    QVERIFY(QAccessible::queryAccessibleInterface(w->state.t2)->state().readOnly);
}

void TestMainWindow::every_code_point_survives_the_road()
{
    // No-break spaces, U+2028, U+2029, tabs, a byte-order mark, NUL, CR,
    // U+FDD0, combining marks, emoji and right-to-left text.
    QFile fixture(QStringLiteral(QUINDLE_FIXTURES "/every_kind_of_character.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    // By default the decoder drops a leading byte-order mark. This flag keeps it as U+FEFF, so
    // that it too has to survive the round trip.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString plain = decoder.decode(bytes);
    QVERIFY(!decoder.hasError());
    // Makes sure the fixture still holds the hard characters. If an editor or a checkout had
    // normalised it, the comparisons below would pass without testing them.
    QVERIFY(plain.startsWith(QChar(0xFEFF)));
    QVERIFY(plain.contains(QChar(0)) && plain.contains(QChar(0x2029)) && plain.contains(u'\r'));

    set_area_text(w->state.t1, plain);
    w->state.key_entry->setText(u"90210"_qs);
    w->button("btn2")->click();
    const QString enciphered = area_text(w->state.t2);
    // Compares with the cipher called directly on the same digits. A character lost in the text
    // areas is thus caught here, and not hidden by an equal loss on the way back.
    QCOMPARE(enciphered, cipher::shift_by_key(plain, {9, 0, 2, 1, 0}, cipher::Direction::Forward));

    set_area_text(w->state.t1, enciphered);
    w->button("btn3")->click();
    QCOMPARE(area_text(w->state.t2), plain);
}

void TestMainWindow::typed_text_is_read_back_exactly()
{
    QTest::keyClicks(w->state.t1, u"one"_qs);
    QTest::keyClick(w->state.t1, Qt::Key_Return);
    QTest::keyClicks(w->state.t1, u"two\ttab"_qs);
    QTextCursor cursor = w->state.t1->textCursor();
    // Inserted through a cursor because these characters have no plain key to click. The document
    // changes just as it does for typing.
    cursor.insertText(u"\u00A0nbsp\u2028ls é"_qs);
    // Qt's own toPlainText() turns a no-break space into a space and U+2028 into a line break, so
    // reading the area that way would fail here.
    QCOMPARE(area_text(w->state.t1), u"one\ntwo\ttab\u00A0nbsp\u2028ls é"_qs);

    // An edit of a text the program put there is read from the document.
    set_area_text(w->state.t1, u"ab\ncd"_qs);
    w->state.t1->moveCursor(QTextCursor::End);
    QTest::keyClicks(w->state.t1, u"e"_qs);
    QCOMPARE(area_text(w->state.t1), u"ab\ncde"_qs);
    // Undo takes back the typed "e" and stops at the text the program had set.
    QTest::keyClick(w->state.t1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(area_text(w->state.t1), u"ab\ncd"_qs);
}

// The left column stays 220 wide and the strip 40 high at every size, and the text areas take the
// rest: 780, 1380 and 380 wide for the three windows. The sizes go up and then down, so shrinking
// is covered too.
void TestMainWindow::resizing_keeps_the_column_and_the_strip()
{
    auto* left_bar = w->screen->findChild<QFrame*>(u"left_bar"_qs);
    auto* top_bar = w->screen->findChild<QFrame*>(u"top_bar"_qs);
    for (const QSize size : {QSize(1000, 650), QSize(1600, 1000), QSize(600, 400)}) {
        w->screen->resize(size);
        QCoreApplication::processEvents();
        // Retries because the window system may apply a resize some time after it was asked for.
        // The geometry below means nothing until the size has arrived.
        QTRY_COMPARE(w->screen->size(), size);
        QCOMPARE(left_bar->width(), 220);
        QCOMPARE(left_bar->height(), size.height());
        QCOMPARE(top_bar->height(), 40);
        QCOMPARE(w->state.t1->width(), size.width() - 220);
        QCOMPARE(w->state.t2->width(), size.width() - 220);
        QVERIFY(w->state.t1->y() < w->state.t2->y());
    }
}

void TestMainWindow::quit_and_closing_end_the_event_loop_data()
{
    QTest::addColumn<bool>("by_quit_button");
    QTest::newRow("quit button") << true;
    QTest::newRow("closing the window") << false;
}

void TestMainWindow::quit_and_closing_end_the_event_loop()
{
    QFETCH(bool, by_quit_button);
    // A zero timer fires only once the event loop runs, so the click or close happens inside
    // exec(), which blocks this function until then.
    QTimer::singleShot(0, w->screen.get(), [&] {
        if (by_quit_button)
            QTest::mouseClick(w->button("btn5"), Qt::LeftButton);
        else
            w->screen->close();
    });
    QTimer safety;
    safety.setSingleShot(true);
    // If neither way ends the loop, this ends it after ten seconds with code 1, and the comparison
    // with 0 fails where the test would otherwise hang.
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestMainWindow::texts_stand_out_under_any_palette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("in_save_dialog");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("measure");
    // One thing to measure, named once here and crossed with both palettes below. The last member
    // is only used for the row's name, as in "dark, tick box of chk".
    struct Row {
        bool in_save_dialog;
        QString widget;
        Measure measure;
        const char* what;
    };
    const Row rows[] = {
        {false, u"prompt_label"_qs, Measure::Text, "text"},
        {false, u"key_label"_qs, Measure::Text, "text"},
        {false, u"key_entry"_qs, Measure::Text, "text"},
        {false, u"t1"_qs, Measure::Text, "text"},
        {false, u"t2"_qs, Measure::Text, "text"},
        {false, u"t2"_qs, Measure::Selection, "selection"},
        {false, u"btn2"_qs, Measure::Text, "text"},
        {false, u"mode_single"_qs, Measure::Text, "text"},
        {false, u"progress_what"_qs, Measure::Text, "text"},
        {false, u"progress_cancel"_qs, Measure::Text, "text"},
        // The read-only input's note, as any notice.
        {false, u"big_input_note/notice_text"_qs, Measure::Text, "text"},
        {false, u"big_input_note/notice_action"_qs, Measure::Text, "text"},
        {true, u"What do you want to save?"_qs, Measure::Text, "text"},
        {true, u"save_output"_qs, Measure::Text, "text"},
        {true, u"chk"_qs, Measure::Text, "text"},
        {true, u"chk"_qs, Measure::TickBox, "tick box"},
        {true, u"chk"_qs, Measure::Tick, "tick"},
        {true, u"bt1"_qs, Measure::Text, "text"},
    };
    for (const bool dark : {false, true}) {
        for (const Row& row : rows) {
            QTest::addRow("%s, %s of %s", dark ? "dark" : "light", row.what,
                          qPrintable(row.widget))
                << dark << row.in_save_dialog << row.widget << int(row.measure);
        }
    }
}

// Brings the target widget on screen under the chosen palette, renders it without and with the
// detail to be measured, and compares the contrast found with the ratio wanted for that kind of
// detail.
void TestMainWindow::texts_stand_out_under_any_palette()
{
    QFETCH(bool, dark);
    QFETCH(bool, in_save_dialog);
    QFETCH(QString, widget);
    QFETCH(int, measure);

    // The desktop's palette, set before the window is built, as at start-up.
    const QPalette original = QApplication::palette();
    // A failing check returns from the function at once. The guard puts the palette back on that
    // path too, so later rows do not inherit it.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
    QApplication::setPalette(dark ? dark_palette() : QApplication::style()->standardPalette());
    // Replaces the window init() made, which was built under the earlier palette.
    w = std::make_unique<TestWindow>();

    QWidget* window = w->screen.get();
    if (in_save_dialog) {
        QTest::mouseClick(w->button("btn4"), Qt::LeftButton);
        window = w->screen->findChild<QDialog*>(u"save_dialog"_qs);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    QWidget* target = find_widget(window, widget);
    QVERIFY2(target, qPrintable(widget));
    // The strip's texts are measured while it is at work, so it is started first if the target
    // lies inside it.
    if (quindle::ProgressStrip* strip = w->state.progress_strip; strip && strip->isAncestorOf(target))
        strip->start(u"Encoding"_qs, [] {});
    // The notice in the big view can only be rendered once that view is showing. The normal input
    // makes room for it, and the notice is given an action so that its button appears as well.
    if (w->state.input.big_view()->isAncestorOf(target)) {
        w->state.t1->hide();
        w->state.input.big_view()->show();
        w->state.input.big_view()->note()->show_notice(quindle::NoticeKind::Information, u"Read-only"_qs,
                                                {u"Edit anyway"_qs, [] {}});
    }
    // Keeps a widget's own words where it has some. The key field starts empty, so it gets the
    // sample sentence; without any text the two renderings would be the same and measure 0.
    const QString own_text = target->property("text").toString();
    const QString text = own_text.isEmpty() ? u"Attack at dawn, 6 AM!"_qs : own_text;

    double found = 0;
    double wanted = 4.5; // for text; 3 for marks
    switch (Measure(measure)) {
    case Measure::Text: {
        // Emptied first, so that the text itself is the only difference between the two images.
        show_text(target, QString());
        const QImage bare = rendering(target);
        show_text(target, text);
        found = contrast_of_change(bare, rendering(target));
        break;
    }
    case Measure::Selection: {
        show_text(target, text);
        // Focus is taken before the first image. Both images then show the focused state, and only
        // the selection differs between them. Within it the commonest colour is the highlight, and
        // the farthest one is the selected text.
        target->setFocus();
        QTRY_VERIFY(target->hasFocus());
        const QImage plain = rendering(target);
        select_all(target);
        found = contrast_of_change(plain, rendering(target));
        break;
    }
    case Measure::Tick: {
        auto* box = qobject_cast<QCheckBox*>(target);
        box->setChecked(false);
        // The box and its label are in both images, so the changed pixels belong to the tick
        // alone.
        const QImage unticked = rendering(box);
        box->setChecked(true);
        found = contrast_of_change(unticked, rendering(box));
        wanted = 3;
        break;
    }
    case Measure::TickBox: {
        // The empty box against the dialog around it.
        auto* box = qobject_cast<QCheckBox*>(target);
        box->setChecked(false);
        QStyleOptionButton option;
        option.initFrom(box);
        const QImage image = rendering(box);
        const qreal scale = image.devicePixelRatio();
        // The style knows where the box sits inside the widget. The rectangle is in logical units,
        // and the image is in device pixels.
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        // Rounds outwards so that no edge pixel is missed. QRect's right() is the last column
        // inside, so 1 is added before scaling and taken off after it: columns 0 to 12 at scale
        // 1.5 reach 13 * 1.5 = 19.5, rounded up to 20, so the last pixel is 19.
        const QRect pixels(QPoint(qFloor(indicator.left() * scale), qFloor(indicator.top() * scale)),
                           QPoint(qCeil((indicator.right() + 1) * scale) - 1,
                                  qCeil((indicator.bottom() + 1) * scale) - 1));
        QVERIFY(image.rect().contains(pixels));
        // The commonest colour of the whole check box, label included, stands for the dialog
        // behind it. One clearly different pixel in the indicator is enough to reach the ratio.
        const QRgb around = commonest_colour(image, image.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                found = std::max(found, contrast(image.pixel(x, y), around));
        }
        wanted = 3;
        break;
    }
    }
    QVERIFY2(found >= wanted, qPrintable(u"contrast %1:1"_qs.arg(found, 0, 'f', 2)));
}

namespace {

// The left bar's buttons as a style sheet drew them before they had a style
// of their own.
constexpr char left_bar_button_sheet[] = R"(
QFrame#left_bar { background: @dark; }
QFrame#left_bar QPushButton {
    background: @raised; color: white; border: 0;
    padding: 8px 12px; margin: 5px 10px;
}
QFrame#left_bar QPushButton:pressed { background: #4a4a4a; }
QFrame#left_bar QPushButton:focus { outline: 1px dotted white; }
)";

// Drawn in code, so the test needs no image file. The smooth edge of the circle leaves
// half-transparent pixels, which show whether both ways of drawing blend the icon alike.
QIcon test_icon()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xf5, 0xb8, 0x2e));
    painter.drawEllipse(QRectF(6, 6, 36, 36));
    // Ends the painting before the pixmap is copied into the icon; a pixmap should not be copied
    // while a painter is still at work on it.
    painter.end();
    return QIcon(pixmap);
}

enum class ButtonState { Plain, Pressed, Focused, Disabled };

// A bar of the left column's width holding one button in `state`, drawn
// either by the style sheet or by the buttons' own style.
QImage left_bar_button(bool own_style, ButtonState state)
{
    // Everything but the source of the look is the same for both variants: size, layout, icon and
    // text. Any differing pixel therefore comes from the style or the sheet.
    std::unique_ptr<QFrame> bar;
    if (own_style)
        bar = std::make_unique<quindle::FilledFrame>(QColor(QLatin1String(quindle::colours::dark)));
    else
        bar = std::make_unique<QFrame>();
    // The sheet's selectors match on this name, so without it the rules would not apply.
    bar->setObjectName(u"left_bar"_qs);
    if (!own_style)
        bar->setStyleSheet(quindle::with_colours(QLatin1String(left_bar_button_sheet)));
    bar->setFixedSize(220, 60);
    // The layout belongs to the bar, and adding the button to it makes the bar the button's
    // parent. Destroying the bar frees both.
    auto* column = new QVBoxLayout(bar.get());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* button = new QPushButton(test_icon(), u"Encode"_qs);
    button->setIconSize(QSize(24, 24));
    button->setAutoDefault(true);
    quindle::DarkButtonStyle style;
    if (own_style)
        button->setStyle(&style);
    column->addWidget(button);
    column->addStretch(1);
    bar->show();
    // A widget has the focus only in the active window, so the Focused state could never be
    // reached without this.
    QApplication::setActiveWindow(bar.get());
    // A null image tells the caller that the state could not be set up. The wait for focus below
    // does the same.
    if (!QTest::qWaitForWindowExposed(bar.get()))
        return {};
    switch (state) {
    case ButtonState::Plain:
        break;
    case ButtonState::Pressed:
        // Shows the button held down without sending a click.
        button->setDown(true);
        break;
    case ButtonState::Focused:
        // Given as though by the Tab key, since styles may leave out the focus mark when the focus
        // came from the mouse.
        button->setFocus(Qt::TabFocusReason);
        if (!QTest::qWaitFor([&] { return button->hasFocus(); }))
            return {};
        break;
    case ButtonState::Disabled:
        button->setEnabled(false);
        break;
    }
    return bar->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestMainWindow::left_bar_buttons_look_as_their_style_sheet_drew_them_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("dark");
    const std::pair<const char*, ButtonState> states[] = {{"plain", ButtonState::Plain},
                                                          {"pressed", ButtonState::Pressed},
                                                          {"focused", ButtonState::Focused},
                                                          {"disabled", ButtonState::Disabled}};
    // Four states under two palettes give eight rows. The palette is varied to show that neither
    // way of drawing picks up a desktop colour the other does not.
    for (const bool dark : {false, true}) {
        for (const auto& [name, state] : states)
            QTest::addRow("%s, %s palette", name, dark ? "dark" : "light") << int(state) << dark;
    }
}

// Pixel for pixel, in every state a user can see.
void TestMainWindow::left_bar_buttons_look_as_their_style_sheet_drew_them()
{
    QFETCH(int, state);
    QFETCH(bool, dark);
    // The main window is not needed here, and with it gone only the bar competes to be the active
    // window.
    w.reset();
    const QPalette original = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
    QApplication::setPalette(dark ? dark_palette() : QApplication::style()->standardPalette());
    const QImage sheet = left_bar_button(false, ButtonState(state));
    const QImage own = left_bar_button(true, ButtonState(state));
    // Two null images compare as equal. Without this check, a setup that failed for both variants
    // would pass as a perfect match.
    QVERIFY(!sheet.isNull());
    QCOMPARE(own.size(), sheet.size());
    QVERIFY(own == sheet);
}

// Each row pairs a font from the program's helper with the full list of families it stands for, in
// order of preference. The lists are written out here, so a change to the helpers' own lists has
// to be made in both places.
void TestMainWindow::named_fonts_match_as_their_whole_lists_did_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QStringList>("families");
    QTest::newRow("Arial") << quindle::arial(14)
                           << QStringList{u"Arial"_qs, u"Liberation Sans"_qs, u"Arimo"_qs, u"DejaVu Sans"_qs};
    QTest::newRow("Arial Black") << quindle::arial_black(14)
                                 << QStringList{u"Arial Black"_qs, u"Liberation Sans"_qs, u"Arimo"_qs,
                                                u"DejaVu Sans"_qs};
    QTest::newRow("Segoe UI") << quindle::segoe_ui(10)
                              << QStringList{u"Segoe UI"_qs, u"Noto Sans"_qs, u"Open Sans"_qs,
                                             u"DejaVu Sans"_qs, u"Liberation Sans"_qs};
}

// A font names only the family it will be drawn in, the one Qt picks from
// the whole list of stand-ins.
void TestMainWindow::named_fonts_match_as_their_whole_lists_did()
{
    QFETCH(QFont, font);
    QFETCH(QStringList, families);
    // A copy, so size and weight stay the same and only the families differ.
    QFont whole = font;
    whole.setFamilies(families);
    // QFontInfo reports the font Qt really found, not the one asked for. Comparing names in the
    // QFont itself would say nothing about what gets drawn.
    QCOMPARE(QFontInfo(font).family(), QFontInfo(whole).family());
    QCOMPARE(QFontInfo(font).weight(), QFontInfo(whole).weight());
    // A font cut down to one family must name an installed one. If it still carries several, only
    // the two comparisons above apply.
    if (font.families().size() == 1)
        QVERIFY(QFontDatabase::families().contains(font.families().front(), Qt::CaseInsensitive));
}

// Supplies main() with a QApplication, which widgets need. The class is declared in a source file,
// so its moc output has to be included below it.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
