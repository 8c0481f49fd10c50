// quindles-decoder-cli: the window's cipher for scripts, pipes and files of
// any size. Qt Core only; it needs no display.
#include "run.h"

#include <QString>
#include <QStringList>

#include <csignal>

int main(int argc, char* argv[])
{
    // A closed pipe then comes back as EPIPE, which ends the program quietly.
    std::signal(SIGPIPE, SIG_IGN);
    // A write past a file size limit (ulimit -f) then fails with EFBIG, which
    // is told and leaves no copy, as in the window, instead of killing the
    // program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return quindle::cli::run(arguments);
}
