#pragma once
// The import ledger's writes on a thread of their own, over a connection of its own to the same
// tavo.db: a durable commit waits for the disk, and the window must not wait with it. Jobs are
// written one after another in the order given, each in one commit; once a job's commit has
// returned, its outcome is posted to the window that gave it. Whatever is given is written
// before the writer goes, so no answer of the service is lost to a closing dialog.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/WinTypes.h"

class CLogisticsDB;

class CImportMarkWriter
{
  public:
    // One commit: the answers of the batch before, then the marks of the rows about to leave.
    struct Job {
        std::vector<std::string> accepted; // the service took these rows
        std::vector<std::string> refused;  // the service refused these: they may go again
        std::vector<std::string> sent;     // in doubt from now until an answer settles them
    };
    // The bits of the posted outcome (its lParam): the answers settled, the marks on disk. A
    // job with nothing of a part reports that part done.
    static constexpr LPARAM kSettled = 1;
    static constexpr LPARAM kMarked = 2;

    // Writes to the file at `path` (UTF-8), opened on the writer's thread.
    explicit CImportMarkWriter(std::string path);
    // Writes every job given, then ends its thread.
    ~CImportMarkWriter();
    CImportMarkWriter(const CImportMarkWriter&) = delete;
    CImportMarkWriter& operator=(const CImportMarkWriter&) = delete;

    // Queues the job; once written, `message` goes to `window` with `tag` and the outcome bits.
    void Give(Job job, HWND window, UINT message, WPARAM tag);

  private:
    struct Given {
        Job job;
        HWND window;
        UINT message;
        WPARAM tag;
    };
    void Run();
    [[nodiscard]] LPARAM Write(const Job& job);

    const std::string m_path;
    // The writer's own connection, opened by its first job.
    std::unique_ptr<CLogisticsDB> m_db;
    std::mutex m_mutex;
    std::condition_variable m_given;
    std::deque<Given> m_jobs;
    bool m_ending = false;
    std::thread m_thread;
};
