// Start-up failures of the real executable, run in a working directory of
// the test's own making.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The row data below makes one missing-file case from each name, so a name added here is tested at
// once. Each must exist in the QUINDLE_ICONS folder, or copy_icons fails.
const QStringList icon_files = {u"end.png"_qs,    u"save.png"_qs, u"logo.png"_qs,
                                u"new.png"_qs,    u"genkey.png"_qs, u"lock.png"_qs,
                                u"unlock.png"_qs};

// QFile::copy neither makes folders nor overwrites, so the folder is made first and must not hold
// these names yet. A failed QVERIFY returns from this helper alone: the failure is recorded, but
// the calling test runs on.
void copy_icons(const QString& to_folder)
{
    QDir().mkpath(to_folder);
    for (const QString& name : icon_files)
        QVERIFY(QFile::copy(QStringLiteral(QUINDLE_ICONS "/") + name, to_folder + u'/' + name));
}

} // namespace

// Qt Test runs the private slots in their order here, and a slot once for each row that its
// namesake ending in _data makes.
class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void broken_icons_stop_start_up_data();
    void broken_icons_stop_start_up();
    void icons_beside_the_program_are_not_used();
    void answers_without_a_display_data();
    void answers_without_a_display();
};

// An empty missing or not_an_image leaves that step out, and an asterisk in missing means that no
// icons folder is made at all. The row for save.png, for example, copies the icons, removes
// save.png and expects icons/save.png on standard error.
void TestStartup::broken_icons_stop_start_up_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("not_an_image");
    QTest::addColumn<QString>("named_in_error");

    for (const QString& name : icon_files)
        QTest::newRow(qPrintable(u"without "_qs + name)) << name << QString() << u"icons/"_qs + name;
    QTest::newRow("logo is text") << QString() << u"logo.png"_qs << u"icons/logo.png"_qs;
    QTest::newRow("no icons folder") << u"*"_qs << QString() << u"icons/end.png"_qs;
}

// A fresh folder gets the icons, then loses one or has one overwritten, and the program is started
// inside it. It must end by itself with a status other than zero and name the icon.
void TestStartup::broken_icons_stop_start_up()
{
    QFETCH(QString, missing);
    QFETCH(QString, not_an_image);
    QFETCH(QString, named_in_error);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    if (missing != u"*"_qs) {
        copy_icons(work.filePath(u"icons"_qs));
        if (!missing.isEmpty())
            QVERIFY(QFile::remove(work.filePath(u"icons/"_qs + missing)));
    }
    if (!not_an_image.isEmpty()) {
        QFile file(work.filePath(u"icons/"_qs + not_an_image));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("this is no PNG image\n");
    }

    QProcess program;
    program.setWorkingDirectory(work.path());
    program.start(QStringLiteral(QUINDLE_EXECUTABLE), {});
    // Half a minute bounds the wait: a program that stayed open, or that could not be started at
    // all, fails here.
    QVERIFY(program.waitForFinished(30000));
    // A crash is ruled out first, because the exit code has a meaning just for a normal exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QString printed = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(printed.contains(named_in_error), qPrintable(printed));
}

void TestStartup::icons_beside_the_program_are_not_used()
{
    // The program lies in a folder with its icons; it runs elsewhere.
    QTemporaryDir install;
    QTemporaryDir elsewhere;
    const QString program_path = install.filePath(u"quindles-decoder"_qs);
    // QFile::copy carries the permissions over, so the copy can be executed. The folder it is
    // started in stays empty, which is why the error is that of the row without an icons folder.
    QVERIFY(QFile::copy(QStringLiteral(QUINDLE_EXECUTABLE), program_path));
    copy_icons(install.filePath(u"icons"_qs));

    QProcess program;
    program.setWorkingDirectory(elsewhere.path());
    program.start(program_path, {});
    QVERIFY(program.waitForFinished(30000));
    QVERIFY(program.exitCode() != 0);
    QVERIFY(QString::fromLocal8Bit(program.readAllStandardError()).contains(u"icons/end.png"_qs));
}

QTEST_GUILESS_MAIN(TestStartup)
// What a terminal gets before any window: no display is needed for these,
// and without one the program says what to set instead of aborting.
void TestStartup::answers_without_a_display_data()
{
    QTest::addColumn<QStringList>("arguments");
    // An empty out_starts demands that nothing is printed on standard output; err is compared
    // whole. In these rows a mistaken option ends with 64, a missing display with 69.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out_starts");
    QTest::addColumn<QString>("err");
    const QString no_display = u"quindles-decoder: no display to open the window on: set DISPLAY (X11) "_qs
                               u"or WAYLAND_DISPLAY, or QT_QPA_PLATFORM; quindles-decoder-cli needs none\n"_qs;
    QTest::newRow("--help") << QStringList{u"--help"_qs} << 0
                            << u"Usage: quindles-decoder [OPTION]... [FILE]...\n"_qs << QString();
    QTest::newRow("-h, after a file") << QStringList{u"letter.txt"_qs, u"-h"_qs} << 0
                                      << u"Usage: quindles-decoder"_qs << QString();
    QTest::newRow("--version") << QStringList{u"--version"_qs} << 0 << u"quindles-decoder 1."_qs << QString();
    QTest::newRow("an unknown option") << QStringList{u"--frobnicate"_qs} << 64 << QString()
                                       << u"quindles-decoder: unknown option '--frobnicate' (see "_qs
                                          u"quindles-decoder --help)\n"_qs;
    QTest::newRow("Qt's option without its value") << QStringList{u"-style"_qs} << 64 << QString()
                                                    << u"quindles-decoder: -style takes a value (see "_qs
                                                       u"quindles-decoder --help)\n"_qs;
    QTest::newRow("no display named") << QStringList{} << 69 << QString() << no_display;
    QTest::newRow("a file, and no display named") << QStringList{u"letter.txt"_qs} << 69 << QString()
                                                  << no_display;
    // Qt's four lines about its plugins are held back for the one that matters.
    QTest::newRow("a display that is not there")
        << QStringList{u"-display"_qs, u":9999"_qs} << 69 << QString() << no_display;
    // After the two dashes, --help is taken for a file name, so the outcome is that of a file
    // without a display and not the usage text.
    QTest::newRow("-- makes the rest files") << QStringList{u"--"_qs, u"--help"_qs} << 69 << QString()
                                             << no_display;
}

void TestStartup::answers_without_a_display()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out_starts);
    QFETCH(QString, err);

    QTemporaryDir work;
    // With the icons in place, missing ones cannot be what stops the program.
    copy_icons(work.filePath(u"icons"_qs));
    // setProcessEnvironment replaces the whole environment, so this starts from the real one and
    // takes out just the names that could lead to a display on the machine running the tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : {u"DISPLAY"_qs, u"WAYLAND_DISPLAY"_qs, u"QT_QPA_PLATFORM"_qs})
        environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(work.path());
    program.start(QStringLiteral(QUINDLE_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(out_starts.isEmpty() ? out.isEmpty() : out.startsWith(out_starts), qPrintable(out));
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), err);
}

#include "tst_startup.moc"
