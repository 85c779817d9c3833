#include "Tavo/excel/import/ImportMarkWriter.h"

#include "Tavo/excel/import/ImportRowLedger.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/windows/Wnd.h"
#include "src/system/Log.h"

CImportMarkWriter::CImportMarkWriter(std::string path) : m_path(std::move(path))
{
    m_thread = std::thread([this] { Run(); });
}

CImportMarkWriter::~CImportMarkWriter()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_given.notify_one();
    m_thread.join();
}

void CImportMarkWriter::Give(Job job, HWND window, UINT message, WPARAM tag)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back({std::move(job), window, message, tag});
    }
    m_given.notify_one();
}

void CImportMarkWriter::Run()
{
    for (;;) {
        Given given;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_given.wait(lock, [this] { return m_ending || !m_jobs.empty(); });
            if (m_jobs.empty())
                break;
            given = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        const LPARAM outcome = Write(given.job);
        ::PostMessage(given.window, given.message, given.tag, outcome);
    }
    m_db.reset();
}

LPARAM CImportMarkWriter::Write(const Job& job)
{
    // What a failure still leaves done: the parts the job did not have.
    const LPARAM empty =
        (job.accepted.empty() && job.refused.empty() ? kSettled : 0) | (job.sent.empty() ? kMarked : 0);
    if (empty == (kSettled | kMarked))
        return empty;
    if (!m_db) {
        m_db = std::make_unique<CLogisticsDB>();
        // A file busy past the store's wait fails this job; the next one tries again.
        if (m_path.empty() || !m_db->Open(m_path.c_str()) || !CImportRowLedger(*m_db).Open()) {
            theLog.Write(kLogError, "%s,%d\n import ledger: %s cannot be opened", "Tavo", __LINE__,
                         m_path.c_str());
            m_db.reset();
            return empty;
        }
    }
    CImportRowLedger ledger(*m_db);
    CStoreTransaction unit(*m_db);
    if (!unit.IsOpen())
        return empty;
    // Each part all or none on its own: answers that cannot be written leave their rows in doubt,
    // which stops no marks; marks that cannot be written keep their rows from leaving.
    const bool settled = ledger.Settle(job.accepted, job.refused);
    const bool marked = job.sent.empty() || ledger.MarkSent(job.sent);
    if (!unit.Commit())
        return empty;
    return (settled ? kSettled : 0) | (marked ? kMarked : 0);
}
