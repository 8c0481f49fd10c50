// Makes every fsync and fdatasync of the calling process fail with EIO, as
// a disk that lost the data would, through a seccomp filter that cannot be
// lifted again: use it in a child from in_child() only.
#pragma once

#include <QString>

#include <cerrno>
#include <cstddef>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

// Returns why not, or an empty text.
inline QString make_syncs_fail()
{
#if defined(__x86_64__)
    constexpr unsigned arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned arch = AUDIT_ARCH_AARCH64;
#else
    return QStringLiteral("no seccomp filter for this processor");
#endif
    constexpr auto nr = offsetof(seccomp_data, nr);
    constexpr auto arch_at = offsetof(seccomp_data, arch);
    const auto load = [](std::size_t at) { return sock_filter{BPF_LD | BPF_W | BPF_ABS, 0, 0, __u32(at)}; };
    const auto give = [](__u32 action) { return sock_filter{BPF_RET | BPF_K, 0, 0, action}; };
    const auto jump_if = [](__u32 value, __u8 then, __u8 otherwise) {
        return sock_filter{BPF_JMP | BPF_JEQ | BPF_K, then, otherwise, value};
    };
    sock_filter filter[] = {
        load(arch_at),
        jump_if(arch, 1, 0),
        give(SECCOMP_RET_ALLOW),
        load(nr),
        jump_if(__NR_fsync, 1, 0),
        jump_if(__NR_fdatasync, 0, 1),
        give(SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)),
        give(SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0
        || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) != 0)
        return QStringLiteral("no seccomp filter: %1").arg(qt_error_string(errno));
    return {};
}
