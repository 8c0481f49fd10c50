/*
 * Opens a path, or takes the standard input as it is, and hands on its bytes without a buffer of
 * its own. Only a descriptor opened here is marked as owned and closed by the destructor.
 */
#include "input.h"

#include "exit_status.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindle::cli {

Input::Input(const QString& path)
{
    if (path == u"-") {
        name_ = QStringLiteral("standard input");
        fd_ = STDIN_FILENO;
    } else {
        name_ = path;
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            throw Refusal(exit_no_input,
                          QStringLiteral("%1: cannot open: %2").arg(name_, qt_error_string(errno)));
        }
        owned_ = true;
    }
    // In the words that -o gets from opening a folder.
    struct stat info {};
    // Opening a folder for reading succeeds, and only the first read would fail, with another exit
    // status.
    if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
        throw Refusal(exit_no_input,
                      QStringLiteral("%1: cannot open: %2").arg(name_, qt_error_string(EISDIR)));
    }
}

Input::~Input()
{
    if (owned_)
        ::close(fd_);
}

std::size_t Input::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        // A short read is passed on as it is; only 0 means the end.
        if (n >= 0)
            return std::size_t(n);
        if (errno != EINTR) {
            throw Refusal(exit_io,
                          QStringLiteral("%1: cannot read: %2").arg(name_, qt_error_string(errno)));
        }
    }
}

} // namespace quindle::cli
