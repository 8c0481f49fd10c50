// The input of a command: a file opened for reading, or the standard input,
// read a block at a time.
#pragma once

#include <QString>

#include <cstddef>

namespace quindle::cli {

class Input {
public:
    // Opens `path` ("-" for the standard input). Throws a Refusal with
    // exit_no_input for a missing or unreadable file or a folder.
    explicit Input(const QString& path);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Reads up to `size` bytes; 0 at the end. Throws a Refusal with exit_io
    // when the read fails.
    std::size_t read(char* buffer, std::size_t size);

    // The input's name in a message: its path, or "standard input".
    const QString& name() const { return name_; }
    // The descriptor it is read from.
    int descriptor() const { return fd_; }

private:
    int fd_ = 0;
    bool owned_ = false;
    QString name_;
};

} // namespace quindle::cli
