// "Find the key" in the window: the input area's context menu and Ctrl+K
// fill the key field and say so in the notice; a text too short to tell
// changes nothing. The key reaches no log.
#include "gui_helpers.h"

#include "area_text.h"
#include "cipher.h"
#include "input_area.h"
#include "notice_bar.h"
#include "text_view.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>

using quindle::area_text;
using quindle::NoticeKind;
using quindle::notice_bar_of;
using quindle::set_area_text;

namespace {

const QString plain_text = QStringLiteral(
    "It was the best of evenings for a long walk by the river. The water ran high after the "
    "rain, and the old bridge shook a little under the carts that went over it to the market. "
    "Nobody on the path seemed to mind; they talked of the harvest and of the fair next week.");

QString enciphered(const QString& text, const QString& key)
{
    return cipher::shift_by_key(text, cipher::parse_key_digits(key), cipher::Direction::Forward);
}

} // namespace

class TestFindKey : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void ctrl_k_finds_the_key_and_decode_reads_the_text();
    void the_context_menu_offers_it_with_its_shortcut_data();
    void the_context_menu_offers_it_with_its_shortcut();
    void a_text_that_reads_as_no_language_keeps_the_typed_key();
    void a_known_word_asked_for_in_a_dialog_data();
    void a_known_word_asked_for_in_a_dialog();
    void too_few_letters_change_nothing_data();
    void too_few_letters_change_nothing();

private:
    QString notice_text() const { return notice_bar_of(w->screen.get())->text(); }
    bool notice_shown() const { return notice_bar_of(w->screen.get())->isVisible(); }

    std::unique_ptr<TestWindow> w;
};

void TestFindKey::init()
{
    w = std::make_unique<TestWindow>();
    // On X11 without a window manager, Qt sets the input focus itself.
    w->screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->screen.get()));
}

void TestFindKey::cleanup()
{
    w.reset();
}

void TestFindKey::ctrl_k_finds_the_key_and_decode_reads_the_text()
{
    set_area_text(w->state.t1, enciphered(plain_text, u"31415"_qs));
    w->state.key_entry->setText(u"typed before"_qs);
    w->state.t1->setFocus();

    StderrCapture capture;
    QTest::keyClick(w->state.t1, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(capture.finish(), QByteArray());

    QCOMPARE(w->state.key_entry->text(), u"31415"_qs);
    QVERIFY(notice_shown());
    QCOMPARE(notice_bar_of(w->screen.get())->kind(), NoticeKind::Information);
    QVERIFY2(notice_text().startsWith(
                 u"Key 31415 found: the text reads as English. Press Decode to read it."_qs),
             qPrintable(notice_text()));
    // It never deciphers by itself.
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);

    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), plain_text);
}

void TestFindKey::the_context_menu_offers_it_with_its_shortcut_data()
{
    QTest::addColumn<bool>("read_only");
    QTest::newRow("editor") << false;
    QTest::newRow("read-only input") << true;
}

void TestFindKey::the_context_menu_offers_it_with_its_shortcut()
{
    QFETCH(bool, read_only);
    QWidget* viewport = w->state.t1->viewport();
    if (read_only) {
        // A line too long to edit: the input is shown read-only.
        const QString text = enciphered(plain_text.repeated(800), u"27"_qs);
        w->state.input.set_text(text, quindle::shape_of(text));
        QVERIFY(w->state.input.is_read_only());
        viewport = w->state.input.big_view()->view()->viewport();
    } else {
        set_area_text(w->state.t1, enciphered(plain_text, u"27"_qs));
    }

    const SeenMenu menu = choose_in_context_menu(viewport, u"Find the key"_qs);
    QAction* entry = menu.chosen;
    const qsizetype entries = menu.entries.size();
    QVERIFY(menu.seen);
    QVERIFY(menu.closed);

    QVERIFY(entry);
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    QVERIFY(entry->isShortcutVisibleInContextMenu());
    // The area's own entries are still there.
    QVERIFY(entries > 2);
    QTRY_COMPARE(w->state.key_entry->text(), u"27"_qs);
    QVERIFY(notice_text().startsWith(u"Key 27 found: the text reads as English."_qs));
}

// Letters in words, but drawn at random: no shift of any language.
void TestFindKey::a_text_that_reads_as_no_language_keeps_the_typed_key()
{
    set_area_text(w->state.t1, u"Qxv jzpw kfrt bmyl ozwq vhxk dtng cpfz, wrkq lmzv ybtx jgsd hqnw "
                               "fzvp xcrk bwml tqzj vkhd. Nyxp gzqr wmvt kbjl dfxs zhqv pwcn."_qs);
    w->state.key_entry->setText(u"typed"_qs);
    w->state.key_entry->setFocus();

    StderrCapture capture;
    QTest::keyClick(w->state.key_entry, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(capture.finish(), QByteArray());

    QCOMPARE(w->state.key_entry->text(), u"typed"_qs);
    QVERIFY(notice_shown());
    QCOMPARE(notice_text(), u"No key of up to 12 digits makes this text read as one of the 20 "
                            "languages Find the key knows."_qs);
    QPushButton* use = notice_bar_of(w->screen.get())->action_button();
    QVERIFY(use->isVisible());
    QVERIFY2(use->text().startsWith(u"Use "_qs), qPrintable(use->text()));
    const QString likeliest = use->text().mid(4);
    QVERIFY(!likeliest.isEmpty());
    QVERIFY(std::all_of(likeliest.begin(), likeliest.end(), [](QChar c) { return c.isDigit(); }));

    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(w->state.key_entry->text(), likeliest);
    QVERIFY(!notice_shown());
    // Using it is one edit of the key field: Ctrl+Z there brings the typed key back.
    w->state.key_entry->setFocus();
    QTest::keyClick(w->state.key_entry, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w->state.key_entry->text(), u"typed"_qs);
}

// The context menu's entry asks for the word in a small dialog; the user
// types it and clicks the dialog's button, or cancels it.
void TestFindKey::a_known_word_asked_for_in_a_dialog_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("notice");
    QTest::newRow("a word of the text") << u"bridge"_qs << true << u"31415"_qs
        << u"Key 31415 found: the text reads as English and holds “bridge”. Press Decode to read it."_qs;
    QTest::newRow("a word no key puts anywhere") << u"qqqqqqqqqqqqqqqqqqqqqqqqqqqq"_qs << true << u"typed"_qs
        << u"No key of up to 12 digits puts “qqqqqqqqqqqqqqqqqqqqqqqqqqqq” anywhere in this text."_qs;
    QTest::newRow("cancelled") << u"bridge"_qs << false << u"typed"_qs << QString();
}

void TestFindKey::a_known_word_asked_for_in_a_dialog()
{
    QFETCH(QString, word);
    QFETCH(bool, accept);
    QFETCH(QString, key);
    QFETCH(QString, notice);
    set_area_text(w->state.t1, enciphered(plain_text, u"31415"_qs));
    w->state.key_entry->setText(u"typed"_qs);

    bool asked = false;
    const auto watch = on_next_modal(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            asked = true;
            QCOMPARE(dialog->windowTitle(), u"Find the key with a known word"_qs);
            auto* field = dialog->findChild<QLineEdit*>();
            QVERIFY(field);
            QTest::keyClicks(field, word);
            const auto buttons = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(buttons);
            QTest::mouseClick(buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        },
        [](QWidget* modal) { return qobject_cast<QInputDialog*>(modal) != nullptr; });
    const SeenMenu menu = choose_in_context_menu(w->state.t1->viewport(), u"Find the key with a known word"_qs);
    QVERIFY(menu.chosen);
    QTRY_VERIFY(asked);

    QTRY_COMPARE(w->state.key_entry->text(), key);
    if (notice.isEmpty())
        QVERIFY(!notice_shown());
    else
        QTRY_COMPARE(notice_text().left(notice.size()), notice);
}

void TestFindKey::too_few_letters_change_nothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("letters");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("digits and signs") << u"12 + 30 = 42!\n"_qs << 0;
    QTest::newRow("three words") << u"Hi, bo."_qs << 4;
    QTest::newRow("letters of other scripts only") << u"Ωμέγα дом 日本語"_qs << 0;
}

void TestFindKey::too_few_letters_change_nothing()
{
    QFETCH(QString, text);
    QFETCH(int, letters);
    set_area_text(w->state.t1, text);
    w->state.key_entry->setText(u"9"_qs);
    // Where the line-editing key (delete to the end) would show.
    w->state.key_entry->setCursorPosition(0);
    w->state.key_entry->setFocus();

    StderrCapture capture;
    QTest::keyClick(w->state.key_entry, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(capture.finish(), QByteArray());

    QCOMPARE(w->state.key_entry->text(), u"9"_qs);
    QCOMPARE(area_text(w->state.t1), text);
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);
    QVERIFY(notice_shown());
    const QString expected =
        QStringLiteral("Too few letters to find the key: the text holds %1 of the letters a to z, "
                       "and it takes at least %2. Write or load a longer text.")
            .arg(letters)
            .arg(cipher::guess_keys_min_letters);
    QCOMPARE(notice_text(), expected);
}

QTEST_MAIN(TestFindKey)
#include "tst_find_key.moc"
