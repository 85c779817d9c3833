// The import dialog's two conversations with the service: the template's items before reading,
// and the upload of the rows read, batch by batch, each row sent at most once.

#include "Tavo/excel/import/ImportOrderDlg.h"

#include <algorithm>
#include <unordered_set>

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/GridRowAppender.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/excel/import/ImportRowLedger.h"
#include "Tavo/excel/import/WaybillGoodsLines.h"
#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/dialog/WaybillOnService.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamArena.h"
#include "src/system/Log.h"

namespace
{

constexpr const char* kUploadTag = "IMPORT_DATA";
constexpr const char* kImportedList = "IMPORTED_ITEM_LIST";
// A row whose answer never came back, or came as an error that may follow the service's commit
// (a 5xx, a proxy's page, a cut or unreadable reply): the service may or may not have stored it,
// so it is not sent again unasked.
constexpr const char* kUnknownOutcome = "导入结果不明，请先查询该记录再决定是否重新导入！";
constexpr const char* kChangedRow = "与此前从同一行导入的记录不同，可能是其更正，确认后才导入！";
constexpr const char* kNoAnswer = "服务器没有回答这一行，";
constexpr const char* kLookupTag = "IMPORT_ROW_LOOKUP";
// A number is unique on the service, so a strict query finds the one record or none.
constexpr int kLookupRows = 20;

// The kinds whose records the service finds by a field of the row: a row in doubt of such a kind
// is looked up before anything is sent, as the offline upload looks up its waybills.
struct RowLookup {
    const char* kind;
    const char* path;
    const char* field;
    // The record the service holds under the field is the row sent.
    bool (*isHeldAs)(const CAPPParamItem& row, const CAPPParamItem& held);
};

bool IsWaybillHeldAs(const CAPPParamItem& row, const CAPPParamItem& held)
{
    return WaybillSent::Of(row).IsHeldAs(held);
}

constexpr RowLookup kRowLookups[] = {
    {"temp_s_order", "/api/queryRZSOrder", "number", &IsWaybillHeldAs},
};

const RowLookup* FindRowLookup(const CString& kind)
{
    for (const RowLookup& lookup : kRowLookups)
        if (kind == lookup.kind)
            return &lookup;
    return nullptr;
}

bool IsContractKind(const CString& kind)
{
    return IsOneOf(kind, {"customer_contract_item", "carrier_contract_item", "tms_customer_contract_item",
                          "tms_carrier_contract_item"});
}

} // namespace

void CImportOrderDlg::OnQueryData(CAPPParamItem* reply)
{
    if (reply == nullptr || GetParamValue(reply, "tag") != "QUERY_IMPORT_TEMP_ITEM")
        return;
    CAPPParamItem* records = reply->FindChild("items");
    if (records == nullptr)
        return;
    for (const auto& record : records->children) {
        CAPPParamItem* items = record->FindChild("IMPORT_TEMP_ITEM");
        // The first record with items is the template; a second never starts another reading.
        if (items == nullptr || m_workerStarted)
            continue;
        m_templateItems.Clear();
        while (CAPPParamItem* item = items->PopFirstChild()) {
            if (item->name == "item")
                m_templateItems.AppendChild(item);
            else
                delete item;
        }
        if (m_templateItems.children.empty())
            continue;
        LayoutImportLists();
        StartWorker();
    }
}

void CImportOrderDlg::StartUpload()
{
    if (IsOneOf(m_importKind, {"temp_s_order", "t_order", "rz_order"})) {
        m_weightUnit = GetItemText("unit_of_weight");
        if (m_weightUnit.IsEmpty()) {
            ShowWarning("您还没有选择【重量单位】，请选择重量单位后再导入！");
            return;
        }
        m_volumeUnit = GetItemText("unit_of_volume");
        if (m_volumeUnit.IsEmpty()) {
            ShowWarning("您还没有选择【体积单位】，请选择体积单位后再导入！");
            return;
        }
    }
    if (m_importKind == "temp_s_order") {
        m_shippingOrderState = GetItemText("shipping_order_state");
        // Kept for the next import; written only when it changed, since a write waits for the disk.
        if (GetConfigValue("i_s_status") != m_shippingOrderState)
            (void)SetConfigValue("i_s_status", m_shippingOrderState);
    }
    Invalidate();
    SetTitle("正在导入，请稍后...");
    m_uploadStarted = true;
    EnableItemById(kCmdStartImport, FALSE);
    m_lookups.clear();
    if (const RowLookup* lookup = FindRowLookup(m_importKind); lookup != nullptr && m_ledgerOpen)
        for (const auto& row : m_unknownRows.children)
            if (!row->GetChildValue(lookup->field).empty())
                m_lookups.push_back(row.get());
    if (!LookUpNextRow())
        SendRows();
}

bool CImportOrderDlg::LookUpNextRow()
{
    const RowLookup* lookup = FindRowLookup(m_importKind);
    if (lookup == nullptr || m_lookups.empty())
        return false;
    CAPPParamItem* row = m_lookups.front();
    m_lookups.erase(m_lookups.begin());
    CAPPParamItem params;
    params.AddChild(lookup->field, row->GetChildValue(lookup->field));
    params.AddChild("strict", "1");
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    if (ApiQuery(RequestIdentity(kRequestQuery, 0, lookup->path, kLookupTag, kFlagQuiet), &params, 0,
                 kLookupRows) != 0) {
        // Nothing can be asked now: the rows left in doubt go to the user.
        m_lookups.clear();
        return false;
    }
    m_lookingUp = row;
    return true;
}

void CImportOrderDlg::OnQueryReply(CAPPParamItem* reply)
{
    if (reply != nullptr && GetParamValue(reply, "tag") == kLookupTag)
        OnLookupReply(reply);
    else
        CRZBaseDlg::OnQueryReply(reply);
}

void CImportOrderDlg::OnLookupReply(CAPPParamItem* reply)
{
    CAPPParamItem* row = m_lookingUp;
    m_lookingUp = nullptr;
    const RowLookup* lookup = FindRowLookup(m_importKind);
    if (row == nullptr || lookup == nullptr)
        return;
    const CAPPParamItem* found = reply->FindChild("items");
    if (!ReplySucceeded(reply) || found == nullptr) {
        // The answer says nothing of the row: it and the rows after it stay in doubt.
        m_lookups.clear();
        SendRows();
        return;
    }
    bool onService = false;
    for (const auto& record : found->children)
        onService = onService || lookup->isHeldAs(*row, *record);
    const auto key = m_rowKeys.find(row);
    if (key == m_rowKeys.end() || !m_markWriter) {
        if (!LookUpNextRow())
            SendRows();
        return;
    }
    m_settling = row;
    m_settlingOnService = onService;
    CImportMarkWriter::Job job;
    (onService ? job.accepted : job.refused).push_back(key->second);
    m_markWriter->Give(std::move(job), GetSafeHwnd(), kLedgerWrittenMessage, kLookupJob);
}

void CImportOrderDlg::OnLookupSettled(bool written)
{
    CAPPParamItem* row = m_settling;
    m_settling = nullptr;
    if (row != nullptr && written) {
        m_unknownRows.DetachChild(row);
        row->RemoveChildren("msg");
        if (m_settlingOnService) {
            if (const auto shown = m_pendingRows.find(row); shown != m_pendingRows.end()) {
                if (CMyListCtrl* grid = ListGridOf(FindItem(m_mainListName)))
                    DropGridRows(*grid, {shown->second}, FindTableContainer(m_mainListName));
                m_pendingRows.erase(shown);
            }
            m_importedRows.AppendChild(row);
            AppendImportedRow(row);
            m_uploadProgress += m_progressStep;
            m_progressValue = static_cast<int>(m_uploadProgress);
        } else {
            m_importTree.AppendChild(row);
        }
    }
    if (!LookUpNextRow())
        SendRows();
}

void CImportOrderDlg::SendRows()
{
    if (!m_unknownRows.children.empty()) {
        CString question;
        question.Format("有%d条记录上次导入结果不明，请先查询这些记录是否已导入。\r\n是否重新导入这些记录？",
                        static_cast<int>(m_unknownRows.children.size()));
        DecideUnknownRows(AskYesNo(question) == 1);
    }
    if (!m_changedRows.children.empty()) {
        CString question;
        question.Format("有%"
                        "d条记录与此前从同一工作表同一行导入的记录不同，表中没有单号，无法确认是原记录的更正"
                        "还是新记录。\r\n"
                        "是否将这些记录作为新记录导入？",
                        static_cast<int>(m_changedRows.children.size()));
        DecideChangedRows(AskYesNo(question) == 1);
    }
    if (m_importTree.children.empty()) {
        OnUploadFinished();
        return;
    }
    UploadNextBatch();
}

void CImportOrderDlg::UploadNextBatch(std::vector<std::string> accepted, std::vector<std::string> refused)
{
    Invalidate();
    m_batch.clear();
    for (const auto& node : m_importTree.children) {
        if (static_cast<int>(m_batch.size()) >= m_rowsPerRequest)
            break;
        m_batch.push_back(node.get());
    }
    if (!m_markWriter) {
        OnBatchMarked(CImportMarkWriter::kSettled | CImportMarkWriter::kMarked);
        return;
    }
    // The rows' marks are on disk before their request leaves; the commit waits for the disk on
    // the writer's thread while this one goes on answering.
    CImportMarkWriter::Job job;
    job.accepted = std::move(accepted);
    job.refused = std::move(refused);
    job.sent = KeysOf(m_batch);
    m_markWriter->Give(std::move(job), GetSafeHwnd(), kLedgerWrittenMessage, kBatchJob);
}

void CImportOrderDlg::OnBatchMarked(LPARAM written)
{
    if ((written & CImportMarkWriter::kSettled) == 0)
        theLog.Write(kLogError, "%s,%d\n the answers of a batch of import rows left in doubt", "Tavo",
                     __LINE__);
    if (m_batch.empty()) {
        PostMessage(WM_GRID_DBLCLK, 2, 0);
        return;
    }
    if ((written & CImportMarkWriter::kMarked) == 0) {
        m_batch.clear();
        ShowWarning("本地数据库写入失败，导入已停止，未发送的记录可再次导入！");
        m_uploadDone = false;
        EnableItemById(kCmdStartImport, TRUE);
        return;
    }
    SendBatch();
}

void CImportOrderDlg::SettleAnswered(std::vector<std::string> accepted, std::vector<std::string> refused)
{
    if (!m_markWriter || (accepted.empty() && refused.empty()))
        return;
    CImportMarkWriter::Job job;
    job.accepted = std::move(accepted);
    job.refused = std::move(refused);
    m_markWriter->Give(std::move(job), GetSafeHwnd(), kLedgerWrittenMessage, kSettleJob);
}

LRESULT CImportOrderDlg::OnLedgerWritten(WPARAM job, LPARAM written)
{
    if (job == kBatchJob)
        OnBatchMarked(written);
    else if (job == kLookupJob)
        OnLookupSettled((written & CImportMarkWriter::kSettled) != 0);
    else if ((written & CImportMarkWriter::kSettled) == 0)
        theLog.Write(kLogError, "%s,%d\n the answers of a batch of import rows left in doubt", "Tavo",
                     __LINE__);
    return 0;
}

void CImportOrderDlg::SendBatch()
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    const bool fillConsignee = GetItemText("fill_consignee") == "1";
    const std::string importParams = m_record.GetValue("import_params").str();
    const std::string department = DialogEnvironment().GetCurrentDepartmentId().str();
    const bool units = IsOneOf(m_importKind, {"temp_s_order", "t_order", "rz_order"});
    std::vector<CAPPParamItem*> batch;
    batch.swap(m_batch);
    int taken = 0;
    for (CAPPParamItem* row : batch) {
        const std::string iseq = std::to_string(m_rowSequence++);
        row->SetChildValue("iseq", iseq);
        auto* copy = new CAPPParamItem();
        copy->CopyFrom(row);
        if (m_importKind == "temp_s_order") {
            SplitWaybillGoods(*copy);
            if (!m_shippingOrderState.IsEmpty())
                copy->SetChildValue("shipping_order_state", m_shippingOrderState.str());
        }
        if (m_importKind == "s_order_goods")
            copy->SetChildValue("data_type", "");
        if (IsContractKind(m_importKind))
            copy->AddChild("contract_id", m_record.GetValue("contract_id").str());
        copy->AddChild("import_batch", m_importBatch.str());
        copy->SetChildValue("is_import", "1");
        if (!importParams.empty())
            copy->SetChildValue("import_params", importParams);
        copy->SetChildValue("department_id", department);
        if (fillConsignee)
            copy->SetChildValue("fill_consignee", "1");
        if (units) {
            if (copy->GetChildValue("unit_of_weight").empty())
                copy->SetChildValue("unit_of_weight", m_weightUnit.str());
            if (copy->GetChildValue("unit_of_volume").empty())
                copy->SetChildValue("unit_of_volume", m_volumeUnit.str());
        }
        copy->name = "item";
        items->AppendChild(copy);
        m_inFlight[iseq] = row;
        ++taken;
    }
    PostSave(m_apiPaths[kPathImport], kUploadTag, &request, kFlagQuiet);
    m_uploadProgress += taken * m_progressStep;
    m_progressValue = static_cast<int>(m_uploadProgress);
}

void CImportOrderDlg::OnSaveReply(CAPPParamItem* reply)
{
    if (reply == nullptr || GetParamValue(reply, "tag") != kUploadTag) {
        CRZBaseDlg::OnSaveReply(reply);
        return;
    }
    const CString message(platform::Utf8ToGbkString(GetParamValue(reply, "msg")));
    m_batchAnswered = false;
    // A good answer reaches OnSaveItemsReply, which may already send the next batch.
    CRZBaseDlg::OnSaveReply(reply);
    // An error answer, or none that could be read: it may have come after the service stored the
    // rows, so they are in doubt, with the service's message where it gave one.
    if (!m_batchAnswered && !m_inFlight.empty())
        FailBatch(message.IsEmpty() ? CString(kNoAnswer) + kUnknownOutcome
                                    : CString("【") + message + "】" + kUnknownOutcome);
}

void CImportOrderDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    if (reply == nullptr || GetParamValue(reply, "tag") != kUploadTag)
        return;
    m_batchAnswered = true;
    Invalidate();
    CControlItem* pending = FindItem(m_mainListName);
    CControlItem* imported = FindItem(kImportedList);
    CMyListCtrl* pendingGrid = ListGridOf(pending);
    CMyListCtrl* importedGrid = ListGridOf(imported);
    if (pendingGrid != nullptr)
        pendingGrid->BeginUpdate();
    if (importedGrid != nullptr)
        importedGrid->BeginUpdate();
    const CAPPParamItem* answers = reply->FindChild("items");
    std::vector<int> answeredRows;
    // The batch's marks are settled together after the loop: one commit, not one for each row.
    std::vector<std::string> accepted;
    std::vector<std::string> refused;
    if (answers != nullptr) {
        for (const auto& answer : answers->children) {
            const CAPPParamItem* iseq = answer->FindChild("iseq");
            if (answer->name != "item" || iseq == nullptr)
                continue;
            const auto found = m_inFlight.find(iseq->value);
            if (found == m_inFlight.end())
                continue;
            CAPPParamItem* row = found->second;
            m_inFlight.erase(found);
            m_importTree.DetachChild(row);
            if (const auto shown = m_pendingRows.find(row); shown != m_pendingRows.end()) {
                answeredRows.push_back(shown->second);
                m_pendingRows.erase(shown);
            }
            const auto key = m_rowKeys.find(row);
            const bool settled = key == m_rowKeys.end() || !m_ledgerOpen;
            if (answer->GetChildValue("error_code") == "1") {
                if (!settled)
                    refused.push_back(key->second);
                row->SetChildValue("msg", answer->GetChildValue("msg"));
                m_failedRows.AppendChild(row);
            } else {
                if (!settled)
                    accepted.push_back(key->second);
                row->MergeFrom(answer.get(), true);
                m_importedRows.AppendChild(row);
                AppendImportedRow(row);
            }
        }
    }
    // All of the batch at once: one row at a time walked the whole list for each.
    if (pendingGrid != nullptr)
        DropGridRows(*pendingGrid, answeredRows, FindTableContainer(m_mainListName));
    // The imported list only grew at its end: once its screen is full, nothing on it changes.
    if (importedGrid != nullptr)
        importedGrid->EndUpdateOfRowsAdded();
    // The pending list stays held until its paint, which comes in a message of its own.
    if (pendingGrid != nullptr)
        SetTimer(kPendingPaintTimer, 1, nullptr);
    // Rows the answer left out, or an answer without rows: their outcome is unknown.
    if (!m_inFlight.empty() || answers == nullptr || answers->children.empty()) {
        SettleAnswered(accepted, refused);
        FailBatch(CString(kNoAnswer) + kUnknownOutcome);
    } else {
        // The answers are settled with the next batch's marks, in one commit.
        UploadNextBatch(std::move(accepted), std::move(refused));
    }
}

void CImportOrderDlg::FailBatch(const CString& message)
{
    CControlItem* pending = FindItem(m_mainListName);
    CMyListCtrl* grid = ListGridOf(pending);
    const std::string text = platform::GbkToUtf8String(message.str());
    std::vector<int> failedRows;
    for (const auto& [iseq, row] : m_inFlight) {
        m_importTree.DetachChild(row);
        if (const auto shown = m_pendingRows.find(row); shown != m_pendingRows.end()) {
            failedRows.push_back(shown->second);
            m_pendingRows.erase(shown);
        }
        row->SetChildValue("msg", text);
        m_failedRows.AppendChild(row);
    }
    m_inFlight.clear();
    if (grid != nullptr)
        DropGridRows(*grid, failedRows, FindTableContainer(m_mainListName));
    OnUploadFinished();
}

void CImportOrderDlg::OnUploadFinished()
{
    // Rejected rows first, with their messages, then the rows never sent.
    std::vector<CAPPParamItem*> shown;
    for (const auto& row : m_failedRows.children)
        shown.push_back(row.get());
    for (const auto& row : m_importTree.children)
        shown.push_back(row.get());
    const bool failed = !m_importTree.children.empty() || !m_failedRows.children.empty();
    SetTitle(failed ? "导入失败！" : "导入成功！");
    m_progressValue = 100;
    Invalidate();
    m_stop = true;
    StopWorker();
    // Only rows never sent may go again.
    m_uploadDone = m_importTree.children.empty();
    // The rows have changed since the worker made their records.
    m_recordsRead.clear();
    ShowRowsInList(shown, !m_uploadDone);
    // Last: the box runs a loop of its own, in which the dialog may be closed.
    ShowWarning(failed ? "导入失败，请查看上方表格内各条记录的最后一栏的错误信息！" : "导入成功！");
}

void CImportOrderDlg::ShowRowsInList(const std::vector<CAPPParamItem*>& rows, bool startWhenShown,
                                     ULONGLONG firstSliceUntil)
{
    CMyListCtrl* grid = ListGridOf(FindItem(m_mainListName));
    m_startWhenShown = startWhenShown;
    if (grid == nullptr || rows.empty()) {
        EnableItemById(kCmdStartImport, startWhenShown ? TRUE : FALSE);
        return;
    }
    std::vector<int> shown;
    for (int i = 0; i < grid->GetItemCount(); ++i)
        shown.push_back(grid->GetRowId(i));
    grid->BeginUpdate();
    DropGridRows(*grid, shown, FindTableContainer(m_mainListName));
    grid->EndUpdate();
    m_pendingRows.clear();
    m_rowsToShow = rows;
    m_rowsShown = 0;
    // 开始 waits for the last slice: an upload drops rows by the grid rows they were given.
    EnableItemById(kCmdStartImport, FALSE);
    ShowNextSlice(firstSliceUntil);
}

void CImportOrderDlg::ShowNextSlice(ULONGLONG until)
{
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr || m_rowsShown >= m_rowsToShow.size())
        return;
    CRZTableContainer* container = FindTableContainer(list->name);
    const size_t end = std::min(m_rowsToShow.size(), m_rowsShown + kRowsPerSlice);
    if (until == 0)
        until = GetTickCount64() + kSliceMs;
    grid->BeginUpdate();
    {
        // Through the grid's bulk path, as a reply's rows fill a list page: the columns are read
        // once a slice, each field found where it sat in the row before.
        CGridRowAppender appender(*grid);
        CRecordColumns columns(*grid);
        CRZTable::LoadOrder order;
        const CParamArena recordBlocks;
        for (size_t taken = 0; m_rowsShown < end; ++m_rowsShown, ++taken) {
            // The clock is read every few dozen rows: a row takes microseconds.
            if (taken >= kRowsBeforeClock && taken % 64 == 0 && GetTickCount64() >= until)
                break;
            if (container == nullptr)
                continue;
            CAPPParamItem* row = m_rowsToShow[m_rowsShown];
            std::unique_ptr<CRZTable> record;
            if (const auto made = m_recordsRead.find(row); made != m_recordsRead.end()) {
                record = std::move(made->second);
                m_recordsRead.erase(made);
            } else {
                record = std::make_unique<CRZTable>();
                record->LoadFromItem(row, order);
            }
            const int rowId = appender.AddRow("");
            if (rowId == 0)
                continue;
            const CString id = record->GetValue("id");
            if (!id.IsEmpty())
                grid->SetItemKey(rowId, id.str());
            columns.Show(appender, *record);
            CRZTable* shown = record.get();
            grid->SetItemData(rowId, shown);
            container->AddTable(record.release());
            grid->NumberPutRows(grid->GetItemCount() - 1);
            FormatRow(grid, rowId, shown);
            m_pendingRows[row] = rowId;
        }
    }
    // A slice only adds rows: once the screen is full, they go below it unpainted.
    grid->EndUpdateOfRowsAdded();
    if (m_rowsShown < m_rowsToShow.size()) {
        // The next slice comes on a timer, after the input and paints that came meanwhile: a
        // posted message would be taken in the same pass over the queue.
        SetTimer(kSliceTimer, 1, nullptr);
        return;
    }
    KillTimer(kSliceTimer);
    m_rowsToShow.clear();
    m_rowsShown = 0;
    UpdateButtons();
    EnableItemById(kCmdStartImport, m_startWhenShown ? TRUE : FALSE);
}

void CImportOrderDlg::AppendImportedRow(CAPPParamItem* row)
{
    CControlItem* list = FindItem(kImportedList);
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return;
    auto* record = new CRZTable;
    record->LoadFromItem(row);
    if (AddRecordToList(record, list, grid->GetItemCount()) == 0)
        delete record;
}

std::string CImportOrderDlg::ImportScope() const
{
    return m_importKind.str() + "|" + m_templateId.str() + "|" + m_apiPaths[kPathImport].str() + "|" +
           std::to_string(m_updateFlag) + "|" + DialogEnvironment().GetCurrentDepartmentId().str();
}

std::vector<std::string> CImportOrderDlg::KeysOf(const std::vector<CAPPParamItem*>& rows) const
{
    std::vector<std::string> keys;
    for (const CAPPParamItem* row : rows)
        if (const auto key = m_rowKeys.find(row); key != m_rowKeys.end())
            keys.push_back(key->second);
    return keys;
}

void CImportOrderDlg::LookUpRowsRead()
{
    m_rowKeys.clear();
    m_rowsSentBefore.clear();
    m_rowsChanged.clear();
    m_ledgerOpen = false;
    if (m_stop || m_importTree.children.empty() || m_ledgerFile.empty())
        return;
    CLogisticsDB db;
    CImportRowLedger ledger(db);
    if (!db.Open(m_ledgerFile.c_str()) || !ledger.Open()) {
        theLog.Write(kLogError, "%s,%d\n import ledger: %s cannot be opened", "Tavo", __LINE__,
                     m_ledgerFile.c_str());
        return;
    }
    m_ledgerOpen = true;
    (void)ledger.Prune();
    const std::vector<std::string> keys =
        ImportRowKeys(m_importTree, m_importScope, ImportNaturalKeyField(m_importKind), m_updateFlag == 1);
    for (size_t i = 0; i < keys.size(); ++i)
        m_rowKeys[m_importTree.children[i].get()] = keys[i];
    // Marks an earlier version kept by the file's bytes and the row's place take the rows' keys
    // when the same file comes again; the others age out.
    if (!m_workbookDigest.empty()) {
        std::vector<std::string> fileKeys;
        for (size_t i = 0; i < keys.size(); ++i)
            fileKeys.push_back(FileRowKey(m_workbookDigest, m_importScope, i + 1));
        const auto fileOutcomes = ledger.Outcomes(fileKeys);
        std::vector<std::pair<std::string, std::string>> rekeyed;
        for (size_t i = 0; i < keys.size(); ++i)
            if (fileOutcomes.at(fileKeys[i]) != CImportRowLedger::Outcome::NeverSent)
                rekeyed.emplace_back(fileKeys[i], keys[i]);
        if (!ledger.Rekey(rekeyed))
            theLog.Write(kLogError, "%s,%d\n import ledger: earlier marks kept by their file", "Tavo",
                         __LINE__);
    }
    const auto outcomes = ledger.Outcomes(keys);
    for (size_t i = 0; i < keys.size(); ++i) {
        const CImportRowLedger::Outcome outcome = outcomes.at(keys[i]);
        if (outcome != CImportRowLedger::Outcome::NeverSent)
            m_rowsSentBefore.emplace_back(m_importTree.children[i].get(), outcome);
    }
    FindChangedRows(ledger, keys, outcomes);
}

void CImportOrderDlg::FindChangedRows(CImportRowLedger& ledger, const std::vector<std::string>& keys,
                                      const std::map<std::string, CImportRowLedger::Outcome>& outcomes)
{
    using PlacedRow = CImportRowLedger::PlacedRow;
    const std::string path = m_workbookPath.str();
    const size_t slash = path.find_last_of("/\\");
    const std::string workbookName = slash == std::string::npos ? path : path.substr(slash + 1);
    std::vector<size_t> rows;
    std::vector<std::string> places;
    std::vector<std::string> namedPlaces;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!IsKeyedByValues(keys[i]))
            continue;
        rows.push_back(i);
        places.push_back(SheetPlaceKey(m_importScope, i + 1));
        namedPlaces.push_back(NamedSheetPlaceKey(m_importScope, workbookName, i + 1));
    }
    std::map<std::string, std::vector<PlacedRow>> before = ledger.RowsAtPlaces(places);
    // A place an earlier version kept under the workbook's name, where none is kept without it.
    const std::map<std::string, std::vector<PlacedRow>> named = ledger.RowsAtPlaces(namedPlaces);
    for (size_t j = 0; j < rows.size(); ++j)
        if (const auto found = named.find(namedPlaces[j]);
            found != named.end() && before.count(places[j]) == 0)
            before[places[j]] = found->second;
    std::vector<std::string> earlierKeys;
    for (const auto& [place, placed] : before)
        for (const PlacedRow& row : placed)
            earlierKeys.push_back(row.key);
    const auto earlier = ledger.Outcomes(earlierKeys);
    std::vector<std::string> fingerprints;
    for (const size_t row : rows)
        fingerprints.push_back(RowFingerprint(*m_importTree.children[row]));
    // What every row of the sheet holds alike (a column of one value, a default the reading
    // filled) tells none of them from another.
    const std::set<std::string> alike =
        m_importTree.children.size() > 1 ? SharedFields(fingerprints) : std::set<std::string>();
    std::vector<std::pair<std::string, std::vector<PlacedRow>>> kept;
    for (size_t j = 0; j < rows.size(); ++j) {
        const std::string& key = keys[rows[j]];
        const std::string& fingerprint = fingerprints[j];
        const bool sent = outcomes.at(key) != CImportRowLedger::Outcome::NeverSent;
        std::vector<PlacedRow> placed;
        bool corrects = false;
        if (const auto found = before.find(places[j]); found != before.end()) {
            for (const PlacedRow& row : found->second) {
                if (row.key == key)
                    continue;
                placed.push_back(row);
                corrects = corrects || (earlier.at(row.key) != CImportRowLedger::Outcome::NeverSent &&
                                        IsCorrectionOf(fingerprint, row.fingerprint, alike));
            }
        }
        // A row sent from this place, corrected since, whatever the workbook is now called: the
        // place keeps the row sent from it until this one goes too.
        if (!sent && corrects) {
            m_rowsChanged.push_back(m_importTree.children[rows[j]].get());
            continue;
        }
        placed.insert(placed.begin(), PlacedRow{key, fingerprint});
        if (placed.size() > CImportRowLedger::kRowsPerPlace)
            placed.resize(CImportRowLedger::kRowsPerPlace);
        kept.emplace_back(places[j], std::move(placed));
    }
    if (!ledger.KeepPlaces(kept))
        theLog.Write(kLogError, "%s,%d\n import ledger: the rows' places not kept", "Tavo", __LINE__);
}

void CImportOrderDlg::MakeRecordsOfRowsRead()
{
    m_recordsRead.clear();
    if (m_stop)
        return;
    // Rows sent before change (a message, another list) before they show.
    std::unordered_set<const CAPPParamItem*> sentBefore;
    for (const auto& [row, outcome] : m_rowsSentBefore)
        sentBefore.insert(row);
    sentBefore.insert(m_rowsChanged.begin(), m_rowsChanged.end());
    const CParamArena recordBlocks;
    CRZTable::LoadOrder order;
    m_recordsRead.reserve(m_importTree.children.size() - sentBefore.size());
    for (const auto& row : m_importTree.children) {
        if (sentBefore.count(row.get()) != 0)
            continue;
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(row.get(), order);
        m_recordsRead.emplace(row.get(), std::move(record));
    }
}

void CImportOrderDlg::SettleFromLedger()
{
    if (m_importTree.children.empty()) {
        // A stopped reading cleared the rows the worker looked up.
        m_rowKeys.clear();
        m_rowsSentBefore.clear();
        m_rowsChanged.clear();
        return;
    }
    if (!m_ledgerOpen)
        return;
    if (!m_markWriter)
        m_markWriter = std::make_unique<CImportMarkWriter>(m_ledgerFile);
    const std::string inDoubt = platform::GbkToUtf8String(kUnknownOutcome);
    for (const auto& [row, outcome] : m_rowsSentBefore) {
        m_importTree.DetachChild(row);
        if (outcome == CImportRowLedger::Outcome::Accepted) {
            m_importedRows.AppendChild(row);
            AppendImportedRow(row);
        } else {
            row->SetChildValue("msg", inDoubt);
            m_unknownRows.AppendChild(row);
        }
    }
    m_rowsSentBefore.clear();
    const std::string changed = platform::GbkToUtf8String(kChangedRow);
    for (CAPPParamItem* row : m_rowsChanged) {
        m_importTree.DetachChild(row);
        row->SetChildValue("msg", changed);
        m_changedRows.AppendChild(row);
    }
    m_rowsChanged.clear();
}

void CImportOrderDlg::DecideChangedRows(bool send)
{
    while (CAPPParamItem* row = m_changedRows.PopFirstChild()) {
        if (send) {
            row->RemoveChildren("msg");
            m_importTree.AppendChild(row);
        } else {
            m_failedRows.AppendChild(row);
        }
    }
}

void CImportOrderDlg::DecideUnknownRows(bool sendAgain)
{
    while (CAPPParamItem* row = m_unknownRows.PopFirstChild()) {
        if (sendAgain) {
            row->RemoveChildren("msg");
            m_importTree.AppendChild(row);
        } else {
            m_failedRows.AppendChild(row);
        }
    }
}
