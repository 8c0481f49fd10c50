// Many presses, dialogs, loads and saves in one session: memory and the
// number of live objects must stay flat. A save of a big text makes no
// copy of it. Loads without end leave every text whole.
#include "gui_helpers.h"

#include "area_text.h"
#include "cipher.h"
#include "editor_document.h"
#include "input_editor.h"
#include "save_dialog.h"
#include "text_limits.h"
#include "text_view.h"
#include "upload_command.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <climits>

namespace {

// AddressSanitizer holds freed memory in quarantine, so resident memory
// grows for that reason alone; LeakSanitizer checks for leaks there instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool resident_memory_is_meaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool resident_memory_is_meaningful = false;
#else
constexpr bool resident_memory_is_meaningful = true;
#endif
#else
constexpr bool resident_memory_is_meaningful = true;
#endif

// A field of /proc/self/status such as "VmRSS", in MiB.
double status_mib(const char* field)
{
    return double(quindle::process_status_bytes(field).value_or(0)) / (1024.0 * 1024.0);
}

double resident_mib()
{
    return status_mib("VmRSS");
}

// Sets the peak resident memory (VmHWM) back to what is resident now.
bool reset_peak()
{
    QFile clear_refs(QStringLiteral("/proc/self/clear_refs"));
    return clear_refs.open(QIODevice::WriteOnly) && clear_refs.write("5") == 1;
}

} // namespace

class TestLongUse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void memory_stays_flat();
    void saving_with_the_key_copies_no_text();
    void loads_past_what_a_document_addresses();
    void undo_keeps_the_last_loads_data();
    void undo_keeps_the_last_loads();
    void a_document_near_what_it_addresses_starts_afresh_data();
    void a_document_near_what_it_addresses_starts_afresh();
};

void TestLongUse::memory_stays_flat()
{
    TestWindow w;
    QTemporaryDir dir;
    const QString plain = u"A line of plain text, with some accents: é, ü, and ß.\n"_qs.repeated(19000);
    QVERIFY(plain.size() > 1000000);
    quindle::set_area_text(w.state.t1, plain);
    w.state.key_entry->setText(u"52917"_qs);
    w.state.savetype = quindle::SaveType::Input;

    const auto one_round = [&](int round) {
        for (int press = 0; press < 3; ++press) {
            w.button("btn2")->click();
            w.button("btn3")->click();
        }
        for (int i = 0; i < 5; ++i)
            w.button("btn4")->click();
        const auto dialogs = w.screen->findChildren<QDialog*>(u"save_dialog"_qs);
        for (QDialog* dialog : dialogs)
            dialog->close();
        const QString path = dir.filePath(QStringLiteral("round%1.txt").arg(round % 3));
        quindle::write_chosen_area(w.state, true, path);
        quindle::load_into_input(w.state, path);
        // The input area was saved with the key: strip the key again.
        QString loaded = quindle::area_text(w.state.t1);
        loaded.chop(w.state.key_entry->text().size());
        quindle::set_area_text(w.state.t1, loaded);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };

    // Undo keeps the texts of the last loads, a round's load among them: the
    // warm-up fills that history, so that what grows after it is a leak.
    const int warm_rounds = int(quindle::loads_kept_for_undo) + 1;
    for (int round = 0; round < warm_rounds; ++round)
        one_round(round);
    const double warm_mib = resident_mib();
    const qsizetype warm_objects = w.screen->findChildren<QObject*>().size();

    for (int round = warm_rounds; round < warm_rounds + 22; ++round)
        one_round(round);
    const double last_mib = resident_mib();
    const qsizetype last_objects = w.screen->findChildren<QObject*>().size();

    QCOMPARE(quindle::area_text(w.state.t1), plain);
    QCOMPARE(last_objects, warm_objects);
    qInfo("resident memory after warm-up %.1f MiB, after 22 rounds more %.1f MiB", warm_mib, last_mib);
    // Each round handles about 16 MiB of text; a leak of any of it shows.
    if (resident_memory_is_meaningful)
        QVERIFY2(last_mib - warm_mib < 8.0,
                 qPrintable(QStringLiteral("%1 -> %2 MiB").arg(warm_mib).arg(last_mib)));
}

void TestLongUse::saving_with_the_key_copies_no_text()
{
    TestWindow w;
    QTemporaryDir dir;
    const QString line = u"A line of plain text, saved with its key at the end.\n"_qs;
    const qsizetype units = line.size() * 600000;
    // The output area alone holds the text.
    quindle::set_area_text(w.state.t2, line.repeated(600000));
    w.state.key_entry->setText(u"52917"_qs);
    w.state.savetype = quindle::SaveType::Output;
    const QString path = dir.filePath(u"saved.txt"_qs);
    QCoreApplication::processEvents();

    if (!reset_peak())
        QSKIP("the peak resident memory cannot be reset here");
    const double before_mib = resident_mib();
    quindle::write_chosen_area(w.state, true, path);
    const double rise_mib = status_mib("VmHWM") - before_mib;

    QCOMPARE(QFileInfo(path).size(), units + 5);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.seek(units - line.size()));
    QCOMPARE(saved.readAll(), line.toUtf8() + "52917");
    // Its UTF-8 bytes, half the text's UTF-16 size, are all a save needs
    // beside the text; the text and the key joined would be a whole copy.
    const double copy_mib = 2.0 * double(units) / (1024 * 1024);
    qInfo("a copy of the text %.1f MiB, the save's peak %.1f MiB over it", copy_mib, rise_mib);
    QVERIFY2(rise_mib < 0.75 * copy_mib,
             qPrintable(QStringLiteral("%1 MiB over %2 MiB").arg(rise_mib).arg(before_mib)));
}

// A text document addresses the buffer behind its text with int positions,
// and every load adds to that buffer. Two texts dropped on the window in
// turn, until more than 2^31 UTF-16 units have been loaded, must each come
// back whole: in the area, through Undo and Redo, enciphered and saved.
void TestLongUse::loads_past_what_a_document_addresses()
{
    TestWindow w;
    QTemporaryDir dir;
    // Lines of 80,000 characters, within what the editor edits: few lines
    // to take in, so that each load costs little beside its characters.
    const auto text_of = [](const QString& words) {
        QString line = words.repeated(80000 / words.size() + 1).left(79999) + u'\n';
        return line.repeated(quindle::editable_size / line.size());
    };
    const QString texts[2] = {text_of(u"Attack at dawn from the north ridge. "_qs),
                              text_of(u"Hold the bridge until the relief comes; "_qs)};
    QVERIFY(!quindle::too_big_to_edit(quindle::shape_of(texts[0])));
    QMimeData drops[2];
    for (int i = 0; i < 2; ++i) {
        const QString path = dir.filePath(QStringLiteral("letter%1.txt").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(texts[i].toUtf8()), texts[i].size());
        drops[i].setUrls({QUrl::fromLocalFile(path)});
    }
    const qsizetype loads = qsizetype(INT_MAX) / texts[0].size() + 2;
    for (qsizetype load = 0; load < loads; ++load)
        QCOMPARE(drop_on(w.state.t2, drops[load % 2]), Qt::CopyAction);
    QVERIFY(loads * texts[0].size() > INT_MAX);
    QCOMPARE(shown_notice(w.screen.get()), QString());

    const QString& last = texts[(loads - 1) % 2];
    const QString& before = texts[loads % 2];
    QCOMPARE(quindle::area_text(w.state.t1), last);
    w.state.t1->setFocus();
    QTest::keyClick(w.state.t1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(quindle::area_text(w.state.t1), before);
    QTest::keyClick(w.state.t1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(quindle::area_text(w.state.t1), last);

    w.state.key_entry->setText(u"52917"_qs);
    w.button("btn2")->click();
    QCOMPARE(quindle::area_text(w.state.t2),
             cipher::shift_by_key(last, {5, 2, 9, 1, 7}, cipher::Direction::Forward));
    w.state.savetype = quindle::SaveType::Input;
    const QString saved = dir.filePath(u"saved.txt"_qs);
    quindle::write_chosen_area(w.state, false, saved);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == last.toUtf8());
}

// Writes `text` to a file in `dir` and returns a drop of it.
static std::unique_ptr<QMimeData> file_drop(const QTemporaryDir& dir, const QString& name, const QString& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qFatal("cannot write a test file");
    auto mime = std::make_unique<QMimeData>();
    mime->setUrls({QUrl::fromLocalFile(path)});
    return mime;
}

void TestLongUse::undo_keeps_the_last_loads_data()
{
    QTest::addColumn<int>("loads");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("line_length");
    QTest::newRow("ten short texts: the last eight loads") << 10 << 3 << 40;
    // The most lines and characters the editor takes: each text's document
    // holds about 72 MiB, and 512 MiB keeps seven of the eight.
    QTest::newRow("nine texts of 10 Mi characters in 150,000 lines: 512 MiB")
        << 9 << int(quindle::editable_lines) - 1 << 69;
}

// Undo goes back through the texts that loads replaced, each whole, as far
// as the bounds keep them, and Redo forward again to the last.
void TestLongUse::undo_keeps_the_last_loads()
{
    QFETCH(int, loads);
    QFETCH(int, lines);
    QFETCH(int, line_length);
    TestWindow w;
    QTemporaryDir dir;
    quindle::InputEditor* editor = w.state.t1;
    QTest::keyClicks(editor, u"typed first"_qs);
    QStringList texts{u"typed first"_qs};
    qint64 kept_bytes = 0;
    QList<qint64> kept;
    for (int load = 1; load <= loads; ++load) {
        const QString line = QStringLiteral("Load %1 of the texts, line after line. ").arg(load, 2);
        QString text = line.repeated(line_length / line.size() + 1).left(line_length - 1) + u'\n';
        text = text.repeated(lines);
        QVERIFY(!quindle::too_big_to_edit(quindle::shape_of(text)));
        const auto drop = file_drop(dir, QStringLiteral("load%1.txt").arg(load), text);
        kept.append(quindle::kept_document_bytes(texts.last().size() + 1, quindle::shape_of(texts.last()).lines));
        QCOMPARE(drop_on(w.state.t2, *drop), Qt::CopyAction);
        QCOMPARE(quindle::area_text(editor), text);
        texts.append(text);
    }
    const qsizetype steps = qMin(texts.size() - 1, kept.size() - quindle::kept_documents_over_bounds(kept));
    for (qsizetype i = kept.size() - steps; i < kept.size(); ++i)
        kept_bytes += kept[i];
    QVERIFY(steps <= quindle::loads_kept_for_undo);
    QVERIFY(kept_bytes <= quindle::bytes_kept_for_undo);
    if (lines > 1000)
        QVERIFY2(steps < quindle::loads_kept_for_undo, "the bytes should have bounded it");
    else
        QCOMPARE(steps, quindle::loads_kept_for_undo);
    QCOMPARE(editor->kept_for_undo(), steps);

    editor->setFocus();
    for (qsizetype step = 1; step <= steps; ++step) {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(quindle::area_text(editor), texts[texts.size() - 1 - step]);
    }
    // The oldest went: Undo finds nothing further back.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(quindle::area_text(editor), texts[texts.size() - 1 - steps]);
    for (qsizetype step = steps - 1; step >= 0; --step) {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(quindle::area_text(editor), texts[texts.size() - 1 - step]);
    }
}

void TestLongUse::a_document_near_what_it_addresses_starts_afresh_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("typed") << u"type"_qs;
    QTest::newRow("pasted") << u"paste"_qs;
    QTest::newRow("text dropped") << u"drop"_qs;
}

// The loaded text's document is counted as all but full; an edit past what
// it may take makes it start afresh with its text: the edits since the load
// can no longer be undone one by one, and the load still can.
void TestLongUse::a_document_near_what_it_addresses_starts_afresh()
{
    QFETCH(QString, edit);
    TestWindow w;
    QTemporaryDir dir;
    quindle::InputEditor* editor = w.state.t1;
    QTest::keyClicks(editor, u"typed first"_qs);
    const QString loaded = u"A loaded letter\nof two lines"_qs;
    const auto drop = file_drop(dir, u"letter.txt"_qs, loaded);
    QCOMPARE(drop_on(w.state.t2, *drop), Qt::CopyAction);
    QCOMPARE(quindle::area_text(editor), loaded);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, u", then"_qs);

    quindle::EditorDocument* document = editor->shown_document();
    document->count_as_inserted(quindle::document_fresh_after - document->inserted() - 4);
    const QString words = u" more words"_qs;
    if (edit == u"type") {
        QTest::keyClicks(editor, words);
    } else if (edit == u"paste") {
        QGuiApplication::clipboard()->setText(words);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else {
        editor->moveCursor(QTextCursor::End);
        QMimeData text;
        text.setText(words);
        QCOMPARE(drop_on(editor, text, Qt::CopyAction), Qt::CopyAction);
        // A drop puts the text where the pointer is.
        editor->moveCursor(QTextCursor::End);
    }
    const QString edited = loaded + u", then"_qs + words;
    QCOMPARE(quindle::area_text(editor), edited);
    QCOMPARE(editor->shown_document(), document);
    QVERIFY2(document->inserted() < 100, qPrintable(QString::number(document->inserted())));
    // The editing goes on where it was.
    QTest::keyClicks(editor, u"!"_qs);
    QCOMPARE(quindle::area_text(editor), edited + u'!');

    // Undo reaches the text from before the load without the steps in
    // between: the loaded text as it came is gone.
    QStringList undone;
    for (int step = 0; step < 4 && quindle::area_text(editor) != u"typed first"_qs; ++step) {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        undone << quindle::area_text(editor);
    }
    QCOMPARE(quindle::area_text(editor), u"typed first"_qs);
    QVERIFY2(!undone.contains(loaded) && !undone.contains(loaded + u", then"_qs), qPrintable(undone.join(u'|')));
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(quindle::area_text(editor), edited + u'!');
}

QTEST_MAIN(TestLongUse)
#include "tst_long_use.moc"
