/*
 * Deletes a named copy when a signal ends the program. The constructor installs the handler,
 * named() publishes a folder and name in static state, gone() withdraws them, and the handler
 * unlinks what it finds there. The copy is to be made and named between hold() and release(), so
 * that no signal falls between the two steps.
 */
#include "signal_cleanup.h"

#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace quindle::cli {

std::atomic<int> SignalCleanup::folder_ {-1};
char SignalCleanup::name_[NAME_MAX + 1] = {};

SignalCleanup::SignalCleanup()
{
    sigemptyset(&signals_);
    for (std::size_t i = 0; i < std::size(caught); ++i) {
        // A null action only queries. A skipped signal keeps installed_ false, so the destructor
        // leaves it alone.
        if (::sigaction(caught[i], nullptr, &saved_[i]) != 0
            || (!(saved_[i].sa_flags & SA_SIGINFO) && saved_[i].sa_handler == SIG_IGN))
            continue;
        struct sigaction action {};
        action.sa_handler = &SignalCleanup::on_signal;
        // One handler at a time: the first signal ends the program.
        sigemptyset(&action.sa_mask);
        for (const int signal : caught)
            sigaddset(&action.sa_mask, signal);
        installed_[i] = ::sigaction(caught[i], &action, nullptr) == 0;
        if (installed_[i])
            sigaddset(&signals_, caught[i]);
    }
}

SignalCleanup::~SignalCleanup()
{
    for (std::size_t i = 0; i < std::size(caught); ++i) {
        if (installed_[i])
            ::sigaction(caught[i], &saved_[i], nullptr);
    }
    folder_.store(-1);
}

void SignalCleanup::hold()
{
    // Saves the calling thread's mask, so release() must follow on the same thread.
    pthread_sigmask(SIG_BLOCK, &signals_, &before_hold_);
}

void SignalCleanup::release()
{
    pthread_sigmask(SIG_SETMASK, &before_hold_, nullptr);
}

void SignalCleanup::named(int folder, const char* name)
{
    const std::size_t length = std::strlen(name);
    if (length >= sizeof name_)
        return; // no file name is that long
    std::memcpy(name_, name, length + 1);
    // Pairs with the acquire load in on_signal: a handler that sees this folder also sees the
    // whole name.
    folder_.store(folder, std::memory_order_release);
}

void SignalCleanup::gone()
{
    folder_.store(-1, std::memory_order_release);
}

// Only calls that are safe in a signal handler.
void SignalCleanup::on_signal(int signal)
{
    const int folder = folder_.load(std::memory_order_acquire);
    if (folder >= 0)
        ::unlinkat(folder, name_, 0);
    // Then the signal's own end, at once.
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    ::sigaction(signal, &default_action, nullptr);
    // A signal is blocked while its handler runs, so raise() alone would leave it pending. The
    // _exit is a fallback: SIGINT (2) would give 130.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

} // namespace quindle::cli
