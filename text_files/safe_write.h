// Puts new bytes into a file on Linux without losing what the old file was.
// A new file, nameless until it is complete where the file system allows,
// takes over the old one's owner, group, mode, ACLs, extended attributes and
// the inode flags a user may set (chattr), and then replaces it; where such
// a file could not keep them all (several hard links, an owner or group the
// user cannot give, a folder the user cannot write in) the old file is
// overwritten in place. Symbolic links are followed as the kernel follows
// them, on the bytes of their targets. Every write, sync and close is
// checked. The bytes come piece by piece, so that no whole copy of them need
// be held. Qt Core only.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quindle {

struct WriteFailure {
    int error = 0;                // the errno of the step that failed
    bool making_new_file = false; // no new file could be made in the folder
    bool not_regular = false;     // the target turned out to be no regular file
    bool old_file_damaged = false; // written in place, and it failed half-way
    bool not_whole = false;       // the source could not make all its bytes
    bool in_place_only = false;   // only writing in place would keep what the old file was
    bool immutable = false;       // the old file is marked immutable (chattr +i)
    bool append_only = false;     // the old file may only grow (chattr +a)
    // The process's file size limit (ulimit -f) that the new bytes would
    // pass, where that was the cause.
    std::optional<qint64> size_limit;
    // The kernel's file system (proc, sysfs ...) that the target is on, where
    // it is one: such a file passes for a regular one, but writing it
    // changes the running system. Comes with `not_regular`.
    QByteArray kernel_file_system;
    // Where a symbolic link led the save into another folder than the
    // path's own: that folder (missing, or not to be written in).
    QByteArray folder;
};

// The bytes of a file, handed out piece by piece.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Goes back to the first piece: a save that turns to writing in place
    // after a new file was written needs them all again.
    virtual void rewind() = 0;
    // The next piece, valid until the next call; empty once all were given.
    virtual QByteArrayView next() = 0;
    // Whether every piece given since the last rewind was made as it should
    // be: asked once the last was given, before the new bytes replace
    // anything.
    virtual bool whole() const = 0;
    // The size of all the pieces together, or nothing when they cannot all
    // be made whole: a pass over what they are made from, for a writer that
    // must claim the space before its first byte.
    virtual std::optional<qint64> measure() = 0;
};

// Hears of each copy of the file that a save gives a name beside it, while
// the name is there, for a program that removes the copy when a signal ends
// it (the save's own clean-up then never runs). Between hold() and
// release() the name is made and, where that worked, named() tells it:
// whatever would end the program must wait meanwhile, so that no copy is
// ever there unheard of. gone() follows once the name is renamed over the
// target or removed. All are called on the saving thread.
class CopyWatcher {
public:
    virtual ~CopyWatcher() = default;
    virtual void hold() = 0;
    virtual void release() = 0;
    // The copy `name` is in the open folder `folder`, which stays open until
    // gone().
    virtual void named(int folder, const char* name) = 0;
    virtual void gone() = 0;
};

// Makes `bytes` the whole content of the regular file `path` (through
// symbolic links), or of a new file of that name. Nothing is changed when it
// fails, unless the old file was being written in place and the failure
// came after its first byte changed (`old_file_damaged`). A copy that an
// earlier save of the same file left behind when it was killed is removed
// once the file is saved. Linux only.
std::optional<WriteFailure> safe_write(const QString& path, ByteSource& bytes);

// As safe_write, for bytes that come once, as a stream does: only ever
// through a new file, so that the pieces are asked for once (rewind() comes
// before the first alone) and never measured. Where only writing in place
// would keep what the old file was, nothing is written (`in_place_only`).
// Either way a failure leaves the old file as it was and no new one behind.
// `watcher`, if any, hears of the copies that have a name.
std::optional<WriteFailure> safe_write_new_file(const QString& path, ByteSource& bytes,
                                                CopyWatcher* watcher = nullptr);

} // namespace quindle
