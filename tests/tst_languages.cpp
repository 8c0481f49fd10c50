// The window in each of its languages: the texts come from the catalogue
// the start-up loads, Qt's own words match them, and the commands do what
// they do in English. English, the source, is a row like the others.
#include "area_text.h"
#include "catalogues.h"
#include "cipher.h"
#include "gui_helpers.h"
#include "notice_bar.h"
#include "text_view.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using quindle::area_text;
using quindle::set_area_text;

namespace {

// The catalogue a language's row expects, read apart from the one the
// window is given.
class Expected {
public:
    explicit Expected(const QString& language) : english_(language == u"en")
    {
        if (!english_)
            loaded_ = catalogue_.load(QLatin1String(quindle::catalogue_folder) + u"/quindles-decoder_"_s
                                      + language + u".qm"_s);
    }

    bool loaded() const { return english_ || loaded_; }

    // The words the window should show for `source`; empty when the
    // catalogue has none, which fails the comparison.
    QString operator()(const char* source) const
    {
        return english_ ? QString::fromUtf8(source) : catalogue_.translate("quindle", source);
    }

private:
    bool english_;
    bool loaded_ = false;
    QTranslator catalogue_;
};

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void window_data() { languages(); }
    void window();
    void refusals_data() { languages(); }
    void refusals();
    void commands_data() { languages(); }
    void commands();
    void save_dialog_data() { languages(); }
    void save_dialog();
    void desktop_language();

private:
    static void languages();
    std::unique_ptr<quindle::Catalogues> catalogues;
    std::unique_ptr<Expected> words;
    std::unique_ptr<TestWindow> w;
};

void TestLanguages::languages()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "it", "nl", "pt", "pl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestLanguages::init()
{
    if (!QTest::currentDataTag())
        return;
    const QString language = QString::fromUtf8(QTest::currentDataTag());
    // As the start-up does, before the window is built.
    catalogues = std::make_unique<quindle::Catalogues>(QLocale(language));
    words = std::make_unique<Expected>(language);
    QVERIFY(words->loaded());
    QCOMPARE(catalogues->translated(), language != u"en");
    w = std::make_unique<TestWindow>();
}

void TestLanguages::cleanup()
{
    w.reset();
    catalogues.reset();
    words.reset();
}

void TestLanguages::window()
{
    QFETCH(QString, language);
    const Expected& tr = *words;
    // The name and the shortcuts are the same in every language.
    QCOMPARE(w->screen->windowTitle(), u"Quindle's decoder"_s);
    const struct {
        const char* name;
        const char* source;
        QKeySequence shortcut;
    } buttons[] = {
        {"btn3", "Decode", Qt::CTRL | Qt::Key_D},     {"btn2", "Encode", Qt::CTRL | Qt::Key_E},
        {"btn1", "Upload a text file", Qt::CTRL | Qt::Key_O}, {"btn4", "save", Qt::CTRL | Qt::Key_S},
        {"btn", "Generate a key", Qt::CTRL | Qt::Key_G}, {"btn5", "quit", Qt::CTRL | Qt::Key_Q},
    };
    for (const auto& expected : buttons) {
        const QPushButton* button = w->button(expected.name);
        QCOMPARE(button->text(), tr(expected.source));
        QCOMPARE(button->shortcut(), expected.shortcut);
        QCOMPARE(button->toolTip(), u"%1 (%2)"_s.arg(tr(expected.source),
                                                   expected.shortcut.toString(QKeySequence::NativeText)));
    }
    QCOMPARE(w->screen->findChild<QRadioButton*>(u"mode_single"_s)->text(), tr("Single digit key"));
    QCOMPARE(w->screen->findChild<QRadioButton*>(u"mode_multi"_s)->text(), tr("Multi digit key"));
    QCOMPARE(w->screen->findChild<QLabel*>(u"prompt_label"_s)->text(), tr("Write your text here:"));
    QCOMPARE(w->screen->findChild<QLabel*>(u"key_label"_s)->text(), tr("Key:"));
    QCOMPARE(area_text(w->state.t2), tr("output here"));
    QCOMPARE(w->state.t1->accessibleName(), tr("input text"));
    QCOMPARE(w->state.t2->accessibleName(), tr("output text"));
    QCOMPARE(w->state.key_entry->accessibleName(), tr("key"));
    auto* find_key = w->screen->findChild<QAction*>(u"find_key"_s);
    QCOMPARE(find_key->text(), tr("Find the key"));
    QCOMPARE(find_key->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    // Qt's own words (the standard buttons, the file dialogs) in the same
    // language: a translated catalogue of Qt's is loaded with the program's.
    if (language != u"en")
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel"_s);
    else
        QCOMPARE(tr("Write your text here:"), u"Write your text here:"_s);
}

void TestLanguages::refusals()
{
    const Expected& tr = *words;
    // A missing key: the message box.
    set_area_text(w->state.t1, u"Some words"_s);
    const auto box = close_next_message_box();
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QVERIFY(box->seen);
    QCOMPARE(box->icon, QMessageBox::Critical);
    QCOMPARE(box->title, tr("error"));
    QCOMPARE(box->text, tr("generate a key first"));

    // A key without digits: the notice in the language, the standard error
    // line in English, with the cipher's own words.
    w->state.key_entry->setText(u"abc"_s);
    StderrCapture capture;
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(QString::fromUtf8(capture.finish()),
             u"quindles-decoder: encode failed: "_s + QString::fromUtf8(cipher::KeyWithoutDigits().what())
                 + u'\n');
    QCOMPARE(shown_notice(w->screen.get()), tr("The key holds no digit. Type digits, for example 31415."));
    auto* close = w->screen->findChild<QPushButton*>(u"notice_close"_s);
    QCOMPARE(close->accessibleName(), tr("Close notice"));
    QCOMPARE(close->toolTip(), tr("Close (Esc)"));
}

void TestLanguages::commands()
{
    const QString text = u"Attack at dawn, said Zoë.\nSecond line"_s;
    const QString key = u"31415"_s;
    const QString ciphered =
        cipher::shift_by_key(text, cipher::parse_key_digits(key), cipher::Direction::Forward);
    set_area_text(w->state.t1, text);
    w->state.key_entry->setText(key);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), ciphered);
    set_area_text(w->state.t1, ciphered);
    QTest::mouseClick(w->button("btn3"), Qt::LeftButton);
    QCOMPARE(area_text(w->state.t2), text);
    QCOMPARE(shown_notice(w->screen.get()), QString());
    // Generate a key writes digits, in every language.
    QTest::mouseClick(w->button("btn"), Qt::LeftButton);
    QVERIFY(!w->state.key_entry->text().isEmpty());
    for (const QChar digit : w->state.key_entry->text())
        QVERIFY(digit.isDigit());
}

void TestLanguages::save_dialog()
{
    const Expected& tr = *words;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    set_area_text(w->state.t1, u"Abc"_s);
    w->state.key_entry->setText(u"12"_s);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QTest::mouseClick(w->button("btn4"), Qt::LeftButton);
    auto* dialog = w->screen->findChild<QDialog*>(u"save_dialog"_s);
    QVERIFY(dialog);
    const QPointer<QDialog> alive(dialog);
    QCOMPARE(dialog->windowTitle(), tr("save ask?"));
    QCOMPARE(dialog->findChild<QLabel*>()->text(), tr("What do you want to save?"));
    QCOMPARE(dialog->findChild<QRadioButton*>(u"save_output"_s)->text(), tr("Output"));
    QCOMPARE(dialog->findChild<QRadioButton*>(u"save_input"_s)->text(), tr("text pole"));
    auto* chk = dialog->findChild<QCheckBox*>(u"chk"_s);
    QCOMPARE(chk->text(), tr("Add the key to the file?"));
    QCOMPARE(dialog->findChild<QPushButton*>(u"bt1"_s)->text(), tr("save"));
    QTest::mouseClick(chk, Qt::LeftButton);

    const QString path = dir.filePath(u"saved.txt"_s);
    const auto saved_box = close_next_message_box();
    const auto file_dialog = answer_next_file_dialog(path);
    QTest::mouseClick(dialog->findChild<QPushButton*>(u"bt1"_s), Qt::LeftButton);
    QVERIFY(file_dialog->seen);
    QCOMPARE(file_dialog->title, tr("Save file"));
    QCOMPARE(file_dialog->name_filters, QStringList({tr("Text files (*.txt)"), tr("All files (*)")}));
    QVERIFY(saved_box->seen);
    QCOMPARE(saved_box->title, tr("Saved"));
    QCOMPARE(saved_box->text, tr("File saved successfully!"));
    QTRY_VERIFY(alive.isNull());
    // The file holds what an English save writes: the output, then the key.
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(saved.readAll());
    QVERIFY(content.startsWith(area_text(w->state.t2)));
    QVERIFY(content.trimmed().endsWith(u"12"_s));
}

// The start-up's choice from the environment, as a desktop sets it: the
// test list runs this with LANGUAGE=pl:de too. The first language of
// LANGUAGE that has a catalogue wins; English, or none, leaves the source.
void TestLanguages::desktop_language()
{
    QString wanted;
    const QStringList preferred = QString::fromLocal8Bit(qgetenv("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    for (const QString& language : preferred) {
        if (language.startsWith(u"en"))
            break;
        if (Expected(language.left(2)).loaded()) {
            wanted = language.left(2);
            break;
        }
    }
    const quindle::Catalogues desktop(QLocale::system());
    QCOMPARE(desktop.translated(), !wanted.isEmpty());
    const QString decode = wanted.isEmpty() ? u"Decode"_s : Expected(wanted)("Decode");
    TestWindow window;
    QCOMPARE(window.button("btn3")->text(), decode);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
