// Makes one system call of the code under test fail, for a fuzz target
// linked with -Wl,--wrap for each of them (tests/fuzz/CMakeLists.txt): the
// way to reach every failure path of a save without a broken disk. A failed
// call does nothing, as the kernel's would; a failed close() still closes.
#pragma once

#include <map>
#include <sys/types.h>
#include <utility>

namespace injected_faults {

enum class Call {
    Openat,
    Write,
    Fsync,
    Close,
    Fstat,
    Fstatat,
    Stat,
    Faccessat,
    Access,
    Fchown,
    Fchmod,
    Flistxattr,
    Fgetxattr,
    Fsetxattr,
    Fremovexattr,
    Renameat,
    Linkat,
    Fallocate,
    Ftruncate,
    GetFlags, // ioctl(FS_IOC_GETFLAGS)
    SetFlags, // ioctl(FS_IOC_SETFLAGS)
    Flock,
    Dup,
    Readlinkat,
};

// The `nth` call (from 0) of a kind fails with `error`; a write with error 0
// writes less than it was given instead, as a write may, and with error -1
// nothing at all.
struct Fault {
    Call call = Call::Openat;
    int nth = 0;
    int error = 0;
};

// Arms a fault for as long as it lives; one at a time.
class Armed {
public:
    explicit Armed(Fault fault);
    ~Armed();
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;

    // Whether the fault came about: the call was made often enough.
    bool fired() const { return fired_; }
    const Fault& fault() const { return fault_; }

    // Whether the fault may have lost written bytes: it failed a write or a
    // sync of a file open for writing, or the close of one with bytes
    // written since it was last closed; short of a short write, an
    // interruption or a file system that cannot sync. A save must not
    // succeed then.
    bool lost_data() const { return lost_data_; }

    // For the wrappers: whether this call, on descriptor `fd` where it has
    // one, is the one to fail.
    bool fails(Call call, int fd = -1);
    // For the wrappers: bytes reached the file of `fd`; it closed.
    void wrote(int fd);
    void closed(int fd);

private:
    using File = std::pair<dev_t, ino_t>;
    static bool file_of(int fd, File& file);

    Fault fault_;
    int calls_ = 0;
    bool fired_ = false;
    bool lost_data_ = false;
    std::map<File, bool> unclosed_writes_;
};

} // namespace injected_faults
