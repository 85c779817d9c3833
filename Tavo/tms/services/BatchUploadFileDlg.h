#pragma once
// CBatchUploadFileDlg "批量文件上传": uploads the pictures and PDF files of a folder one after the
// other, each signed for the logged-in user, and shows per file how it went. In number mode each
// file belongs to the document whose number starts its name; in order mode every file belongs
// to the one document the opener names.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "src/http/HTTPUA.h"
#include "src/params/ParamItem.h"

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class CRZTable;

class CBatchUploadFileDlg : public CRZBaseDlg, public CHTTPUA
{
  public:
    static constexpr UINT kUploadMessage = WM_USER + 1; // lParam: 1 next step, 2 reply, 3 progress
    static constexpr UINT kRunTimer = 1005;
    // Files larger than this are not read into memory to be sent.
    static constexpr long long kMaxUploadBytes = 64LL * 1024 * 1024;

    explicit CBatchUploadFileDlg(CWnd* pParentWnd);
    ~CBatchUploadFileDlg() override;

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void SetRecordId(const char* id) override;

    // Fills the list from the folder: its pictures and PDF files, sorted by name.
    void ListFolderFiles();
    // Starts the transfer of the next listed file; false when the file was passed over (its row
    // says why) or none is left.
    bool UploadNextFile();
    [[nodiscard]] bool IsBusy() const { return m_busy != 0; }
    // The current row's result text (GBK).
    void SetRowStatus(const CString& text);
    // The document number a file name gives in number mode; empty when there is none.
    [[nodiscard]] std::string NumberOfFile(const std::string& fileName) const;
    // The upload address of one file for the logged-in user, with its key and signature.
    [[nodiscard]] std::string SignedUploadUrl(const std::string& document, const std::string& key) const;
    // The progress text for the counters: "%d%%", 0 without a total, at most 100.
    [[nodiscard]] static CString ProgressText(long long done, long long total);

    CString m_folder;         // local code page
    CString m_attachmentType; // sent as "type"
    CString m_orderId;        // order mode
    CString m_localPath;      // the file being sent, local code page
    CString m_uploadUrl;
    CString m_contentType;
    CString m_contentSubtype;
    int m_splitMode = 1;
    int m_currentRow = 0;

  protected:
    // Transfer hooks, on the agent's worker: they keep counters and the reply, and only post.
    void OnSent(size_t bytesSent) override;
    void OnProgress(size_t bytesReceived) override;
    void OnBodySize(size_t size) override;
    void OnReply(int code, const char* data, size_t length) override;
    void OnFinish(int code, const std::string& text) override;

    LRESULT OnUploadMessage(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

  private:
    void BuildForm();
    void RunSteps();
    void ShowReply();

    // The listed rows and their records (owned by the list's container), in order.
    std::vector<std::pair<int, CRZTable*>> m_files;
    size_t m_nextFile = 0;
    std::atomic<int> m_busy{0};
    std::atomic<long long> m_total{0};
    std::atomic<long long> m_done{0};
    // The reply of the last transfer ("code", "msg"), handed from the worker under the lock.
    std::mutex m_replyLock;
    CAPPParamItem m_reply;
    bool m_replied = false;
};
