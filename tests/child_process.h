// Runs a piece of a test in a forked child: as another user, or in a mount
// namespace of its own, without touching the test process. The child's
// answer is a text: empty when all went well, else what went wrong.
#pragma once

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <exception>
#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// The user a test drops to for what a normal user meets, when run as root.
inline constexpr uid_t nobody_uid = 65534;
inline constexpr gid_t nobody_gid = 65534;

// Runs `body` in a child process and returns its answer, or how the child
// ended when it gave none.
inline QString in_child(const std::function<QString()>& body)
{
    int answer[2];
    if (pipe(answer) != 0)
        return QStringLiteral("no pipe: %1").arg(qt_error_string(errno));
    const pid_t child = fork();
    if (child < 0)
        return QStringLiteral("no fork: %1").arg(qt_error_string(errno));
    if (child == 0) {
        close(answer[0]);
        QByteArray text;
        try {
            text = body().toUtf8();
        } catch (const std::exception& error) {
            text = QByteArray("threw: ") + error.what();
        }
        for (qsizetype done = 0; done < text.size();) {
            const ssize_t n = write(answer[1], text.constData() + done, size_t(text.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        _exit(0); // no exit handlers, no leak check: the parent's state is not ours
    }
    close(answer[1]);
    QByteArray text;
    char buffer[4096];
    for (ssize_t n; (n = read(answer[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, n);
    }
    close(answer[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return QStringLiteral("the child died of signal %1").arg(WTERMSIG(status));
    return QString::fromUtf8(text);
}

// How the answer of as_user() starts when the child could not drop to the
// user (a container may deny it): a reason to skip, not a fault.
inline constexpr char16_t cannot_become_user[] = u"could not become user";

// Runs `body` as the user `uid` with the group `gid` and no other groups:
// in a child that drops root's rights when the test runs as root, directly
// when the test already runs as that user.
inline QString as_user(uid_t uid, gid_t gid, const std::function<QString()>& body)
{
    if (geteuid() == uid)
        return body();
    return in_child([&]() -> QString {
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            return QString::fromUtf16(cannot_become_user)
                   + QStringLiteral(" %1: %2").arg(uid).arg(qt_error_string(errno));
        return body();
    });
}
