#pragma once
// CBatchExportDlg ("批量导出EXCEL"): the service builds one workbook per ticked bill from an
// export template; the dialog asks for each in turn, follows the job by polling
// "/api/queryLongTime" once a second, downloads the finished file into the chosen folder and
// shows each row's result. Enter opens a row's file; "打开文件所在目录" shows the folder.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

class CBatchExportAgent;
class CRZTable;

class CBatchExportDlg : public CRZBaseDlg
{
  public:
    enum class ExportState {
        Idle = 0,
        Requested = 1,
        Polling = 2,
        Downloading = 3,
    };
    static constexpr UINT_PTR kExportTimer = 1;
    // Polls of one job before it is given up.
    static constexpr int kMaxPolls = 600;
    // The largest workbook a download may write.
    static constexpr unsigned long long kMaxFileBytes = 256ull << 20;

    explicit CBatchExportDlg(CWnd* pParentWnd);
    ~CBatchExportDlg() override;

    // ---- set by the opener ----
    CString m_exportPath;
    CString m_templateId;
    CString m_folder; // GBK
    CString m_nameField = "customer_name";
    CString m_secondNameField = "order_number";
    // The bills, one "item" each with "id", "customer_name" and "order_number" (UTF-8).
    void SetRecords(const CAPPParamItem& items);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void OnQueryReply(CAPPParamItem* reply) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override {}

    [[nodiscard]] ExportState State() const { return m_state; }
    [[nodiscard]] const CString& CurrentFilePath() const { return m_filePath; }

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    LRESULT OnDownloadEnd(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

  private:
    void BuildControls();
    void StartNextExport();
    void OnExportReply(CAPPParamItem* reply);
    void OnPollReply(CAPPParamItem* reply);
    // The current row ends: its result shown, and the next row starts at the next tick.
    void FinishRow(const CString& info);
    void StartDownload();
    void SetRowInfo(const CString& text);
    void CloseAgent();

    std::vector<std::unique_ptr<CRZTable>> m_inputs;
    int m_position = -1;
    int m_currentRowId = -1;
    ExportState m_state = ExportState::Idle;
    CString m_filePath; // GBK
    CString m_fileUrl;
    int m_polls = 0;
    std::set<std::string> m_usedNames; // UTF-8, this batch's
    std::unique_ptr<CBatchExportAgent> m_agent;
};
