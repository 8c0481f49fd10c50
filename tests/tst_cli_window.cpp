// quindles-decoder-cli and the window give the same text for the same text
// and key: the window's Encode and Decode, pressed on its real buttons,
// against the program run on the text's bytes.
#include "cli_run.h"
#include "gui_helpers.h"

#include "area_text.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCliWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void same_as_the_window_data();
    void same_as_the_window();
};

void TestCliWindow::same_as_the_window_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("encode");
    // Texts as the window holds them: its lines end in LF alone.
    const QString scripts = u"Größe naïve Ærø — “quotes” Привет, мир! Γειά σου κόσμε 中文字 "
                            u"한국어 カタカナ שלום مرحبا नमस्ते \U00010330\U00010331 \U0001F600 x\u0301y\n"_s;
    QRandomGenerator rng(5);
    QString latin;
    for (int i = 0; i < 3000; ++i)
        latin += QChar(char16_t((rng.bounded(2) ? u'a' : u'A') + rng.bounded(26)));
    QTest::newRow("many scripts, encode, 8 digits") << scripts.repeated(40) << u"31415926"_s << true;
    QTest::newRow("many scripts, decode, 40 digits")
        << scripts.repeated(40) << u"1234567890987654321012345678909876543210"_s << false;
    QTest::newRow("one digit, Arabic-Indic") << scripts << u"\u0667"_s << true;
    QTest::newRow("Latin letters only") << latin << u"2718"_s << false;
}

void TestCliWindow::same_as_the_window()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, encode);
    TestWindow w;
    set_area_text(w.state.t1, text);
    w.state.key_entry->setText(key);
    QTest::mouseClick(w.button(encode ? "btn2" : "btn3"), Qt::LeftButton);
    const QString window = quindle::area_text(w.state.t2);
    QCOMPARE(window.size(), text.size());

    QTemporaryDir dir;
    QVERIFY(write_all(dir.filePath(u"text.txt"_s), text.toUtf8()));
    QVERIFY(write_all(dir.filePath(u"key"_s), key.toUtf8()));
    const Ran ran = run_cli({encode ? u"encode"_s : u"decode"_s, u"--key-file"_s, u"key"_s, u"text.txt"_s},
                            dir.path());
    QCOMPARE(ran.err, QByteArray());
    QCOMPARE(ran.status, 0);
    QCOMPARE(QString::fromUtf8(ran.out), window);
}

QTEST_MAIN(TestCliWindow)
#include "tst_cli_window.moc"
