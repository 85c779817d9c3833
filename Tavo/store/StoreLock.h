/*
 * Wraps a critical section as a lock object and a guard that enters it on construction and leaves
 * it on destruction, on early returns and exceptions too.
 */
#pragma once
// The store's statement lock and its scope guard.

#include "platform/Sync.h"

class CStoreLock
{
public:
    CStoreLock() { InitializeCriticalSection(&m_section); }
    ~CStoreLock() { DeleteCriticalSection(&m_section); }
    CStoreLock(const CStoreLock&) = delete;
    CStoreLock& operator=(const CStoreLock&) = delete;

    void Lock() { EnterCriticalSection(&m_section); }
    void Unlock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

class CStoreLockGuard
{
public:
    explicit CStoreLockGuard(CStoreLock& lock) : m_lock(lock) { m_lock.Lock(); }
    ~CStoreLockGuard() { m_lock.Unlock(); }
    CStoreLockGuard(const CStoreLockGuard&) = delete;
    CStoreLockGuard& operator=(const CStoreLockGuard&) = delete;

private:
    // Held by reference, so the lock must outlive its guards.
    CStoreLock& m_lock;
};
