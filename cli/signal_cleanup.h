// A copy that is not left behind: where no nameless file can be made (no
// /proc in a container or a chroot; vfat, NFS, FUSE), -o writes its new text
// into a copy with a hidden name beside the target, which SIGINT, SIGTERM or
// SIGHUP would otherwise leave there, the plain text of a decode included.
#pragma once

#include "safe_write.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <iterator>

namespace quindle::cli {

// For as long as it lives, SIGINT, SIGTERM and SIGHUP remove the copy the
// safe writer has named, then end the program as they would have (by the
// signal itself, whose status the shell then reports). A signal that was
// ignored when the program started (nohup, a background job) stays ignored.
// One at a time: a signal handler has no other way to its state.
class SignalCleanup final : public CopyWatcher {
public:
    SignalCleanup();
    ~SignalCleanup() override;
    SignalCleanup(const SignalCleanup&) = delete;
    SignalCleanup& operator=(const SignalCleanup&) = delete;

    // The signals wait while a name is made.
    void hold() override;
    void release() override;
    void named(int folder, const char* name) override;
    void gone() override;

private:
    static void on_signal(int signal);

    static constexpr int caught[] = {SIGINT, SIGTERM, SIGHUP};
    static_assert(std::atomic<int>::is_always_lock_free, "the handler reads it");
    // What the handler removes: the copy's name in the open folder, where
    // folder_ is not -1. The name is written before the folder is set.
    static std::atomic<int> folder_;
    static char name_[NAME_MAX + 1];

    struct sigaction saved_[std::size(caught)] {};
    bool installed_[std::size(caught)] {};
    sigset_t signals_ {};
    sigset_t before_hold_ {};
};

} // namespace quindle::cli
