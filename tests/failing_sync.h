// Faults for a test's child process, through seccomp filters that cannot be
// lifted again: every fsync failing as a disk that lost the data would, a
// kill at the first sync as of a save cut off half-way, or a file system
// that makes no nameless files. Use them in a child from in_child() only;
// several may be installed, one after another.
#pragma once

#include <QString>

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace syscall_filter_detail {

#if defined(__x86_64__)
inline constexpr unsigned arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr unsigned arch = AUDIT_ARCH_AARCH64;
#else
inline constexpr unsigned arch = 0;
#endif

inline sock_filter load(std::size_t at)
{
    return sock_filter{BPF_LD | BPF_W | BPF_ABS, 0, 0, __u32(at)};
}
inline sock_filter give(__u32 action)
{
    return sock_filter{BPF_RET | BPF_K, 0, 0, action};
}
inline sock_filter jump_if(__u32 value, __u8 then, __u8 otherwise)
{
    return sock_filter{BPF_JMP | BPF_JEQ | BPF_K, then, otherwise, value};
}
inline sock_filter jump_if_any(__u32 bits, __u8 then, __u8 otherwise)
{
    return sock_filter{BPF_JMP | BPF_JSET | BPF_K, then, otherwise, bits};
}
inline sock_filter jump(__u32 ahead)
{
    return sock_filter{BPF_JMP | BPF_JA, 0, 0, ahead};
}
// The low half of a system call's argument (little-endian processors).
inline std::size_t argument(int i)
{
    return offsetof(seccomp_data, args) + std::size_t(i) * sizeof(__u64);
}

// Installs `rules`, which run once the processor is known to be ours; any
// other processor's calls are allowed. Returns why not, or an empty text.
inline QString install(const std::vector<sock_filter>& rules)
{
    if (arch == 0)
        return QStringLiteral("no seccomp filter for this processor");
    std::vector<sock_filter> filter = {
        load(offsetof(seccomp_data, arch)),
        jump_if(arch, 1, 0),
        give(SECCOMP_RET_ALLOW),
    };
    filter.insert(filter.end(), rules.begin(), rules.end());
    sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0
        || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) != 0)
        return QStringLiteral("no seccomp filter: %1").arg(qt_error_string(errno));
    return {};
}

// Gives `action` to every fsync and fdatasync.
inline QString on_syncs(__u32 action)
{
    return install({
        load(offsetof(seccomp_data, nr)),
        jump_if(__NR_fsync, 1, 0),
        jump_if(__NR_fdatasync, 0, 1),
        give(action),
        give(SECCOMP_RET_ALLOW),
    });
}

} // namespace syscall_filter_detail

// Makes every fsync and fdatasync fail with EIO. Returns why not, or an
// empty text.
inline QString make_syncs_fail()
{
    return syscall_filter_detail::on_syncs(SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA));
}

// Kills the process (SIGSYS) at its first fsync or fdatasync: a save that
// has written everything and is cut off before it is done.
inline QString make_syncs_kill()
{
    return syscall_filter_detail::on_syncs(SECCOMP_RET_KILL_PROCESS);
}

// Makes open and openat refuse O_TMPFILE with EOPNOTSUPP, as a file system
// that makes no nameless files does.
inline QString refuse_nameless_files()
{
    using namespace syscall_filter_detail;
    constexpr __u32 nameless = 020000000; // the kernel's __O_TMPFILE, without O_DIRECTORY
#ifdef __NR_open
    constexpr __u32 plain_open = __NR_open;
#else
    constexpr __u32 plain_open = ~__u32(0);
#endif
    return install({
        load(offsetof(seccomp_data, nr)),
        jump_if(__NR_openat, 0, 2),
        load(argument(2)),
        jump(2),
        jump_if(plain_open, 0, 3),
        load(argument(1)),
        jump_if_any(nameless, 0, 1),
        give(SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        give(SECCOMP_RET_ALLOW),
    });
}
