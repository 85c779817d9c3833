#pragma once
// The program's lock: a critical section (recursive for one thread, exclusive between threads)
// that counts its holders so that a nested entry shows up in the log.

#include "platform/system/Sync.h"

class CLock
{
  public:
    CLock();
    ~CLock();
    CLock(const CLock&) = delete;
    CLock& operator=(const CLock&) = delete;

    // Both return 0; Lock and Unlock must pair on the same thread.
    int Lock();
    int Unlock();
    // Current number of entries; meaningful to the thread that holds the lock.
    int GetDepth() const { return m_depth; }

  private:
    CRITICAL_SECTION m_section;
    int m_depth = 0;
};

// Holds a CLock for the lifetime of a scope, so every path out of it unlocks.
class CLockGuard
{
  public:
    explicit CLockGuard(CLock& lock) : m_lock(lock) { m_lock.Lock(); }
    ~CLockGuard() { m_lock.Unlock(); }
    CLockGuard(const CLockGuard&) = delete;
    CLockGuard& operator=(const CLockGuard&) = delete;

  private:
    CLock& m_lock;
};
