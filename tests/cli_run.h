// Runs quindles-decoder-cli for a test, as a script would: its standard
// input from a file, its output and its error stream caught.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct Ran {
    int status = -1; // the exit status, or -1 for a signal
    int signal = 0;  // the signal that ended it, or 0
    QByteArray out;
    QByteArray err;
};

inline QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

inline bool write_all(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Starts the program (the built one unless `program` names a copy) with
// `arguments` in `folder`, its standard streams the descriptors given, and
// the signals a shell leaves at their defaults so there too, whatever the
// test's own are (a size limit's helper ignores SIGXFSZ). Returns its
// process id, or -1.
inline pid_t start_cli(const QStringList& arguments, const QString& folder, int in, int out, int err,
                       const QByteArray& program = QUINDLE_CLI)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    const QByteArray cwd = QFile::encodeName(folder);
    QList<QByteArray> words {program};
    for (const QString& argument : arguments)
        words.append(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The program runs in `folder`, so that relative names are its own.
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    pid_t pid = -1;
    if (::chdir(cwd.constData()) == 0) {
        if (posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ) != 0)
            pid = -1;
        (void)!::chdir(here.constData());
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for a program start_cli() started: its status or signal.
inline Ran wait_cli(pid_t pid)
{
    Ran ran;
    int status = 0;
    if (pid < 0)
        return ran;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ran.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return ran;
}

// Runs the program (the built one unless `program` names a copy) with
// `arguments` in `folder`, its standard input read from `input` (a file),
// its standard output written to `stdout_fd` when given, else kept.
inline Ran run_cli(const QStringList& arguments, const QString& folder, const QString& input = {},
            int stdout_fd = -1, const QByteArray& program = QUINDLE_CLI)
{
    const QString out_path = folder + QStringLiteral("/.stdout");
    const QString err_path = folder + QStringLiteral("/.stderr");
    const QByteArray in_name = input.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(input);
    const int in = ::open(in_name.constData(), O_RDONLY | O_CLOEXEC);
    const int out = stdout_fd >= 0 ? stdout_fd
                                   : ::open(QFile::encodeName(out_path).constData(),
                                            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = ::open(QFile::encodeName(err_path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                           0600);
    Ran ran;
    if (in >= 0 && out >= 0 && err >= 0)
        ran = wait_cli(start_cli(arguments, folder, in, out, err, program));
    for (const int fd : {in, err, stdout_fd >= 0 ? -1 : out}) {
        if (fd >= 0)
            ::close(fd);
    }
    if (stdout_fd < 0)
        ran.out = read_all(out_path);
    ran.err = read_all(err_path);
    QFile::remove(out_path);
    QFile::remove(err_path);
    return ran;
}
