/*
 * Implements Windows-style events, threads, waits and last-error codes on the C++ standard
 * library. Creating an event or a thread puts a shared object in a handle table, and later calls
 * turn the handle back into that object with Lookup. Object state is guarded by the one wait
 * mutex: SetEvent and a finishing thread change it there and then wake all waiters, which test
 * their objects again in WaitForMultipleObjects. The table has a mutex of its own, released before
 * the wait mutex is taken, so the two are never nested.
 */
#include "platform/system/Sync.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

// All waitable objects share one mutex and condition, which keeps multi-object waits simple;
// the program has a handful of threads, so contention is negligible. They are never destroyed:
// a detached thread may still signal them while the process runs its exit-time destructors.
struct WaitState {
    std::mutex mutex;
    std::condition_variable condition;
};

WaitState& SharedWaitState()
{
    static WaitState* state = new WaitState;
    return *state;
}
std::mutex& WaitMutex()
{
    return SharedWaitState().mutex;
}
std::condition_variable& WaitCondition()
{
    return SharedWaitState().condition;
}

struct KernelObject {
    virtual ~KernelObject() = default;
    // Called with the wait mutex held: true when signalled; consumes an auto-reset signal.
    virtual bool TryAcquire() = 0;
};

struct EventObject final : KernelObject {
    bool manualReset = false;
    bool signalled = false;
    bool TryAcquire() override
    {
        if (!signalled)
            return false;
        // A manual-reset event stays signalled for all waiters until ResetEvent; an auto-reset one
        // lets a single wait through, and two SetEvent calls before that wait still count as one
        // signal.
        if (!manualReset)
            signalled = false;
        return true;
    }
};

// A finished thread stays finished, so acquiring it consumes nothing and any number of waits on it
// succeed.
struct ThreadObject final : KernelObject {
    bool finished = false;
    DWORD exitCode = STILL_ACTIVE;
    bool TryAcquire() override { return finished; }
};

struct WaitHandleTable {
    std::mutex mutex;
    std::map<uintptr_t, std::shared_ptr<KernelObject>> objects;
    uintptr_t next = 0x1000;
};

WaitHandleTable& Handles()
{
    static WaitHandleTable* table = new WaitHandleTable; // outlives threads still running at exit
    return *table;
}

HANDLE Register(std::shared_ptr<KernelObject> object)
{
    WaitHandleTable& t = Handles();
    std::lock_guard<std::mutex> lock(t.mutex);
    // Ids go up by 4 from 0x1000, so the first handle is 0x1004 and the value of a closed handle
    // is not given out again.
    uintptr_t id = (t.next += 4);
    t.objects.emplace(id, std::move(object));
    return reinterpret_cast<HANDLE>(id);
}

// Hands out a shared reference, so an object in use outlives a CloseHandle on another thread; null
// for an unknown handle.
std::shared_ptr<KernelObject> Lookup(HANDLE handle)
{
    WaitHandleTable& t = Handles();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
    return it == t.objects.end() ? nullptr : it->second;
}

thread_local DWORD lastError = 0;

// Starts body on a detached thread and returns only once that thread has reported its id, because
// the new thread writes to locals of this function by reference. The ThreadObject is captured by
// value, so it lives until body ends even if the handle is closed first.
HANDLE StartThread(std::function<DWORD()> body, DWORD* threadIdOut)
{
    auto object = std::make_shared<ThreadObject>();
    std::mutex idMutex;
    std::condition_variable idReady;
    DWORD tid = 0;
    bool haveId = false;
    try {
        std::thread worker([object, body = std::move(body), &idMutex, &idReady, &tid, &haveId]() {
            {
                // Notify under the lock: the creator's locals die as soon as it sees the id.
                std::lock_guard<std::mutex> lock(idMutex);
                tid = GetCurrentThreadId();
                haveId = true;
                idReady.notify_one();
            }
            DWORD code = body();
            {
                // Exit code and finished flag change under one lock, so a waiter that sees the
                // thread finished also reads its final code.
                std::lock_guard<std::mutex> lock(WaitMutex());
                object->exitCode = code;
                object->finished = true;
            }
            WaitCondition().notify_all();
        });
        worker.detach();
    } catch (const std::system_error& e) {
        // The system could not start a thread: the error's code becomes the last error and no
        // handle is registered.
        SetLastError(static_cast<DWORD>(e.code().value()));
        return nullptr;
    }
    std::unique_lock<std::mutex> lock(idMutex);
    idReady.wait(lock, [&] { return haveId; });
    if (threadIdOut != nullptr)
        *threadIdOut = tid;
    return Register(object);
}

} // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION)
{
}
void DeleteCriticalSection(LPCRITICAL_SECTION)
{
}
void EnterCriticalSection(LPCRITICAL_SECTION section)
{
    section->mutex.lock();
}
void LeaveCriticalSection(LPCRITICAL_SECTION section)
{
    section->mutex.unlock();
}
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section)
{
    return section->mutex.try_lock() ? TRUE : FALSE;
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD,
                    LPDWORD threadId)
{
    if (start == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return StartThread([start, parameter]() { return start(parameter); }, threadId);
}

uintptr_t _beginthreadex(void*, unsigned, unsigned (*start)(void*), void* parameter, unsigned,
                         unsigned* threadId)
{
    if (start == nullptr)
        return 0;
    DWORD tid = 0;
    HANDLE h = StartThread([start, parameter]() { return static_cast<DWORD>(start(parameter)); }, &tid);
    if (threadId != nullptr)
        *threadId = tid;
    return reinterpret_cast<uintptr_t>(h);
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode)
{
    auto object = std::dynamic_pointer_cast<ThreadObject>(Lookup(thread));
    if (object == nullptr || exitCode == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(WaitMutex());
    *exitCode = object->exitCode;
    return TRUE;
}

BOOL SetThreadPriority(HANDLE, int)
{
    return TRUE;
}

HANDLE GetCurrentThread()
{
    // A fixed value that is not a table entry: Lookup finds nothing for it and CloseHandle refuses
    // it.
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2));
}

DWORD GetCurrentThreadId()
{
    return static_cast<DWORD>(syscall(SYS_gettid));
}

DWORD GetCurrentProcessId()
{
    return static_cast<DWORD>(getpid());
}

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCTSTR)
{
    auto event = std::make_shared<EventObject>();
    event->manualReset = manualReset != FALSE;
    event->signalled = initialState != FALSE;
    return Register(event);
}

BOOL SetEvent(HANDLE handle)
{
    auto event = std::dynamic_pointer_cast<EventObject>(Lookup(handle));
    if (event == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> lock(WaitMutex());
        event->signalled = true;
    }
    WaitCondition().notify_all();
    return TRUE;
}

BOOL ResetEvent(HANDLE handle)
{
    auto event = std::dynamic_pointer_cast<EventObject>(Lookup(handle));
    if (event == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(WaitMutex());
    event->signalled = false;
    return TRUE;
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || handles == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    // The references taken here keep the objects alive through the wait even if their handles are
    // closed meanwhile.
    std::vector<std::shared_ptr<KernelObject>> objects;
    for (DWORD i = 0; i < count; ++i) {
        objects.push_back(Lookup(handles[i]));
        if (objects.back() == nullptr) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
    }
    DWORD result = WAIT_TIMEOUT;
    // Runs with the wait mutex held, once at the start and again after wake-ups. Waiting for all
    // tests each object before acquiring the first, so an auto-reset event is not consumed while
    // another object is still unsignalled. Whatever is not a ThreadObject is cast to EventObject,
    // so a third kind of object would need its own case here.
    auto ready = [&]() {
        if (waitAll) {
            for (auto& o : objects)
                if (auto* t = dynamic_cast<ThreadObject*>(o.get());
                    t != nullptr ? !t->finished : !static_cast<EventObject*>(o.get())->signalled)
                    return false;
            for (auto& o : objects)
                o->TryAcquire();
            result = WAIT_OBJECT_0;
            return true;
        }
        // The lowest index wins and only that object is consumed: with handles 1 and 2 both
        // signalled the result is WAIT_OBJECT_0 + 1, and handle 2 stays signalled.
        for (DWORD i = 0; i < count; ++i)
            if (objects[i]->TryAcquire()) {
                result = WAIT_OBJECT_0 + i;
                return true;
            }
        return false;
    };
    std::unique_lock<std::mutex> lock(WaitMutex());
    // A time-out of 0 still tests the objects once, which makes the call a poll; when time runs
    // out, result keeps WAIT_TIMEOUT.
    if (milliseconds == INFINITE)
        WaitCondition().wait(lock, ready);
    else
        WaitCondition().wait_for(lock, std::chrono::milliseconds(milliseconds), ready);
    return result;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
    return WaitForMultipleObjects(1, &handle, FALSE, milliseconds);
}

// Drops only the table's reference: a thread whose handle is closed runs on, and waits already in
// progress are not disturbed.
BOOL CloseHandle(HANDLE handle)
{
    WaitHandleTable& t = Handles();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (t.objects.erase(reinterpret_cast<uintptr_t>(handle)) == 0) {
        lastError = ERROR_INVALID_HANDLE;
        return FALSE;
    }
    return TRUE;
}

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD error)
{
    lastError = error;
}
