#pragma once
// Seeing that another thread waits (for a lock, a signal) without a pause: a thread that said
// it is about to take a lock and then sleeps in the kernel waits for that lock, however long
// the machine took to run it there.

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread> // std::chrono (the whole <chrono> does not compile under the GBK literals)

// The calling thread's id as the kernel knows it.
inline pid_t KernelThreadId()
{
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

// Whether the thread of this process sleeps in the kernel now (state "S" in /proc).
inline bool ThreadSleeps(pid_t thread)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t name = line.rfind(')');
    return name != std::string::npos && line.size() > name + 2 && line[name + 2] == 'S';
}

// Waits until the thread whose id `thread` will hold (0 until it starts) sleeps; false when it
// has not within 20 s.
inline bool AwaitThreadSleeping(const std::atomic<pid_t>& thread)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        if (thread.load() != 0 && ThreadSleeps(thread.load()))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}
