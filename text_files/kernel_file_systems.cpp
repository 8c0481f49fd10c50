/*
 * Names the kernel's own file system, such as proc or sysfs, that an open descriptor lies on, by
 * looking up the type number from fstatfs in a fixed table. An empty result can mean no match, a
 * failed query or a platform other than Linux.
 */
#include "kernel_file_systems.h"

#ifdef Q_OS_LINUX

#include <linux/magic.h>
#include <sys/vfs.h>

#include <algorithm>
#include <iterator>

namespace quindle {

namespace {

struct KernelFileSystem {
    // Must fit in 32 bits, since the lookup compares it with a masked value.
    unsigned long magic;
    const char* name;
};

// From linux/magic.h, with the few that it leaves out spelt as the kernel
// defines them.
constexpr KernelFileSystem kernel_file_systems[] = {
    {PROC_SUPER_MAGIC, "proc"},
    {SYSFS_MAGIC, "sysfs"},
    {DEBUGFS_MAGIC, "debugfs"},
    {TRACEFS_MAGIC, "tracefs"},
    {SECURITYFS_MAGIC, "securityfs"},
    {SELINUX_MAGIC, "selinuxfs"},
    {SMACK_MAGIC, "smackfs"},
    {CGROUP_SUPER_MAGIC, "cgroup"},
    {CGROUP2_SUPER_MAGIC, "cgroup2"},
    {RDTGROUP_SUPER_MAGIC, "resctrl"},
    {0x62656570, "configfs"},
    {EFIVARFS_MAGIC, "efivarfs"},
    {PSTOREFS_MAGIC, "pstore"},
    {BPF_FS_MAGIC, "bpf"},
    {BINFMTFS_MAGIC, "binfmt_misc"},
    {0x65735543, "fusectl"},
    {0x19800202, "mqueue"},
    {0x6e667364, "nfsd"},
    {OPENPROM_SUPER_MAGIC, "openpromfs"},
    {XENFS_SUPER_MAGIC, "xenfs"},
};

} // namespace

QByteArray kernel_file_system_of(int fd)
{
    struct statfs info {};
    if (fd < 0 || ::fstatfs(fd, &info) != 0)
        return {};
    // Where f_type is a signed 32-bit type, 0x80000001 would widen to 0xFFFFFFFF80000001 and match
    // no entry; the mask restores it.
    const auto magic = static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFUL;
    const auto* found = std::find_if(std::begin(kernel_file_systems), std::end(kernel_file_systems),
                                     [&](const KernelFileSystem& fs) { return fs.magic == magic; });
    return found == std::end(kernel_file_systems) ? QByteArray() : QByteArray(found->name);
}

} // namespace quindle

#else

namespace quindle {

// Keeps the same signature, so callers need no platform check.
QByteArray kernel_file_system_of(int)
{
    return {};
}

} // namespace quindle

#endif
