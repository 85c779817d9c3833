/*
 * Works through the list one bill at a time as a state machine driven by a one-second timer,
 * service replies and a posted download message. A tick in Idle starts the next row; its export
 * reply leads to polling or straight to the download, and FinishRow returns to Idle wherever the
 * row ends. Since one row is under way at a time, m_record, m_filePath, m_fileUrl and m_polls hold
 * that row's data and are set afresh when the next starts. SetRecords must run before
 * OnInitDialog, which moves the records into the grid.
 */
#include "Tavo/excel/batch/BatchExportDlg.h"

#include <algorithm>
#include <cstdlib>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/excel/batch/BatchExportFileName.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/framework/services/ServiceFileUrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "src/http/HTTPUA.h"
#include "src/http/ResultCodes.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kFileList = "export_file_list";
constexpr const char* kRequestTag = "batch_export";
constexpr const char* kPollPath = "/api/queryLongTime";
constexpr UINT WM_BATCH_DOWNLOAD_END = WM_USER + 2;
constexpr UINT kFileListPickerFlags =
    kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtOwnColumns | kFmtNumeric;
constexpr int kBeNoBusyFlag = 1;

std::string BeUtf8(const CString& gbk)
{
    return platform::GbkToUtf8String(gbk.str());
}
CString BeGbk(const std::string& utf8)
{
    return CString(platform::Utf8ToGbkString(utf8).c_str());
}

// Text that does not start with a number, empty included, gives 0: a missing percent counts as
// unfinished and a missing errcode as no error. "99.9" gives 99, still below 100.
int BeNumber(const CString& text)
{
    return std::atoi(text.GetString());
}

} // namespace

// The download of one workbook; its end is posted to the window that started it, whose handle
// is checked by the window layer, so an end after the dialog has gone reaches nobody.
class CBatchExportAgent final : public CHTTPUA
{
  public:
    explicit CBatchExportAgent(HWND target) : m_target(target) {}
    ~CBatchExportAgent() override { Close(false); }
    // Posts instead of sending, so the call does not wait for the dialog, which may itself be
    // waiting in Close for this transfer.
    void OnFinish(int code, const std::string& /*text*/) override
    {
        ::PostMessage(m_target, WM_BATCH_DOWNLOAD_END, 1, static_cast<LPARAM>(code));
    }

  private:
    HWND m_target;
};

BEGIN_MESSAGE_MAP(CBatchExportDlg, CRZBaseDlg)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_MESSAGE(WM_BATCH_DOWNLOAD_END, OnDownloadEnd)
END_MESSAGE_MAP()

CBatchExportDlg::CBatchExportDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "批量导出EXCEL";
    m_mainListName = kFileList;
    m_buttonMargin[3] = 20;
}

// Defined here, where CBatchExportAgent is complete, because the header only declares the type
// that m_agent deletes.
CBatchExportDlg::~CBatchExportDlg()
{
    CloseAgent();
}

void CBatchExportDlg::SetRecords(const CAPPParamItem& items)
{
    m_inputs.clear();
    for (const auto& item : items.children) {
        auto record = std::make_unique<CRZTable>();
        for (const char* field : {"id", "customer_name", "order_number"})
            record->SetValue(field, item->GetChildValue(field).c_str());
        m_inputs.push_back(std::move(record));
    }
}

void CBatchExportDlg::OnLayout()
{
    UseRequestedSizeForLayout();
    BuildControls();
}

void CBatchExportDlg::BuildControls()
{
    const int left = m_buttonMargin[0];
    AddButtonItem("small_button", "打开文件所在目录", kCmdOpenFolder, 150, 16, 150, 22);
    CControlItem* list = FindItem(kFileList);
    if (list == nullptr) {
        list = MakePickerList(kFileList, "下载文件列表:", kFileList, kFileList, kFileListPickerFlags,
                              m_itemFrameColor);
        AddPickerList(*this, list);
    }
    list->name_rc.SetRect(left, 20, left + 200, 40);
    list->value_rc.SetRect(left, 40, m_requestedWidth - left,
                           m_requestedHeight - m_captionHeight - m_buttonMargin[3] - 22);
}

// The file name column takes the width the others leave, but at least 100. With a requested width
// of 1000 and a margin of 20 that is 1000 - 40 - 654 - 80 = 226; a width of 800 would leave 26, so
// the column gets 100.
void CBatchExportDlg::BuildListColumns(CControlItem* list)
{
    // Less the sequence column and the scroll bar, so that the result column shows whole.
    const int fileWidth = std::max(100, m_requestedWidth - 2 * m_buttonMargin[0] - 654 - 80);
    const struct {
        const char* name;
        const char* caption;
        int width;
    } columns[] = {{"order_number", "单号", 100},
                   {"customer_name", "客户名称", 300},
                   {"file_name", "文件名", fileWidth},
                   {"info", "下载结果", 200}};
    for (const auto& shown : columns) {
        auto* column = new CControlItem;
        column->name = shown.name;
        column->displayname = shown.caption;
        column->db_type = "string";
        column->name_rc.SetRect(0, 0, shown.width, 20);
        // A refused column is still the caller's to delete; an accepted one belongs to the list.
        if (!list->AddChild(column))
            delete column;
    }
}

BOOL CBatchExportDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    RecalcLayout();
    CControlItem* list = FindItem(kFileList);
    int added = 0;
    for (auto& input : m_inputs) {
        // Numbered by the records accepted so far, so a refused one leaves no gap: if the second
        // of three is refused, the third gets 2.
        input->SetValue("seq", std::to_string(added + 1).c_str());
        // AddRecordToList takes the record over only when it succeeds; with no list, or on
        // refusal, it is deleted here.
        CRZTable* record = input.release();
        if (list != nullptr && AddRecordToList(record, list, -1))
            ++added;
        else
            delete record;
    }
    m_inputs.clear();
    if (added > 0)
        m_position = 0;
    SetTimer(kExportTimer, 1000);
    return TRUE;
}

void CBatchExportDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kExportTimer) {
        // Ticks in Requested and Downloading start nothing: those states wait for a reply or for
        // the posted end.
        if (m_state == ExportState::Idle) {
            StartNextExport();
        } else if (m_state == ExportState::Polling) {
            // A job the service never finishes is given up instead of polled for ever.
            if (++m_polls > kMaxPolls) {
                // Polls 1 to 600 are sent and the tick after them ends the row, about ten minutes
                // at one poll a second.
                FinishRow("导出超时，文件未下载！");
            } else {
                CAPPParamItem params;
                params.AddChild("long_tag", m_record.GetValue("long_tag").str(), "");
                SendQuery(kPollPath, kRequestTag, &params, 0, 1, kBeNoBusyFlag);
            }
        }
    }
    CMyOrderDlg::OnTimer(nIDEvent);
}

void CBatchExportDlg::StartNextExport()
{
    CMyListCtrl* grid = GridOfList(FindItem(kFileList));
    if (m_position < 0)
        m_position = 0;
    const int rowId = grid != nullptr && m_position < grid->GetItemCount() ? grid->GetRowId(m_position) : -1;
    CRZTable* record = rowId >= 0 ? grid->GetItemData(rowId) : nullptr;
    // Past the last row, or without a grid, the batch is over: with the timer gone, nothing starts
    // another row.
    if (record == nullptr) {
        KillTimer(kExportTimer);
        return;
    }
    m_currentRowId = rowId;
    // The names come from the service: made safe, and apart from the files already there.
    const std::string folder = BeUtf8(m_folder);
    const std::string wanted =
        BatchExportFileName(record->GetValue(m_nameField).str(), record->GetValue(m_secondNameField).str());
    // A name stays used even when its download failed and left no file, so a later row does not
    // pick it again. In an empty folder, two bills with customer "A" and order "7" get "A(7).xls"
    // and "A(7)(2).xls".
    const std::string name = UniqueFileName(wanted, [&](const std::string& candidate) {
        return m_usedNames.count(candidate) != 0 ||
               PathFileExists(BeGbk(folder + "/" + candidate).GetString()) != FALSE;
    });
    m_usedNames.insert(name);
    record->SetValue("file_name", name.c_str());
    grid->SetItemTextByName(rowId, "file_name", BeGbk(name));
    m_filePath = LiesInFolder(folder, name) ? BeGbk(folder + "/" + name) : CString();
    m_fileUrl.Empty();
    m_polls = 0;
    m_record.ClearValues();
    SetRowInfo("正在下载...");
    // Advanced before the row can fail, so a row that ends early is not tried again.
    ++m_position;
    // Set before the query goes out, because OnQueryReply drops an export reply in any other
    // state.
    m_state = ExportState::Requested;
    if (m_filePath.IsEmpty()) {
        FinishRow("文件名有误，文件未下载！");
        return;
    }
    CAPPParamItem params;
    params.AddChild("exp_temp_id", m_templateId.str(), "");
    params.AddChild("rz_op_type", "to_excel", "");
    params.AddChild("id", record->GetValue("id").str(), "");
    SendQuery(m_exportPath, kRequestTag, &params, 0, 1, kBeNoBusyFlag);
}

void CBatchExportDlg::OnQueryReply(CAPPParamItem* reply)
{
    if (reply == nullptr || GetParamValue(reply, "tag") != kRequestTag) {
        CRZBaseDlg::OnQueryReply(reply);
        return;
    }
    // A reply with this dialog's tag goes no further when the state does not match, such as a poll
    // answer that comes in once the download has begun.
    const std::string api = GetParamValue(reply, "api");
    if (api == m_exportPath.str() && m_state == ExportState::Requested)
        OnExportReply(reply);
    else if (api == kPollPath && m_state == ExportState::Polling)
        OnPollReply(reply);
}

void CBatchExportDlg::OnExportReply(CAPPParamItem* reply)
{
    // Loaded before the status check, because the message shown on failure is read from m_record.
    m_record.LoadFromItem(reply);
    if (!ReplySucceeded(reply)) {
        const CString message = m_record.GetValue("msg");
        FinishRow(message.IsEmpty() ? CString("导出失败！") : BeGbk(message.str()));
        return;
    }
    m_fileUrl = m_record.GetValue("file_url");
    if (BeNumber(m_record.GetValue("percent")) < 100) {
        m_state = ExportState::Polling;
        return;
    }
    StartDownload();
}

void CBatchExportDlg::OnPollReply(CAPPParamItem* reply)
{
    m_record.LoadFromItem(reply);
    // An address the export reply already gave is kept; the poll's is taken only when there was
    // none.
    if (m_fileUrl.IsEmpty())
        m_fileUrl = m_record.GetValue("file_url");
    if (BeNumber(m_record.GetValue("percent")) >= 100) {
        StartDownload();
        return;
    }
    // The errcode counts only while percent is below 100. With neither a full percent nor an error
    // the state stays Polling and the next tick asks again.
    if (BeNumber(m_record.GetValue("errcode")) > 0) {
        const CString message = m_record.GetValue("msg");
        FinishRow(message.IsEmpty() ? CString("导出失败！") : BeGbk(message.str()));
    }
}

void CBatchExportDlg::StartDownload()
{
    if (m_fileUrl.IsEmpty()) {
        FinishRow("服务器没有返回文件地址，文件未下载！");
        return;
    }
    if (!IsServiceFileUrl(m_fileUrl.str(), ServiceFileAddresses())) {
        FinishRow("导出文件的下载地址不是服务器的地址，文件未下载！");
        return;
    }
    CloseAgent();
    m_agent = std::make_unique<CBatchExportAgent>(GetSafeHwnd());
    m_agent->m_userData = 1;
    m_agent->m_maxDownloadBytes = kMaxFileBytes;
    m_state = ExportState::Downloading;
    // The file is written beside its name and takes the name only once it came whole.
    if (m_agent->DownloadFile(m_fileUrl.str(), m_filePath.str(), false) != kStartOk) {
        CloseAgent();
        FinishRow("下载失败！");
    }
}

LRESULT CBatchExportDlg::OnDownloadEnd(WPARAM /*wParam*/, LPARAM lParam)
{
    // Drops an end that is still queued when its agent has been closed, as after a failed start.
    if (m_agent == nullptr || m_state != ExportState::Downloading)
        return 0;
    CloseAgent();
    FinishRow(static_cast<int>(lParam) == kTransferOk ? "完成" : "下载失败！");
    return 0;
}

// Moves no position: StartNextExport has already advanced it, and the running timer does the rest.
void CBatchExportDlg::FinishRow(const CString& info)
{
    SetRowInfo(info);
    m_state = ExportState::Idle;
}

void CBatchExportDlg::SetRowInfo(const CString& text)
{
    CMyListCtrl* grid = GridOfList(FindItem(kFileList));
    // Goes by row id, because m_position already points at the next row. The grid gets the text in
    // GBK, the record the same text in UTF-8.
    CRZTable* record = grid != nullptr && m_currentRowId >= 0 ? grid->GetItemData(m_currentRowId) : nullptr;
    if (record == nullptr)
        return;
    grid->SetItemTextByName(m_currentRowId, "info", text);
    record->SetValue("info", BeUtf8(text).c_str());
}

int CBatchExportDlg::OnCommandId(int code, int id)
{
    if (id != kCmdOpenFolder)
        return CRZBaseDlg::OnCommandId(code, id);
    // The file of the row started last when it is there, else the folder itself.
    const CString shown =
        !m_filePath.IsEmpty() && PathFileExists(m_filePath.GetString()) ? m_filePath : m_folder;
    if (!shown.IsEmpty())
        (void)ShellExecute(GetSafeHwnd(), "open", "explorer.exe", "/select," + shown, nullptr, SW_SHOWNORMAL);
    return 1;
}

void CBatchExportDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    const CRZTable* record = list != nullptr && list->name == kFileList ? GetCurrentRecord(list) : nullptr;
    // The file_name stays empty until the row's export starts, so a waiting row opens nothing.
    if (record == nullptr || record->GetValue("file_name").IsEmpty())
        return;
    const std::string folder = BeUtf8(m_folder);
    const std::string name = record->GetValue("file_name").str();
    if (LiesInFolder(folder, name))
        (void)ShellExecute(GetSafeHwnd(), "open", BeGbk(folder + "/" + name), nullptr, nullptr,
                           SW_SHOWNORMAL);
}

void CBatchExportDlg::OnDestroy()
{
    KillTimer(kExportTimer);
    CMyDialog::OnDestroy();
    // Joins the transfer thread: nothing of it runs once the dialog is gone.
    CloseAgent();
}

// Does nothing without an agent, so OnDestroy and the destructor can both call it.
void CBatchExportDlg::CloseAgent()
{
    if (m_agent != nullptr)
        m_agent->Close(false);
    m_agent.reset();
}
