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
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct Ran {
    int status = -1; // the exit status, or -1 for a signal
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

// Runs the program (the built one unless `program` names a copy) with
// `arguments` in `folder`, its standard input read from `input` (a file),
// its standard output written to `stdout_fd` when given, else kept.
inline Ran run_cli(const QStringList& arguments, const QString& folder, const QString& input = {},
            int stdout_fd = -1, const QByteArray& program = QUINDLE_CLI)
{
    Ran ran;
    const QString out_path = folder + QStringLiteral("/.stdout");
    const QString err_path = folder + QStringLiteral("/.stderr");
    const QByteArray in_name = input.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in_name.constData(), O_RDONLY, 0);
    const QByteArray out_name = QFile::encodeName(out_path);
    const QByteArray err_name = QFile::encodeName(err_path);
    if (stdout_fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdout_fd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, out_name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
    if (::chdir(cwd.constData()) != 0)
        return ran;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    (void)!::chdir(here.constData());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return ran;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (stdout_fd < 0)
        ran.out = read_all(out_path);
    ran.err = read_all(err_path);
    QFile::remove(out_path);
    QFile::remove(err_path);
    return ran;
}

