// Many presses, dialogs, loads and saves in one session: memory and the
// number of live objects must stay flat. A save of a big text makes no
// copy of it.
#include "gui_helpers.h"

#include "area_text.h"
#include "save_dialog.h"
#include "text_limits.h"
#include "upload_command.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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

    for (int round = 0; round < 3; ++round)
        one_round(round);
    const double warm_mib = resident_mib();
    const qsizetype warm_objects = w.screen->findChildren<QObject*>().size();

    for (int round = 3; round < 25; ++round)
        one_round(round);
    const double last_mib = resident_mib();
    const qsizetype last_objects = w.screen->findChildren<QObject*>().size();

    QCOMPARE(quindle::area_text(w.state.t1), plain);
    QCOMPARE(last_objects, warm_objects);
    qInfo("resident memory after warm-up %.1f MiB, after 25 rounds %.1f MiB", warm_mib, last_mib);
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

QTEST_MAIN(TestLongUse)
#include "tst_long_use.moc"
