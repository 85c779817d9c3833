#pragma once
// Seeing SQLite wait on a busy file, for a test that must let go of a lock only once the
// program is waiting for it.

#include <sqlite3.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread> // std::chrono (the whole <chrono> does not compile under the GBK literals)

// SQLite's pauses between the tries on a busy file, seen where its file layer sleeps: the first
// one tells a waiting thread that the writer is waiting.
class BusyWaitWatch
{
  public:
    BusyWaitWatch() : m_vfs(sqlite3_vfs_find(nullptr)), m_sleep(m_vfs->xSleep)
    {
        s_watch = this;
        m_vfs->xSleep = &BusyWaitWatch::Sleep;
    }
    ~BusyWaitWatch()
    {
        m_vfs->xSleep = m_sleep;
        s_watch = nullptr;
    }
    BusyWaitWatch(const BusyWaitWatch&) = delete;
    BusyWaitWatch& operator=(const BusyWaitWatch&) = delete;

    // Waits until the writer paused once, or finished without a pause; false then.
    bool WaitForFirstPause()
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_paused.wait_for(hold, std::chrono::seconds(20), [this] { return m_pauses > 0 || m_finished; });
        return m_pauses > 0;
    }
    void WriterFinished()
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            m_finished = true;
        }
        m_paused.notify_all();
    }
    int Pauses()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        return m_pauses;
    }

  private:
    static int Sleep(sqlite3_vfs* vfs, int microseconds)
    {
        {
            std::lock_guard<std::mutex> hold(s_watch->m_lock);
            ++s_watch->m_pauses;
        }
        s_watch->m_paused.notify_all();
        return s_watch->m_sleep(vfs, microseconds);
    }

    static inline BusyWaitWatch* s_watch = nullptr;
    sqlite3_vfs* m_vfs;
    int (*m_sleep)(sqlite3_vfs*, int);
    std::mutex m_lock;
    std::condition_variable m_paused;
    int m_pauses = 0;
    bool m_finished = false;
};

// SQLite's pauses on a busy file passed at once, each handed to `onPause` with the whole time the
// pauses asked for so far (microseconds): SQLite's wait counts the time it asked for, so a test
// sees each wait give up, or go on, without spending it.
class BusyPauses
{
  public:
    explicit BusyPauses(std::function<void(long long askedMicroseconds)> onPause)
        : m_vfs(sqlite3_vfs_find(nullptr)), m_sleep(m_vfs->xSleep), m_onPause(std::move(onPause))
    {
        s_pauses = this;
        m_vfs->xSleep = &BusyPauses::Pause;
    }
    ~BusyPauses()
    {
        m_vfs->xSleep = m_sleep;
        s_pauses = nullptr;
    }
    BusyPauses(const BusyPauses&) = delete;
    BusyPauses& operator=(const BusyPauses&) = delete;

  private:
    static int Pause(sqlite3_vfs*, int microseconds)
    {
        s_pauses->m_asked += microseconds;
        s_pauses->m_onPause(s_pauses->m_asked);
        return microseconds;
    }

    static inline BusyPauses* s_pauses = nullptr;
    sqlite3_vfs* m_vfs;
    int (*m_sleep)(sqlite3_vfs*, int);
    std::function<void(long long)> m_onPause;
    long long m_asked = 0;
};
