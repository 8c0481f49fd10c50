// Linked into every test: before main() the test moves its home folder to a
// new, empty one of its own, removed when the test ends. Whatever Qt keeps
// under a home (the file dialogs' history in QtProject.conf, caches, an
// autolaunched session bus's address) then stays out of the developer's,
// for the test and for the programs it starts, the real one included.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

namespace {

// Set to the home a test made, so that the test's own children (a test that
// runs itself under a memory limit) share it rather than each leave one.
constexpr char made_home_variable[] = "QUINDLE_TEST_HOME";

class IsolatedHome {
public:
    IsolatedHome()
    {
        const QByteArray made = qgetenv(made_home_variable);
        if (!made.isEmpty() && made == qgetenv("HOME"))
            return;
        home_ = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                + QStringLiteral("/quindle-test-home-XXXXXX"));
        if (!home_->isValid())
            qFatal("No home folder for the test: %s", qPrintable(home_->errorString()));
        const QByteArray home = QFile::encodeName(home_->path());
        qputenv(made_home_variable, home);
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/.config");
        qputenv("XDG_DATA_HOME", home + "/.local/share");
        qputenv("XDG_STATE_HOME", home + "/.local/state");
        qputenv("XDG_CACHE_HOME", home + "/.cache");
    }

private:
    std::unique_ptr<QTemporaryDir> home_;
};

const IsolatedHome isolated_home;

} // namespace
