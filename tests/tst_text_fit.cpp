// Each language's words fit the widgets of the fixed-size window, of the
// save dialog and of the known word's dialog: none of their texts asks for
// more room than it is given. Run at scale 1 and, by the test list, at
// scale 2.
#include "catalogues.h"
#include "gui_helpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestTextFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void texts_fit_data();
    void texts_fit();
};

namespace {

// The texts of `top`'s shown buttons and labels that need more width than
// they have, as "name: text (needed > given)".
QStringList cut_texts(const QWidget* top)
{
    QStringList cut;
    auto check = [&cut](const QWidget* widget, const QString& text) {
        if (text.isEmpty() || !widget->isVisibleTo(widget->window()))
            return;
        const int needed = widget->sizeHint().width();
        if (needed > widget->width())
            cut << u"%1: %2 (%3 > %4)"_s.arg(widget->objectName(), text).arg(needed).arg(widget->width());
    };
    const auto buttons = top->findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons)
        check(button, button->text());
    const auto labels = top->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        // A wrapping label (a notice) takes the lines it needs.
        if (!label->wordWrap())
            check(label, label->text());
    }
    return cut;
}

} // namespace

void TestTextFit::texts_fit_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr", "es", "it", "nl", "pt_BR", "pt_PT", "pl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTextFit::texts_fit()
{
    QFETCH(QString, language);
    const quindle::Catalogues catalogues{QLocale(language)};
    TestWindow w;
    QStringList cut = cut_texts(w.screen.get());
    QTest::mouseClick(w.button("btn4"), Qt::LeftButton);
    auto* dialog = w.screen->findChild<QDialog*>(u"save_dialog"_s);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    cut += cut_texts(dialog);
    dialog->close();
    // The known word's dialog, whose words came this round: its label and
    // its buttons.
    auto* with_word = w.screen->findChild<QAction*>(u"find_key_with_word"_s);
    QVERIFY(with_word);
    const auto watch = on_next_modal(
        [&cut](QWidget* modal) {
            cut += cut_texts(modal);
            modal->close();
        },
        [](QWidget* modal) { return modal->objectName() == u"known_word_dialog"_s; });
    with_word->trigger();
    QVERIFY(watch->ran);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
}

QTEST_MAIN(TestTextFit)
#include "tst_text_fit.moc"
