// The text views' table of character advances: made when a wrap first needs
// it, one a font, shared by the views of that font, each character measured
// once; a new font wraps as a new view in it would.
#include "fonts.h"
#include "glyph_advances.h"
#include "gui_helpers.h"
#include "text_view.h"

#include <QSet>
#include <QTest>

using quindle::AdvanceTables;
using quindle::TextView;

namespace {

int tables_made()
{
    return AdvanceTables::of_application().tables_made();
}

int measured_in(const QFont& font)
{
    return AdvanceTables::of_application().table_for(font)->measured();
}

// The space is measured first, whatever the text.
int distinct_characters(const QString& text)
{
    const QString with_space = text + u' ';
    return int(QSet<QChar>(with_space.begin(), with_space.end()).size());
}

QList<qsizetype> row_starts(const TextView& view)
{
    QList<qsizetype> starts;
    for (qsizetype row = 0; row < view.row_count(); ++row)
        starts << view.row_start(row);
    return starts;
}

} // namespace

class TestGlyphAdvances : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void the_window_measures_only_the_characters_it_shows();
    void views_of_one_font_share_one_table();
    void a_new_font_wraps_as_a_new_view_in_it_does_data();
    void a_new_font_wraps_as_a_new_view_in_it_does();
};

// The window sets fonts, sizes and texts while it is built and shown: each
// of them wrapped its views again and measured all 768 characters again.
void TestGlyphAdvances::the_window_measures_only_the_characters_it_shows()
{
    const int made_before = tables_made();
    TestWindow window;
    window.screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.screen.get()));
    QCoreApplication::processEvents();
    // Only the output area holds a text; the read-only input is empty.
    QCOMPARE(tables_made() - made_before, 1);
    const QString shown = window.state.t2->text();
    QVERIFY(!shown.isEmpty());
    const int measured = measured_in(window.state.t2->font());
    QVERIFY2(measured > 0 && measured <= distinct_characters(shown), qPrintable(QString::number(measured)));
    QCOMPARE(tables_made() - made_before, 1);
}

void TestGlyphAdvances::views_of_one_font_share_one_table()
{
    const QFont font = quindle::arial(14);
    const QString first = u"a cab"_qs;
    const QString second = u"bad cab, dab"_qs;
    const int made_before = tables_made();
    TextView one;
    TextView two;
    one.setFont(font);
    two.setFont(font);
    one.resize(300, 200);
    two.resize(200, 200);
    one.show();
    two.show();
    QVERIFY(QTest::qWaitForWindowExposed(&one));
    QVERIFY(QTest::qWaitForWindowExposed(&two));
    QCOMPARE(tables_made() - made_before, 0);

    one.set_text(first);
    two.set_text(second);
    QCOMPARE(tables_made() - made_before, 1);
    const int measured = measured_in(font);
    QCOMPARE(measured, distinct_characters(first + second));

    // Another width, the same font set again, a copy of it, the texts again:
    // nothing is measured anew.
    one.resize(150, 200);
    two.setFont(quindle::arial(14));
    one.setFont(QFont(font));
    two.set_text(first);
    one.set_text(second);
    QCoreApplication::processEvents();
    QCOMPARE(tables_made() - made_before, 1);
    QCOMPARE(measured_in(font), measured);
}

void TestGlyphAdvances::a_new_font_wraps_as_a_new_view_in_it_does_data()
{
    QTest::addColumn<QFont>("font");

    QTest::newRow("heavier") << quindle::arial_black(14);
    QTest::newRow("bigger") << quindle::arial(20);
    QTest::newRow("another family") << quindle::segoe_ui(14);
}

void TestGlyphAdvances::a_new_font_wraps_as_a_new_view_in_it_does()
{
    QFETCH(QFont, font);

    const QString text = u"The quick brown fox jumps over the lazy dog. "_qs.repeated(12);
    TextView changed;
    changed.setFont(quindle::arial(14));
    changed.resize(300, 200);
    changed.set_text(text);
    const QList<qsizetype> before = row_starts(changed);
    changed.setFont(font);

    TextView fresh;
    fresh.setFont(font);
    fresh.resize(300, 200);
    fresh.set_text(text);
    QVERIFY(row_starts(fresh) != before);
    QCOMPARE(row_starts(changed), row_starts(fresh));
}

QTEST_MAIN(TestGlyphAdvances)
#include "tst_glyph_advances.moc"
