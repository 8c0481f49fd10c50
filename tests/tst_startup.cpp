// Start-up failures of the real executable, run in a working directory of
// the test's own making.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList icon_files = {u"end.png"_qs,    u"save.png"_qs, u"logo.png"_qs,
                                u"new.png"_qs,    u"genkey.png"_qs, u"lock.png"_qs,
                                u"unlock.png"_qs};

// A failed check returns from this helper alone: the test is marked failed, but its caller goes
// on.
void copy_icons(const QString& to_folder)
{
    QDir().mkpath(to_folder);
    for (const QString& name : icon_files)
        QVERIFY(QFile::copy(QStringLiteral(QUINDLE_ICONS "/") + name, to_folder + u'/' + name));
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void broken_icons_stop_start_up_data();
    void broken_icons_stop_start_up();
    void icons_beside_the_program_are_not_used();
};

void TestStartup::broken_icons_stop_start_up_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("not_an_image");
    QTest::addColumn<QString>("named_in_error");

    // One row for each icon: "without save.png" takes save.png away from a full folder and wants
    // icons/save.png named.
    for (const QString& name : icon_files)
        QTest::newRow(qPrintable(u"without "_qs + name)) << name << QString() << u"icons/"_qs + name;
    QTest::newRow("logo is text") << QString() << u"logo.png"_qs << u"icons/logo.png"_qs;
    // The star means that no icons folder is made at all, so not_an_image has to stay empty beside
    // it.
    QTest::newRow("no icons folder") << u"*"_qs << QString() << u"icons/end.png"_qs;
}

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
        // Truncating keeps the name and drops the picture, so the file is found but holds no
        // image.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("this is no PNG image\n");
    }

    QProcess program;
    program.setWorkingDirectory(work.path());
    program.start(QStringLiteral(QUINDLE_EXECUTABLE), {});
    // False for a program that could not start as well as for one still running after 30 s.
    QVERIFY(program.waitForFinished(30000));
    // A crash would be no orderly refusal, and the exit code below means something only after a
    // normal exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QString printed = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(printed.contains(named_in_error), qPrintable(printed));
}

void TestStartup::icons_beside_the_program_are_not_used()
{
    // The program lies in a folder with its icons; it runs elsewhere.
    QTemporaryDir install;
    // Left empty, so icons/end.png could be found only by looking beside the program.
    QTemporaryDir elsewhere;
    const QString program_path = install.filePath(u"quindles-decoder"_qs);
    // QFile::copy carries the permissions over too, which keeps the copy executable.
    QVERIFY(QFile::copy(QStringLiteral(QUINDLE_EXECUTABLE), program_path));
    copy_icons(install.filePath(u"icons"_qs));

    QProcess program;
    program.setWorkingDirectory(elsewhere.path());
    program.start(program_path, {});
    QVERIFY(program.waitForFinished(30000));
    QVERIFY(program.exitCode() != 0);
    QVERIFY(QString::fromLocal8Bit(program.readAllStandardError()).contains(u"icons/end.png"_qs));
}

// The test needs no display of its own: it only starts processes.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
