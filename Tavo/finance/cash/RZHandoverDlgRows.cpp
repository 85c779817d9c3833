// The cash hand-over sheet's rows: the receipts a new sheet starts with, a saved sheet's own
// rows, receipts added from the picker and rows removed, the exact total, the save and the one
// post at a time with the re-read after an unknown outcome.

#include "Tavo/finance/cash/RZHandoverDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/cash/HandoverButtons.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/system/Lock.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Set on the rows the sheet's detail query brought, to the sheet's id: only they are saved rows.
constexpr const char* kDetailOf = "detail_of";
constexpr const char* kDetailPath = "/api/queryHandOverDetail";
constexpr const char* kCapText = "交接单最多列出4000条收款记录，还有记录没有列出，本单不能保存！";

} // namespace

void CRZHandoverDlg::OnQuery(int /*code*/, int /*id*/)
{
    CAPPParamItem params;
    params.AddChild("cash_status", "waiting");
    params.AddChild("op", HandoverLoginUser().str());
    params.AddChild("rz_query_type", "handover");
    (void)SendQuery("/api/queryRZCash", kList, &params, 0, m_pageSize, 1);
}

void CRZHandoverDlg::QueryDetailRows()
{
    if (!HasSheetId())
        return;
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("handover_id", m_record.GetValue("id").str());
    (void)SendQuery(kDetailPath, kList, &params, 0, m_pageSize, 1);
}

void CRZHandoverDlg::TakeInRows(CAPPParamItem* reply)
{
    const int offset = GetReplyOffset(reply);
    if (offset == 0) {
        m_rowsTotal = 0;
        m_capped = false;
    }
    CAPPParamItem* items = reply->FindChild("items");
    if (items == nullptr)
        return;
    const bool saved = GetParamValue(reply, "api") == kDetailPath && HasSheetId();
    const std::string sheet = m_record.GetValue("id").str();
    for (const auto& row : items->children) {
        // Whatever the service calls it, a row is saved only when this sheet's query brought it.
        if (saved)
            row->SetChildValue(kDetailOf, sheet);
        else
            row->RemoveChildren(kDetailOf);
        INT64 amount = 0;
        if (ParseFixedPointChecked(row->GetChildValue("amount").c_str(), GetFeeDecimals(), amount))
            AdjustTotal(amount);
    }
    const int rows = GetReplyRows(reply);
    if (rows >= m_pageSize && offset + rows >= m_autoLoadLimit)
        m_capped = true;
}

void CRZHandoverDlg::OnQueryData(CAPPParamItem* reply)
{
    const bool ok = reply != nullptr && ReplySucceeded(reply);
    const bool rows = ok && GetParamValue(reply, "tag") == kList;
    if (rows)
        TakeInRows(reply);
    // The sheet read again is what it is now: its state and people decide the buttons.
    if (ok && GetParamValue(reply, "tag") == kTable) {
        const CAPPParamItem* items = reply->FindChild("items");
        if (items != nullptr && !items->children.empty()) {
            m_record.ClearValues();
            m_record.LoadFromItem(items->children.front().get());
        }
    }
    CRZBaseDlg::OnQueryData(reply);
    // The framework asks for no more rows at its cap and reports no end: the sheet does.
    if (rows && m_capped && GetReplyOffset(reply) + GetReplyRows(reply) >= m_autoLoadLimit)
        NoticeCap();
}

void CRZHandoverDlg::NoticeCap()
{
    if (m_editNew)
        ShowTotal();
    UpdateButtons();
    if (GetSafeHwnd() != nullptr)
        (void)ShowWarning(kCapText);
}

void CRZHandoverDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr)
        return;
    const CString name(tag);
    if (name == kList) {
        // A new sheet shows what it lists; a saved one keeps its stored amount.
        if (m_editNew)
            ShowTotal();
    } else if (name == kTable) {
        // The sheet was read again: what the service holds now decides what may be sent.
        m_outcomeUnknown = false;
        QueryDetailRows();
    }
    UpdateButtons();
}

bool CRZHandoverDlg::IsSavedRow(const CRZTable& record) const
{
    return HasSheetId() && IsPositiveIntString(record.GetValue("id").str()) &&
           record.GetValue(kDetailOf) == m_record.GetValue("id");
}

INT64 CRZHandoverDlg::AmountOf(const CRZTable& record) const
{
    INT64 amount = 0;
    if (!ParseFixedPointChecked(record.GetValue("amount").str().c_str(), GetFeeDecimals(), amount))
        return 0;
    return amount;
}

void CRZHandoverDlg::AdjustTotal(INT64 delta)
{
    INT64 sum = 0;
    if (FixedCheckedAdd(m_rowsTotal, delta, sum))
        m_rowsTotal = sum;
    else
        theLog.Write(kLogError, "%s", "hand-over total out of range; the row is not counted");
}

void CRZHandoverDlg::ShowTotal()
{
    if (CControlItem* amount = FindItemIn(kTable, "amount"))
        amount->SetValue(FixedToString(m_rowsTotal, GetFeeDecimals()));
}

void CRZHandoverDlg::RecalcAmount()
{
    m_rowsTotal = 0;
    if (CRZTableContainer* records = FindTableContainer(kList)) {
        for (const CRZTable* record : records->Records())
            AdjustTotal(AmountOf(*record));
    }
    ShowTotal();
}

std::unique_ptr<CAPPParamItem> CRZHandoverDlg::MakeDetailItem(const CRZTable& record) const
{
    auto item = std::make_unique<CAPPParamItem>();
    item->name = "item";
    const CString cash = record.GetValue("cash_id");
    if (IsSavedRow(record)) {
        item->AddChild("id", record.GetValue("id").str());
        if (IsPositiveIntString(cash.str()))
            item->AddChild("cash_id", cash.str());
        return item;
    }
    // A fresh row is known by its receipt; its own "id" is the receipt's, not a detail row's.
    const CString receipt = IsPositiveIntString(cash.str()) ? cash : record.GetValue("id");
    if (IsPositiveIntString(receipt.str()))
        item->AddChild("cash_id", receipt.str());
    return item;
}

int CRZHandoverDlg::AddReceipts(CRZTableContainer& chosen)
{
    CControlItem* list = Grid();
    CMyListCtrl* grid = GridControl();
    CRZTableContainer* records = FindTableContainer(kList);
    if (list == nullptr || grid == nullptr || records == nullptr)
        return 0;
    std::vector<CRZTable*> taken;
    for (CRZTable* record : chosen.Records()) {
        if (IsPositiveIntString(record->GetValue("cash_id").str()))
            taken.push_back(record);
    }
    OnModify(0, kCmdModify);
    grid->BeginUpdate();
    int added = 0;
    {
        // No modal loop and no wait inside: the lock only keeps replies off the rows meanwhile.
        const CLockGuard guard(m_dialogLock);
        for (CRZTable* record : taken) {
            chosen.DetachTable(record);
            // A picked receipt is a fresh row whatever it carries.
            record->RemoveValue(kDetailOf);
            const int rowId = item_windows::InsertListRow(*list, record, -1);
            if (rowId == 0) {
                delete record;
                continue;
            }
            grid->SetItemData(rowId, record);
            FormatRow(grid, rowId, record);
            records->AddTable(record);
            AdjustTotal(AmountOf(*record));
            ++added;
        }
        if (added > 0)
            MarkSheetChanged();
    }
    grid->EndUpdate();
    if (added > 0) {
        grid->SetCurSel(0);
        grid->SetFocus();
    }
    ShowTotal();
    UpdateButtons();
    return added;
}

void CRZHandoverDlg::AddFromPicker()
{
    CRZTableContainer* records = FindTableContainer(kList);
    if (records == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = 20;
    const CSize size = FitSizeToScreen(1200, 900);
    args.width = size.cx;
    args.height = size.cy;
    // The receipts already on the sheet are not offered again.
    CString loaded;
    for (const CRZTable* record : records->Records()) {
        const CString cash = MakeDetailItem(*record)->GetChildValue("cash_id").c_str();
        if (cash.IsEmpty())
            continue;
        if (!loaded.IsEmpty())
            loaded += ",";
        loaded += cash;
    }
    if (!loaded.IsEmpty())
        args.SetField("loaded_ids", loaded);
    std::unique_ptr<CMyDialog> picker = CreateDialogByName("CStowageAddGoodsSubDlg", args);
    if (picker == nullptr)
        return;
    const INT_PTR result = picker->DoModal();
    if (result == IDOK) {
        if (CRZTableContainer* chosen = picker->GetMainTableContainer())
            (void)AddReceipts(*chosen);
    }
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
}

void CRZHandoverDlg::MarkSheetChanged()
{
    if (CControlItem* form = FindItem(kTable))
        form->SetModified(TRUE);
}

void CRZHandoverDlg::DropRow(CMyListCtrl& grid, int rowId)
{
    CRZTable* record = grid.GetItemData(rowId);
    grid.SetItemData(rowId, nullptr);
    grid.DeleteItem(rowId);
    if (record == nullptr)
        return;
    AdjustTotal(-AmountOf(*record));
    if (CRZTableContainer* records = FindTableContainer(kList))
        records->RemoveTable(record);
    else
        delete record;
}

void CRZHandoverDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CControlItem* list = Grid();
    CMyListCtrl* grid = GridControl();
    if (m_apiPaths[kPathDelete].IsEmpty() || list == nullptr || grid == nullptr ||
        grid->GetSafeHwnd() == nullptr)
        return;
    if (m_postInFlight || m_outcomeUnknown)
        return;
    std::vector<CString> saved;
    int removed = 0;
    std::string question;
    if (grid->GetCheckedCount() > 0) {
        std::vector<int> ticked;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (IsRowTicked(*grid, rowId))
                ticked.push_back(rowId);
        }
        for (const int rowId : ticked) {
            const CRZTable* record = grid->GetItemData(rowId);
            if (record != nullptr && IsSavedRow(*record)) {
                saved.push_back(record->GetValue("id"));
            } else {
                DropRow(*grid, rowId);
                ++removed;
            }
        }
        question = "    您真的要删除选中的【" + std::to_string(saved.size()) + "条】的记录吗? ";
    } else {
        const int rowId = grid->GetSelectedItem();
        const CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
        if (rowId == 0)
            return;
        if (record == nullptr || !IsSavedRow(*record)) {
            DropRow(*grid, rowId);
            ++removed;
        } else {
            saved.push_back(record->GetValue("id"));
            const std::string number = platform::Utf8ToGbkString(record->GetValue("number").str());
            question = number.empty() ? std::string("    您真的要删除该条记录吗?")
                                      : "    您真的要删除单号为【" + number + "】的记录吗? ";
        }
    }
    if (removed > 0) {
        // A removal is a change of the sheet, saved with the next 保存.
        MarkSheetChanged();
        ShowTotal();
    }
    UpdateButtons();
    if (saved.empty() || !HasSheetId())
        return;
    question += " 删除后将不能恢复!";
    if (AskYesNo(question.c_str()) != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* sheet = params.AddArray("items")->AddObject("item");
    sheet->AddChild("id", m_record.GetValue("id").str());
    CAPPParamItem* rows = sheet->AddArray(kList);
    for (const CString& id : saved)
        rows->AddObject("item")->AddChild("id", id.str());
    (void)PostDelete(m_apiPaths[kPathDelete], kList, &params);
}

void CRZHandoverDlg::SaveForm(int /*code*/, int id)
{
    CControlItem* form = FindItem(kTable);
    if (m_tableName.IsEmpty() || form == nullptr)
        return;
    if (m_postInFlight || m_outcomeUnknown)
        return;
    if (m_capped) {
        (void)ShowWarning(kCapText);
        return;
    }
    if (!CheckRequiredFields())
        return;
    // What is saved is the sum of what the sheet lists, whatever the service removed meanwhile.
    RecalcAmount();
    EnableItemById(id, FALSE);
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    form->CollectParams(items, TRUE);
    CAPPParamItem* sheet = items->FindChild(kTable);
    if (sheet == nullptr) {
        UpdateButtons();
        return;
    }
    sheet->name = "item";
    const std::string sheetId = sheet->GetChildValue("id");
    auto detail = std::make_unique<CAPPParamItem>();
    detail->name = kList;
    detail->type = "array";
    if (CRZTableContainer* records = FindTableContainer(kList)) {
        int seq = 0;
        for (CRZTable* record : records->Records()) {
            std::unique_ptr<CAPPParamItem> item = MakeDetailItem(*record);
            const std::string iseq = std::to_string(++seq);
            item->AddChild("iseq", iseq);
            record->SetValue("iseq", iseq.c_str());
            detail->AppendChild(item.release());
        }
    }
    // An update carries its rows even when none is left: the service keeps what it is sent.
    if (!detail->children.empty() || !sheetId.empty())
        sheet->AppendChild(detail.release());
    (void)PostSave(sheetId.empty() ? m_apiPaths[kPathInsert] : m_apiPaths[kPathUpdate], kTable, &request, 0);
    UpdateButtons();
}

int CRZHandoverDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const bool ours = tag != nullptr && CString(tag) == kTable;
    if (ours && (m_postInFlight || m_outcomeUnknown))
        return 1;
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    if (ours && posted == 0) {
        m_postInFlight = true;
        UpdateButtons();
    }
    return posted;
}

int CRZHandoverDlg::PostDelete(const char* api, const char* tag, CAPPParamItem* params)
{
    if (m_postInFlight || m_outcomeUnknown)
        return 1;
    const int posted = CRZBaseDlg::PostDelete(api, tag, params);
    if (posted == 0) {
        m_postInFlight = true;
        UpdateButtons();
    }
    return posted;
}

void CRZHandoverDlg::OnSaveReply(CAPPParamItem* reply)
{
    // The service answered when it says success, or refuses with its own code and text; a reply
    // the client made up for a cut, unreadable or timed-out answer says nothing of the booking.
    const std::string code = GetParamValue(reply, "code");
    m_answered = ReplySucceeded(reply) ||
                 (std::atoi(code.c_str()) > 0 && reply != nullptr && reply->FindChild("msg") != nullptr);
    CRZBaseDlg::OnSaveReply(reply);
}

void CRZHandoverDlg::OnSaveFinished(int code, const char* tag, const char* /*api*/)
{
    const bool ours = m_postInFlight && tag != nullptr && CString(tag) == kTable;
    if (ours)
        m_postInFlight = false;
    // The sheet stays open after a save: no close-after-save here.
    if (code == 0)
        UpdateCaption();
    if (ours && !m_answered) {
        // Nothing more goes until the service said what it holds; a sheet never saved cannot be
        // read back, so it is not sent again.
        m_outcomeUnknown = true;
        ReloadRecord(CString());
    } else if (code == 0 && tag != nullptr && CString(tag) == kTable) {
        QueryDetailRows();
    }
    UpdateButtons();
}

void CRZHandoverDlg::OnDeleteReply(CAPPParamItem* reply)
{
    const std::string code = GetParamValue(reply, "code");
    m_answered = ReplySucceeded(reply) ||
                 (std::atoi(code.c_str()) > 0 && reply != nullptr && reply->FindChild("msg") != nullptr);
    CRZBaseDlg::OnDeleteReply(reply);
}

void CRZHandoverDlg::OnDeleteFinished(int code, const char* tag)
{
    CRZBaseDlg::OnDeleteFinished(code, tag);
    if (!m_postInFlight)
        return;
    m_postInFlight = false;
    if (!m_answered) {
        // The rows may be gone or not: the sheet is read again, rows and all.
        m_outcomeUnknown = true;
        ReloadRecord(CString());
    } else if (code == 0) {
        // The amount follows the rows the service removed.
        RecalcAmount();
    }
    UpdateButtons();
}
