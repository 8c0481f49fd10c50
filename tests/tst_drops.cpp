// Files and texts dropped on the main window, as a file manager or another
// program drops them: the drag events go to the widget the platform would
// pick, the deepest one under the pointer that takes drops.
#include "gui_helpers.h"

#include "area_text.h"
#include "input_area.h"
#include "input_editor.h"
#include "notice_bar.h"
#include "text_file.h"
#include "text_view.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using quindle::area_text;
using quindle::notice_bar_of;

namespace {

const QString fixtures = QStringLiteral(QUINDLE_FIXTURES);
const QString lines = u"First line\nSecond line with é and 中\n\nLast line"_qs;

// A window that drags a file away when pressed, as a file manager does.
class FileSource : public QLabel {
public:
    explicit FileSource(const QString& path)
        : QLabel(QFileInfo(path).fileName()), path_(path)
    {
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(path_)});
        mime->setText(path_);
        drag->setMimeData(mime);
        action = drag->exec(Qt::CopyAction | Qt::MoveAction);
    }

public:
    Qt::DropAction action = Qt::IgnoreAction;

private:
    QString path_;
};

} // namespace

class TestDrops : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dropped_file_loads_like_upload_data();
    void dropped_file_loads_like_upload();
    void refused_drops_change_nothing_data();
    void refused_drops_change_nothing();
    void a_load_over_a_typed_text_can_be_undone_data();
    void a_load_over_a_typed_text_can_be_undone();
    void a_load_too_big_to_edit_can_be_undone_data();
    void a_load_too_big_to_edit_can_be_undone();
    void dropped_text_goes_into_the_input_area();
    void a_change_of_the_input_closes_the_notice_data();
    void a_change_of_the_input_closes_the_notice();
    void real_drag_under_x11();

private:
    QWidget* place(const QString& where) const;

    std::unique_ptr<TestWindow> w;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestDrops::init()
{
    w = std::make_unique<TestWindow>();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestDrops::cleanup()
{
    w.reset();
    dir.reset();
}

QWidget* TestDrops::place(const QString& where) const
{
    if (where == u"input area")
        return w->state.t1;
    if (where == u"output area")
        return w->state.t2;
    if (where == u"key field")
        return w->state.key_entry;
    if (where == u"button")
        return w->button("btn2");
    return w->screen->findChild<QFrame*>(u"top_bar"_qs);
}

void TestDrops::dropped_file_loads_like_upload_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("offered");
    const int copy_or_move = Qt::CopyAction | Qt::MoveAction;
    QTest::newRow("input area") << u"input area"_qs << copy_or_move;
    QTest::newRow("output area") << u"output area"_qs << copy_or_move;
    QTest::newRow("key field") << u"key field"_qs << copy_or_move;
    QTest::newRow("a button") << u"button"_qs << copy_or_move;
    QTest::newRow("the strip") << u"strip"_qs << copy_or_move;
    QTest::newRow("link only") << u"input area"_qs << int(Qt::LinkAction);
}

void TestDrops::dropped_file_loads_like_upload()
{
    QFETCH(QString, where);
    QFETCH(int, offered);
    const QString path = dir->filePath(u"letter.txt"_qs);
    QVERIFY(QFile::copy(fixtures + u"/lines_crlf.txt"_qs, path));
    w->state.key_entry->setText(u"42"_qs);
    QTest::keyClicks(w->state.t1, u"typed before"_qs);
    // A notice from before goes, as after any command that succeeds.
    w->state.key_entry->setText(u"no digit"_qs);
    QTest::mouseClick(w->button("btn2"), Qt::LeftButton);
    QVERIFY(!shown_notice(w->screen.get()).isEmpty());
    w->state.key_entry->setText(u"42"_qs);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // File managers offer the path as text too.
    mime.setText(path);
    const Qt::DropAction action = drop_on(place(where), mime, Qt::DropActions(offered));

    // Copied or linked, never moved: the file stays where it is.
    QCOMPARE(action, offered == Qt::LinkAction ? Qt::LinkAction : Qt::CopyAction);
    QCOMPARE(area_text(w->state.t1), lines);
    QCOMPARE(w->state.key_entry->text(), u"42"_qs);
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);
    QVERIFY(shown_notice(w->screen.get()).isEmpty());
    QVERIFY(QFile::exists(path));
    // The next file dialog opens where the file was.
    const auto dialog = answer_next_file_dialog(QString());
    QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
    QCOMPARE(dialog->directory, dir->path());
}

void TestDrops::refused_drops_change_nothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("notice");
    QTest::newRow("not UTF-8") << u"latin1.txt"_qs << u"\"%1/latin1.txt\": "_qs << QString();
    QTest::newRow("several files")
        << u"two files"_qs << u"2 files dropped: only one at a time"_qs
        << u"2 files were dropped, and the input area takes one. Drop a single text file."_qs;
    QTest::newRow("folder") << u"folder"_qs << u"\"%1/letters\": a dropped folder"_qs
                            << u"letters is a folder. Drop a single text file from it."_qs;
    // A name cannot clear the terminal or forge a line.
    QTest::newRow("folder with an escape in its name")
        << u"\x1b[2Jfolder"_qs << u"\"%1/\\u{1b}[2Jletters\\n\": a dropped folder"_qs
        << u"\\u{1b}[2Jletters\\n is a folder. Drop a single text file from it."_qs;
    QTest::newRow("remote address with an escape in its name")
        << u"\x1b[2Jremote"_qs << u"a dropped https address is not a file on this computer"_qs
        << u"\\u{1b}[2Jletter\\n.txt is not a file on this computer. Save it to a folder first, "
           u"then drop the saved file."_qs;
    QTest::newRow("remote address")
        << u"remote"_qs << u"a dropped https address is not a file on this computer"_qs
        << u"letter.txt is not a file on this computer. Save it to a folder first, then drop "
           u"the saved file."_qs;
    QTest::newRow("remote without a name")
        << u"remote host"_qs << u"a dropped ftp address is not a file on this computer"_qs
        << u"example.org is not a file on this computer. Save it to a folder first, then drop "
           u"the saved file."_qs;
}

void TestDrops::refused_drops_change_nothing()
{
    QFETCH(QString, what);
    QFETCH(QString, line);
    QFETCH(QString, notice);

    QList<QUrl> urls;
    if (what == u"latin1.txt") {
        QVERIFY(QFile::copy(fixtures + u"/latin1.txt"_qs, dir->filePath(what)));
        urls = {QUrl::fromLocalFile(dir->filePath(what))};
    } else if (what == u"two files") {
        for (const QString& name : {u"a.txt"_qs, u"b.txt"_qs}) {
            QVERIFY(QFile::copy(fixtures + u"/lines_lf.txt"_qs, dir->filePath(name)));
            urls.append(QUrl::fromLocalFile(dir->filePath(name)));
        }
    } else if (what == u"folder") {
        QVERIFY(QDir(dir->path()).mkdir(u"letters"_qs));
        // As file managers give folders: with a slash at the end.
        urls = {QUrl::fromLocalFile(dir->filePath(u"letters/"_qs))};
    } else if (what == u"\x1b[2Jfolder") {
        QVERIFY(QDir(dir->path()).mkdir(u"\x1b[2Jletters\n"_qs));
        urls = {QUrl::fromLocalFile(dir->filePath(u"\x1b[2Jletters\n/"_qs))};
    } else if (what == u"\x1b[2Jremote") {
        urls = {QUrl(u"https://example.org/mail/%1B%5B2Jletter%0A.txt"_qs)};
    } else if (what == u"remote") {
        urls = {QUrl(u"https://user:secret@example.org/mail/letter.txt?token=31415"_qs)};
    } else {
        urls = {QUrl(u"ftp://example.org/"_qs)};
    }
    const QString typed = u"typed and unsaved"_qs;
    QTest::keyClicks(w->state.t1, typed);
    w->state.key_entry->setText(u"271"_qs);
    const auto windows = QApplication::topLevelWidgets();

    QMimeData mime;
    mime.setUrls(urls);
    StderrCapture capture;
    drop_on(w->state.t1, mime);
    const QString printed = QString::fromUtf8(capture.finish());

    QCOMPARE(area_text(w->state.t1), typed);
    QCOMPARE(w->state.key_entry->text(), u"271"_qs);
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);
    const QString expected_line = u"quindles-decoder: upload failed: "_qs + line.arg(dir->path());
    QVERIFY2(printed.startsWith(expected_line), qPrintable(printed));
    QCOMPARE(printed.count(u'\n'), 1);
    QVERIFY(!printed.contains(u"secret"_qs) && !printed.contains(u"31415"_qs));
    const QString shown = shown_notice(w->screen.get());
    if (notice.isEmpty())
        QVERIFY(!shown.isEmpty());
    else
        QCOMPARE(shown, notice);
    QVERIFY(!shown.contains(typed));
    QCOMPARE(QApplication::topLevelWidgets(), windows);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestDrops::a_load_over_a_typed_text_can_be_undone_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("undo");
    QTest::newRow("dropped on the output area, Ctrl+Z") << u"drop"_qs << u"Ctrl+Z"_qs;
    QTest::newRow("uploaded, the menu's Undo") << u"upload"_qs << u"menu"_qs;
}

// A text too big to edit is shown read-only, and the editor, hidden, keeps
// what was typed until Undo in the view brings it back.
void TestDrops::a_load_too_big_to_edit_can_be_undone_data()
{
    QTest::addColumn<QString>("undo");
    QTest::newRow("Ctrl+Z") << u"Ctrl+Z"_qs;
    QTest::newRow("the menu's Undo") << u"menu"_qs;
}

void TestDrops::a_load_too_big_to_edit_can_be_undone()
{
    QFETCH(QString, undo);
    // Keys go to the active window's shortcuts.
    w->screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w->screen.get()));
    const QString path = dir->filePath(u"big.txt"_qs);
    const QString big = u"a line of the big text\n"_qs.repeated(quindle::editable_size / 23 + 1);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(big.toUtf8());
    }
    quindle::InputEditor* editor = w->state.t1;
    QTest::keyClicks(editor, u"typed first"_qs);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QCOMPARE(drop_on(w->state.t2, mime), Qt::CopyAction);
    quindle::TextView* view = w->state.input.big_view()->view();
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(view->text(), big);

    view->setFocus();
    if (undo == u"Ctrl+Z") {
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    } else {
        const SeenMenu menu = choose_in_context_menu(view->viewport(), u"&Undo"_qs);
        QVERIFY(menu.seen && menu.closed);
    }
    QTRY_VERIFY(editor->isVisible());
    QVERIFY(!w->state.input.big_view()->isVisible());
    QCOMPARE(area_text(editor), u"typed first"_qs);
    QCOMPARE(w->state.input.text(), u"typed first"_qs);
    QVERIFY(view->text().isEmpty());
    // The earlier editing goes on where it was.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(area_text(editor).size() < 11);

    // Over a read-only text, a load is not kept: its view offers no Undo.
    QCOMPARE(drop_on(w->state.t2, mime), Qt::CopyAction);
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(drop_on(w->state.t2, mime), Qt::CopyAction);
    QVERIFY(!w->state.input.big_view()->undo_action()->isEnabled());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(view->isVisible());
    QCOMPARE(view->text(), big);
}

// A slip of the mouse, or of the finger, on a file must not wipe what was
// typed: the load is one step back, and forward again.
void TestDrops::a_load_over_a_typed_text_can_be_undone()
{
    QFETCH(QString, how);
    QFETCH(QString, undo);
    // With a CR, a U+2029 and a U+FDD0, which the editor's document alters:
    // the text loaded comes back to the letter.
    const QString path = dir->filePath(u"every kind.txt"_qs);
    QVERIFY(QFile::copy(fixtures + u"/every_kind_of_character.txt"_qs, path));
    const QString loaded = quindle::read_text_file(path);
    quindle::InputEditor* editor = w->state.t1;
    QTest::keyClicks(editor, u"typed first"_qs);
    QTest::keyClicks(editor, u", then more"_qs);
    const QString typed = area_text(editor);

    if (how == u"drop") {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QCOMPARE(drop_on(w->state.t2, mime), Qt::CopyAction);
    } else {
        const auto dialog = answer_next_file_dialog(path);
        QTest::mouseClick(w->button("btn1"), Qt::LeftButton);
        QTRY_VERIFY(dialog->seen);
    }
    QCOMPARE(area_text(editor), loaded);

    editor->setFocus();
    if (undo == u"Ctrl+Z") {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    } else {
        const SeenMenu menu = choose_in_context_menu(editor->viewport(), u"&Undo"_qs);
        QVERIFY(menu.seen && menu.closed);
    }
    QCOMPARE(area_text(editor), typed);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(area_text(editor), loaded);
    // The history from before the load is still there.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(typed.startsWith(area_text(editor)) && area_text(editor).size() < typed.size(),
             qPrintable(area_text(editor)));
    QVERIFY(shown_notice(w->screen.get()).isEmpty());
}

void TestDrops::dropped_text_goes_into_the_input_area()
{
    QMimeData mime;
    mime.setText(u"dropped words"_qs);
    QCOMPARE(drop_on(w->state.t1, mime, Qt::CopyAction), Qt::CopyAction);
    QCOMPARE(area_text(w->state.t1), u"dropped words"_qs);
    QVERIFY(shown_notice(w->screen.get()).isEmpty());

    // Elsewhere a text has no place to go.
    QCOMPARE(drop_on(w->button("btn2"), mime, Qt::CopyAction), Qt::IgnoreAction);
    QCOMPARE(drop_on(w->state.t2, mime, Qt::CopyAction), Qt::IgnoreAction);
    QCOMPARE(area_text(w->state.t1), u"dropped words"_qs);
    QCOMPARE(area_text(w->state.t2), u"output here"_qs);
}

void TestDrops::a_change_of_the_input_closes_the_notice_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("text dropped") << u"drop"_qs;
    QTest::newRow("typed") << u"type"_qs;
    QTest::newRow("undone") << u"undo"_qs;
}

void TestDrops::a_change_of_the_input_closes_the_notice()
{
    QFETCH(QString, change);
    quindle::InputEditor* editor = w->state.t1;
    QTest::keyClicks(editor, u"typed"_qs);
    QVERIFY(QFile::copy(fixtures + u"/latin1.txt"_qs, dir->filePath(u"latin1.txt"_qs)));
    QMimeData refused;
    refused.setUrls({QUrl::fromLocalFile(dir->filePath(u"latin1.txt"_qs))});
    StderrCapture capture;
    drop_on(editor, refused);
    capture.finish();
    QVERIFY(!shown_notice(w->screen.get()).isEmpty());

    if (change == u"drop") {
        QMimeData text;
        text.setText(u" and dropped"_qs);
        QCOMPARE(drop_on(editor, text, Qt::CopyAction), Qt::CopyAction);
    } else if (change == u"type") {
        QTest::keyClicks(editor, u"!"_qs);
    } else {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    }
    QVERIFY(area_text(editor) != u"typed"_qs);
    QCOMPARE(shown_notice(w->screen.get()), QString());
}

// The pointer, moved and pressed through the X server, drags a file from
// another window onto the input area, the whole way through Qt's X11 drag
// and drop.
void TestDrops::real_drag_under_x11()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("a real drag needs an X server");
    const QString xdotool = QStandardPaths::findExecutable(u"xdotool"_qs);
    QVERIFY2(!xdotool.isEmpty(), "xdotool is missing: scripts/install-deps installs it");
    const QString path = dir->filePath(u"letter.txt"_qs);
    QVERIFY(QFile::copy(fixtures + u"/lines_lf.txt"_qs, path));
    QTest::keyClicks(w->state.t1, u"typed before"_qs);
    w->screen->move(0, 0);
    FileSource source(path);
    source.setGeometry(w->screen->frameGeometry().right() + 50, 100, 200, 100);
    source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&source));

    const QPoint from = source.mapToGlobal(source.rect().center());
    const QPoint to = w->state.t1->mapToGlobal(w->state.t1->rect().center());
    const auto at = [](QPoint point) {
        return QStringList{u"mousemove"_qs, QString::number(point.x()), QString::number(point.y())};
    };
    QProcess pointer;
    pointer.start(xdotool, at(from) + QStringList{u"mousedown"_qs, u"1"_qs, u"sleep"_qs, u"0.5"_qs}
                               + at(to - QPoint(20, 0)) + QStringList{u"sleep"_qs, u"0.3"_qs}
                               + at(to) + QStringList{u"sleep"_qs, u"0.3"_qs, u"mouseup"_qs, u"1"_qs});
    QVERIFY(pointer.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(area_text(w->state.t1), lines, 15000);
    // It may have ended while the drop was being taken.
    QVERIFY(pointer.state() == QProcess::NotRunning || pointer.waitForFinished());
    QCOMPARE(pointer.exitCode(), 0);
    QTRY_COMPARE(source.action, Qt::CopyAction);
    QVERIFY(shown_notice(w->screen.get()).isEmpty());
    QVERIFY(QFile::exists(path));
}

QTEST_MAIN(TestDrops)
#include "tst_drops.moc"
