// Downloads of server files that the main window keeps for the whole run: exported lists that
// the long-job progress box hands over, each on an agent of its own, in the download map.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/core/TavoDlg.h"

#include "platform/system/Shell.h"
#include "src/http/HTTPUA.h"
#include "src/system/Log.h"

namespace
{

void PostToMainWindow(WPARAM code, LPARAM lParam)
{
    if (theMainDlg != nullptr && theMainDlg->GetSafeHwnd() != nullptr)
        ::PostMessage(theMainDlg->GetSafeHwnd(), WM_API_NOTIFY, code, lParam);
}

} // namespace

void CTavoDlg::DownloadToFile(const CString& url, const CString& localPath)
{
    if (url.IsEmpty())
        return;
    CLockGuard guard(m_downloadLock);
    auto agent = std::make_unique<CHTTPUA>();
    agent->m_largeBody = 1;
    agent->m_maxDownloadBytes = kExportFileCap;
    const int id = m_downloadId++;
    agent->m_userData = id;
    agent->m_finishCallback = &CTavoDlg::OnFileDownloaded;
    CHTTPUA* started = agent.get();
    m_downloads[id] = std::move(agent);
    if (started->DownloadFile(url.str(), localPath.str(), false) != kStartOk)
        theLog.Write(kLogError, "%s,%d\n download did not start: %s", "Tavo", __LINE__, url.GetString());
}

void CTavoDlg::OnFileDownloaded(int id, int result)
{
    PostToMainWindow(kApiExportDownloaded, static_cast<LPARAM>((static_cast<unsigned>(id) << 16) |
                                                               (static_cast<unsigned>(result) & 0xFFFF)));
}

// Every update transfer ends here; its user value is the step that follows a good transfer.
void CTavoDlg::OnUpdateDownloaded(int userValue, int result)
{
    theLog.Write(kLogInfo, "%s,%d\n httpdownload response code = %d", "Tavo", __LINE__, result);
    PostToMainWindow(result == kTransferOk ? static_cast<WPARAM>(userValue) : kApiLoggedIn, 0);
}

void CTavoDlg::OnExportDownloaded(int id, int result)
{
    std::unique_ptr<CHTTPUA> agent;
    {
        CLockGuard guard(m_downloadLock);
        auto found = m_downloads.find(id);
        if (found == m_downloads.end())
            return;
        agent = std::move(found->second);
        m_downloads.erase(found);
    }
    const std::string path = agent->m_filePath;
    agent->Close(true);
    agent.reset();
    // A failed transfer left the user's file as it was: nothing to show.
    if (result != kTransferOk || path.empty())
        return;
    // The file came from a reply: its folder is shown, the file is neither opened nor run.
    (void)ShellExecute(GetSafeHwnd(), "open", "explorer.exe", ("/select," + path).c_str(), nullptr,
                       SW_SHOWNORMAL);
}

void CTavoDlg::CloseDownloads()
{
    CLockGuard guard(m_downloadLock);
    for (auto& [id, agent] : m_downloads)
        agent->Close(true);
    m_downloads.clear();
}

size_t CTavoDlg::GetDownloadCount()
{
    CLockGuard guard(m_downloadLock);
    return m_downloads.size();
}
