// Work spread over threads: a numbered list of tasks, taken in order by as
// many threads as the cores allow. Qt Core only (the standard library, in
// fact), for the cipher and the command line alike.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace cipher {

// How many cores this process may run on (its affinity mask, which taskset
// and container limits narrow), at least 1.
int available_cores();

// Runs work(0) to work(tasks - 1), each task once, on at most `threads`
// threads, the calling thread among them, and never on more threads than
// there are tasks or cores to run them. Tasks are taken in the order of
// their numbers. When no more threads can be started the calling thread
// does the rest itself: the result is the same, only later. The first
// exception a task throws is thrown here, once every thread has stopped;
// tasks not started by then are left undone.
template <typename Work>
void fan_out(std::size_t tasks, int threads, const Work& work)
{
    const std::size_t most = std::min<std::size_t>(
        {tasks, std::size_t(std::max(threads, 1)), std::size_t(available_cores())});
    std::atomic<std::size_t> next {0};
    std::atomic<bool> failed {false};
    std::exception_ptr first_failure;
    std::mutex failure_lock;
    const auto run = [&] {
        for (;;) {
            const std::size_t task = next.fetch_add(1, std::memory_order_relaxed);
            if (task >= tasks || failed.load(std::memory_order_relaxed))
                return;
            try {
                work(task);
            } catch (...) {
                const std::lock_guard lock(failure_lock);
                if (!first_failure)
                    first_failure = std::current_exception();
                failed.store(true, std::memory_order_relaxed);
                return;
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        helpers.reserve(most > 0 ? most - 1 : 0);
        try {
            while (helpers.size() + 1 < most)
                helpers.emplace_back(run);
        } catch (const std::system_error&) {
        }
        run();
        // The helpers join as they go out of scope.
    }
    if (first_failure)
        std::rethrow_exception(first_failure);
}

} // namespace cipher
