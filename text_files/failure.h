// A failure that a command reports to the user. It carries two texts: the
// one line written to the standard error stream (what()), and the plain
// words shown in the window's notice: what failed, which file, why, and what
// to do. Neither ever holds a key or a text. Qt Core only.
#pragma once

#include <QString>

#include <stdexcept>

namespace quindle {

class Failure : public std::runtime_error {
public:
    Failure(const QString& log_line, QString notice)
        : std::runtime_error(log_line.toStdString()), notice_(std::move(notice))
    {
    }

    const QString& notice() const { return notice_; }

private:
    QString notice_;
};

} // namespace quindle
