// The window in each of its languages: the texts come from the catalogue
// the start-up loads, Qt's own words match them, and the commands do what
// they do in English. English, the source, is a row like the others.
#include "area_text.h"
#include "catalogues.h"
#include "cipher.h"
#include "count_words.h"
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
#include <QSet>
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
    void counts_data();
    void counts();
    void portuguese_data();
    void portuguese();

private:
    static void languages();
    std::unique_ptr<quindle::Catalogues> catalogues;
    std::unique_ptr<Expected> words;
    std::unique_ptr<TestWindow> w;
};

namespace {
const QSet<QString> languages_of = {u"window"_s, u"refusals"_s, u"commands"_s, u"save_dialog"_s};
} // namespace

void TestLanguages::languages()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "it", "nl", "pt_BR", "pt_PT", "pl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestLanguages::init()
{
    // Only the rows named after a language get a window in it.
    if (!QTest::currentDataTag() || !languages_of.contains(QString::fromLatin1(QTest::currentTestFunction())))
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
// test list runs this with LANGUAGE, LANG or both set, and names the
// catalogue the window should speak in QUINDLE_EXPECTED_CATALOGUE ("en" for
// the source).
void TestLanguages::desktop_language()
{
    const QString wanted = qEnvironmentVariable("QUINDLE_EXPECTED_CATALOGUE", u"en"_s);
    const quindle::Catalogues desktop(QLocale::system());
    QCOMPARE(desktop.translated(), wanted != u"en");
    const Expected expected(wanted);
    QVERIFY(expected.loaded());
    TestWindow window;
    QCOMPARE(window.button("btn3")->text(), expected("Decode"));
    QCOMPARE(QCoreApplication::translate("quindle", "save"), expected("save"));
}

// A count in words, as the notes write a text's size: the digits grouped as
// the language groups them, the word in the form the count asks for.
void TestLanguages::counts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("written");
    const QString narrow = QString(QChar(0x202f));
    const QString no_break = QString(QChar::Nbsp);
    QTest::newRow("en 1") << u"en"_s << qint64(1) << u"1 character"_s;
    QTest::newRow("en 120004") << u"en"_s << qint64(120004) << u"120,004 characters"_s;
    QTest::newRow("de 1") << u"de"_s << qint64(1) << u"1 Zeichen"_s;
    QTest::newRow("de 120004") << u"de"_s << qint64(120004) << u"120.004 Zeichen"_s;
    QTest::newRow("de 2500000") << u"de"_s << qint64(2500000) << u"2,5 Millionen Zeichen"_s;
    QTest::newRow("fr 1") << u"fr"_s << qint64(1) << u"1 caractère"_s;
    QTest::newRow("fr 120004") << u"fr"_s << qint64(120004) << u"120"_s + narrow + u"004 caractères"_s;
    QTest::newRow("fr 1300000") << u"fr"_s << qint64(1300000) << u"1,3 million de caractères"_s;
    QTest::newRow("fr 2000000") << u"fr"_s << qint64(2000000) << u"2,0 millions de caractères"_s;
    QTest::newRow("es 1") << u"es"_s << qint64(1) << u"1 carácter"_s;
    QTest::newRow("es 3") << u"es"_s << qint64(3) << u"3 caracteres"_s;
    QTest::newRow("it 1") << u"it"_s << qint64(1) << u"1 carattere"_s;
    QTest::newRow("nl 1") << u"nl"_s << qint64(1) << u"1 teken"_s;
    QTest::newRow("pt_BR 1") << u"pt_BR"_s << qint64(1) << u"1 caractere"_s;
    QTest::newRow("pt_PT 1") << u"pt_PT"_s << qint64(1) << u"1 carácter"_s;
    QTest::newRow("pt_PT 120004") << u"pt_PT"_s << qint64(120004) << u"120"_s + no_break + u"004 caracteres"_s;
    QTest::newRow("pl 1") << u"pl"_s << qint64(1) << u"1 znak"_s;
    QTest::newRow("pl 2") << u"pl"_s << qint64(2) << u"2 znaki"_s;
    QTest::newRow("pl 5") << u"pl"_s << qint64(5) << u"5 znaków"_s;
    QTest::newRow("pl 12") << u"pl"_s << qint64(12) << u"12 znaków"_s;
    QTest::newRow("pl 22") << u"pl"_s << qint64(22) << u"22 znaki"_s;
    QTest::newRow("pl 120004") << u"pl"_s << qint64(120004) << u"120"_s + no_break + u"004 znaki"_s;
}

void TestLanguages::counts()
{
    QFETCH(QString, language);
    QFETCH(qint64, count);
    QFETCH(QString, written);
    const quindle::Catalogues chosen{QLocale(language)};
    QCOMPARE(QCoreApplication::translate("quindle", "%1 characters", nullptr, quindle::plural_of(count))
                 .arg(quindle::rounded_count(count)),
             written);
}

// Portugal's and Brazil's words: each is reached by its own name, and
// Portuguese alone speaks Brazil's.
void TestLanguages::portuguese_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("save");
    QTest::newRow("pt_PT") << u"pt_PT"_s << u"guardar"_s;
    QTest::newRow("pt_BR") << u"pt_BR"_s << u"salvar"_s;
    QTest::newRow("pt") << u"pt"_s << u"salvar"_s;
}

void TestLanguages::portuguese()
{
    QFETCH(QString, asked);
    QFETCH(QString, save);
    const quindle::Catalogues chosen{QLocale(asked)};
    QVERIFY(chosen.translated());
    QCOMPARE(QCoreApplication::translate("quindle", "save"), save);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
