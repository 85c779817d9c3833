/*
 * Runs the Win32-style synchronisation calls on real threads: critical sections, events, thread
 * exit codes, handle checks and interlocked arithmetic. Worker functions get a pointer to a struct
 * on the test's stack and report back through it or through their exit code. The test therefore
 * has to wait for its threads before it reads results or lets the struct go.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/system/Sync.h"
#include "tests/support/ThreadWaits.h"

namespace
{

struct Shared {
    CRITICAL_SECTION section;
    // A plain long, so the total comes out right only if the section really keeps other threads
    // out.
    long counter = 0;
};

DWORD AddMany(LPVOID p)
{
    auto* shared = static_cast<Shared*>(p);
    for (int i = 0; i < 10000; ++i) {
        EnterCriticalSection(&shared->section);
        EnterCriticalSection(&shared->section); // re-entry by the same thread must not block
        ++shared->counter;
        // Each enter needs its own leave. With one missing, the thread would still own the section
        // and the others would block.
        LeaveCriticalSection(&shared->section);
        LeaveCriticalSection(&shared->section);
    }
    return 7;
}

// An event and the kernel id of the thread that waits for it (0 until it starts).
struct EventWaiter {
    HANDLE event = nullptr;
    // Atomic because the new thread writes it while the test thread polls it.
    std::atomic<pid_t> thread{0};
};

DWORD WaitForEvent(LPVOID p)
{
    auto* waiter = static_cast<EventWaiter*>(p);
    // Must be stored before the wait begins, as the test uses this id to find out when the thread
    // sleeps.
    waiter->thread = KernelThreadId();
    // The five-second limit turns a lost signal into exit code 0 instead of a hang.
    return WaitForSingleObject(waiter->event, 5000) == WAIT_OBJECT_0 ? 1 : 0;
}

} // namespace

TEST(Sync, CriticalSectionIsReentrantAndExclusive)
{
    Shared shared;
    InitializeCriticalSection(&shared.section);
    std::vector<HANDLE> threads;
    for (int i = 0; i < 4; ++i) {
        HANDLE h = CreateThread(nullptr, 0, AddMany, &shared, 0, nullptr);
        ASSERT_NE(h, nullptr);
        threads.push_back(h);
    }
    // TRUE asks for all four threads, so the counter is final afterwards: 4 x 10000 = 40000.
    ASSERT_EQ(WaitForMultipleObjects(4, threads.data(), TRUE, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(shared.counter, 40000);
    for (HANDLE h : threads) {
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeThread(h, &code));
        EXPECT_EQ(code, 7u);
        EXPECT_TRUE(CloseHandle(h));
    }
    DeleteCriticalSection(&shared.section);
}

TEST(Sync, EventsWakeWaitersAndAutoResetConsumesTheSignal)
{
    // The first FALSE selects auto-reset, the second leaves the event unsignalled, so the short
    // wait below must time out.
    HANDLE autoEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(autoEvent, 10), WAIT_TIMEOUT);
    EventWaiter waiting;
    waiting.event = autoEvent;
    HANDLE waiter = CreateThread(nullptr, 0, WaitForEvent, &waiting, 0, nullptr);
    // Signalled once the waiter sleeps on it, however long its start took.
    ASSERT_TRUE(AwaitThreadSleeping(waiting.thread));
    EXPECT_TRUE(SetEvent(autoEvent));
    ASSERT_EQ(WaitForSingleObject(waiter, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(waiter, &code);
    EXPECT_EQ(code, 1u);
    // A timeout of 0 only polls the state.
    EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_TIMEOUT) << "the waiter consumed the signal";

    // Manual reset, signalled from the start: two waits in a row succeed, and only ResetEvent ends
    // that.
    HANDLE manual = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    ResetEvent(manual);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    CloseHandle(waiter);
    CloseHandle(autoEvent);
    CloseHandle(manual);
}

TEST(Sync, ClosedOrUnknownHandlesAreRefused)
{
    HANDLE e = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    EXPECT_TRUE(CloseHandle(e));
    EXPECT_FALSE(CloseHandle(e));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(SetEvent(e));
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_FAILED);
    // A made-up value that no create call returned must fail like a closed handle.
    EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(0x12345), 0), WAIT_FAILED);
}

TEST(Sync, InterlockedOperationsReturnTheNewValue)
{
    volatile LONG v = 5;
    // Increment and decrement return the value after the change, while the exchange calls return
    // the one before it.
    EXPECT_EQ(InterlockedIncrement(&v), 6);
    EXPECT_EQ(InterlockedDecrement(&v), 5);
    EXPECT_EQ(InterlockedExchange(&v, 9), 5);
    // The comparand 3 differs from 9, so v stays 9. The next call matches and stores 1, yet both
    // return 9.
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 3), 9);
    EXPECT_EQ(InterlockedCompareExchange(&v, 1, 9), 9);
    EXPECT_EQ(v, 1);
}
