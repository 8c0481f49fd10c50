/*
 * Stands between the code under test and the kernel: the linker routes system calls to the __wrap_
 * functions, which either report a failure or pass the call on to the __real_ ones. An Armed
 * object puts its own address into current(); a wrapper asks failing(), which asks Armed::fails()
 * whether this is the call to break and leaves the chosen error in errno. With nothing armed,
 * calls go through. The write and close wrappers also tell the armed fault about bytes written and
 * files closed, so that a later failed close can be judged as losing data or not.
 */
#include "injected_faults.h"

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/types.h>

// What the wrapped call does; the fault's own bookkeeping goes straight
// there, so as not to count as a call of the code under test.
extern "C" int __real_fstat(int fd, struct stat* info);

namespace injected_faults {

namespace {

// The linker sends the calls here, past every object that could own the
// armed fault: a pointer with the lifetime of the process is all they reach.
Armed*& current()
{
    // Null from the start without any code having to run, so a wrapped call made before main()
    // passes through.
    static Armed* armed = nullptr;
    return armed;
}

// Whether the call is to fail; errno set when it is.
bool failing(Call call, int fd = -1)
{
    Armed* fault = current();
    if (!fault || !fault->fails(call, fd))
        return false;
    // Set after fails() has returned, since the fcntl() and fstat() calls made there may change
    // errno.
    errno = fault->fault().error;
    return true;
}

// Keeps a failed sync of a read-only descriptor, such as a folder's, from counting as lost data.
bool open_for_writing(int fd)
{
    // O_WRONLY and O_RDWR both count as writing; the default fd of -1 makes fcntl() fail and
    // counts as not writing.
    const int flags = ::fcntl(fd, F_GETFL);
    return flags != -1 && (flags & O_ACCMODE) != O_RDONLY;
}

} // namespace

Armed::Armed(Fault fault) : fault_(fault)
{
    // The wrappers reach this object by its address, so it has to stay in place until the
    // destructor empties the slot; a second one armed meanwhile would take the slot over.
    current() = this;
}

Armed::~Armed()
{
    current() = nullptr;
}

// Tells files apart by device and inode, so duplicated descriptors share one entry and a reused
// descriptor number is not taken for the earlier file. When fstat() fails, `file` is left as it
// was.
bool Armed::file_of(int fd, File& file)
{
    struct stat info {};
    if (__real_fstat(fd, &info) != 0)
        return false;
    file = {info.st_dev, info.st_ino};
    return true;
}

bool Armed::fails(Call call, int fd)
{
    if (call != fault_.call || fired_)
        return false;
    // Counts calls of the armed kind from 0: with nth = 2 the first two compare 0 and 1 and go
    // through, and the third compares 2 and fails.
    if (calls_++ != fault_.nth)
        return false;
    // From here on the first test above turns calls away, so the fault strikes once and a retry
    // reaches the kernel.
    fired_ = true;
    const int e = fault_.error;
    // A write with error -1 is not among the harmless ones, so on a file open for writing it
    // counts as lost data, while a short write (error 0) does not.
    const bool harmless = e == 0 || e == EINTR || (call == Call::Fsync && (e == EINVAL || e == ENOSYS));
    if (harmless || !open_for_writing(fd))
        return true;
    // The wrapper has not really closed `fd` yet, so fstat() can still identify the file. A file
    // without an entry reads as false: closing one that was not written loses nothing.
    File file;
    if (call == Call::Write || call == Call::Fsync)
        lost_data_ = true;
    else if (call == Call::Close)
        lost_data_ = file_of(fd, file) && unclosed_writes_[file];
    return true;
}

void Armed::wrote(int fd)
{
    File file;
    if (file_of(fd, file))
        unclosed_writes_[file] = true;
}

void Armed::closed(int fd)
{
    // The mark belongs to the file, so closing one of several descriptors clears it for all of
    // them.
    File file;
    if (file_of(fd, file))
        unclosed_writes_[file] = false;
}

} // namespace injected_faults

using injected_faults::Call;
using injected_faults::current;
using injected_faults::failing;

extern "C" {

int __real_openat(int folder, const char* path, int flags, ...);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fsync(int fd);
int __real_close(int fd);
int __real_fstatat(int folder, const char* path, struct stat* info, int flags);
int __real_stat(const char* path, struct stat* info);
int __real_faccessat(int folder, const char* path, int mode, int flags);
int __real_access(const char* path, int mode);
int __real_fchown(int fd, uid_t owner, gid_t group);
int __real_fchmod(int fd, mode_t mode);
ssize_t __real_flistxattr(int fd, char* list, size_t size);
ssize_t __real_fgetxattr(int fd, const char* name, void* value, size_t size);
int __real_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags);
int __real_fremovexattr(int fd, const char* name);
int __real_renameat(int from_folder, const char* from, int to_folder, const char* to);
int __real_linkat(int from_folder, const char* from, int to_folder, const char* to, int flags);
int __real_fallocate(int fd, int mode, off_t offset, off_t length);
int __real_ftruncate(int fd, off_t length);
int __real_ioctl(int fd, unsigned long request, ...);
int __real_flock(int fd, int operation);
int __real_dup(int fd);
ssize_t __real_readlinkat(int folder, const char* path, char* buffer, size_t size);

int __wrap_openat(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    // Decided before the real call, so a failed open neither creates nor truncates a file.
    if (failing(Call::Openat))
        return -1;
    return __real_openat(folder, path, flags, mode);
}

ssize_t __wrap_write(int fd, const void* data, size_t size)
{
    if (failing(Call::Write, fd)) {
        if (errno == -1)
            return 0;
        if (errno != 0)
            return -1;
        // A short write of 10 bytes passes on 5; a single byte goes through whole, since half of
        // it would round down to 0.
        size = size > 1 ? size / 2 : size;
    }
    const ssize_t n = __real_write(fd, data, size);
    // Recorded after the real call, by what the kernel took: a short write counts, a failed or
    // empty one does not.
    if (n > 0 && current())
        current()->wrote(fd);
    return n;
}

int __wrap_fsync(int fd)
{
    return failing(Call::Fsync, fd) ? -1 : __real_fsync(fd);
}

int __wrap_close(int fd)
{
    if (failing(Call::Close, fd)) {
        // Saved because the real close() may overwrite errno.
        const int error = errno;
        __real_close(fd); // Linux frees the descriptor whatever close() says
        errno = error;
        return -1;
    }
    // Has to come before the real close: afterwards the descriptor no longer leads to the file.
    if (current())
        current()->closed(fd);
    return __real_close(fd);
}

int __wrap_fstat(int fd, struct stat* info)
{
    // No descriptor is handed over, here or in the wrappers below, because fails() judges data
    // loss for write, fsync and close alone.
    return failing(Call::Fstat) ? -1 : __real_fstat(fd, info);
}

int __wrap_fstatat(int folder, const char* path, struct stat* info, int flags)
{
    return failing(Call::Fstatat) ? -1 : __real_fstatat(folder, path, info, flags);
}

int __wrap_stat(const char* path, struct stat* info)
{
    return failing(Call::Stat) ? -1 : __real_stat(path, info);
}

int __wrap_faccessat(int folder, const char* path, int mode, int flags)
{
    return failing(Call::Faccessat) ? -1 : __real_faccessat(folder, path, mode, flags);
}

int __wrap_access(const char* path, int mode)
{
    return failing(Call::Access) ? -1 : __real_access(path, mode);
}

int __wrap_fchown(int fd, uid_t owner, gid_t group)
{
    return failing(Call::Fchown) ? -1 : __real_fchown(fd, owner, group);
}

int __wrap_fchmod(int fd, mode_t mode)
{
    return failing(Call::Fchmod) ? -1 : __real_fchmod(fd, mode);
}

ssize_t __wrap_flistxattr(int fd, char* list, size_t size)
{
    return failing(Call::Flistxattr) ? -1 : __real_flistxattr(fd, list, size);
}

ssize_t __wrap_fgetxattr(int fd, const char* name, void* value, size_t size)
{
    return failing(Call::Fgetxattr) ? -1 : __real_fgetxattr(fd, name, value, size);
}

int __wrap_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags)
{
    return failing(Call::Fsetxattr) ? -1 : __real_fsetxattr(fd, name, value, size, flags);
}

int __wrap_fremovexattr(int fd, const char* name)
{
    return failing(Call::Fremovexattr) ? -1 : __real_fremovexattr(fd, name);
}

int __wrap_renameat(int from_folder, const char* from, int to_folder, const char* to)
{
    return failing(Call::Renameat) ? -1 : __real_renameat(from_folder, from, to_folder, to);
}

int __wrap_linkat(int from_folder, const char* from, int to_folder, const char* to, int flags)
{
    return failing(Call::Linkat) ? -1 : __real_linkat(from_folder, from, to_folder, to, flags);
}

int __wrap_fallocate(int fd, int mode, off_t offset, off_t length)
{
    return failing(Call::Fallocate) ? -1 : __real_fallocate(fd, mode, offset, length);
}

int __wrap_ftruncate(int fd, off_t length)
{
    return failing(Call::Ftruncate) ? -1 : __real_ftruncate(fd, length);
}

int __wrap_ioctl(int fd, unsigned long request, ...)
{
    va_list rest;
    va_start(rest, request);
    void* argument = va_arg(rest, void*);
    va_end(rest);
    // The request is tested first, so an unrelated ioctl is not counted towards `nth`, and reading
    // and setting flags are counted as separate kinds.
    const bool fails = (request == FS_IOC_GETFLAGS && failing(Call::GetFlags))
                       || (request == FS_IOC_SETFLAGS && failing(Call::SetFlags));
    return fails ? -1 : __real_ioctl(fd, request, argument);
}

int __wrap_flock(int fd, int operation)
{
    return failing(Call::Flock) ? -1 : __real_flock(fd, operation);
}

int __wrap_dup(int fd)
{
    return failing(Call::Dup) ? -1 : __real_dup(fd);
}

ssize_t __wrap_readlinkat(int folder, const char* path, char* buffer, size_t size)
{
    return failing(Call::Readlinkat) ? -1 : __real_readlinkat(folder, path, buffer, size);
}

} // extern "C"
