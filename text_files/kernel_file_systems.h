// Tells the file systems through which the Linux kernel shows and takes its
// own state (proc, sysfs, cgroup ...): their files pass for regular ones,
// but writing one changes the running system, so no save goes there.
#pragma once

#include <QByteArray>

namespace quindle {

// The name of the kernel's file system that the open descriptor `fd` (an
// O_PATH one will do) is on, or an empty array for any other, or when it
// cannot be told.
QByteArray kernel_file_system_of(int fd);

} // namespace quindle
