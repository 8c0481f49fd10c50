// How the command-line program ends, in the values of BSD's sysexits.h that
// scripts already know.
#pragma once

#include <QString>

#include <stdexcept>

namespace quindle::cli {

enum ExitStatus : int {
    exit_ok = 0,
    exit_usage = 64,       // the command line is wrong
    exit_data = 65,        // the input (or a key) is not what it must be
    exit_no_input = 66,    // an input file is missing or cannot be read
    exit_cannot_create = 73, // the output file cannot be made
    exit_io = 74,          // reading or writing failed on the way
};

// A failure that ends the program: one line for the standard error stream
// (without the program's name) and the status to end with. It never holds a
// key or a text.
class Refusal : public std::runtime_error {
public:
    Refusal(ExitStatus status, const QString& line)
        : std::runtime_error(line.toStdString()), status_(status)
    {
    }
    ExitStatus status() const { return status_; }

private:
    ExitStatus status_;
};

// The reader of the standard output went away: the program ends quietly,
// as a filter in a pipe to `head` should.
struct ClosedPipe {};

} // namespace quindle::cli
