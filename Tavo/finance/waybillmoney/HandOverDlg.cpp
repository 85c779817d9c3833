// The hand-over sheet's life: the waybills a new sheet gathers or a saved sheet holds, its totals,
// its save with the relation rows, 交账, 取消交账, 结账 and 作废, each sent once.

#include "Tavo/finance/waybillmoney/HandOverDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/waybillmoney/HandOverRules.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// A money text with all the decimals shown: 675 with 2 decimals is "675.00".
std::string PaddedFixed(INT64 amount, int decimals)
{
    // FixedToString may leave trailing zeros out, so the missing ones are counted and put back
    // below.
    std::string text = FixedToString(amount, decimals);
    if (decimals <= 0)
        return text;
    const size_t dot = text.find('.');
    // Counts the decimals already there. "67.5" has its dot at 2 and a length of 4, which gives 4
    // - 2 - 1 = 1 place, so with 2 decimals one zero is added: "67.50". With no dot the count is 0
    // and the dot is added first.
    const size_t places = dot == std::string::npos ? 0 : text.size() - dot - 1;
    if (dot == std::string::npos)
        text += '.';
    // The subtraction is unsigned, so it relies on FixedToString giving no more places than it was
    // asked for.
    text.append(static_cast<size_t>(decimals) - places, '0');
    return text;
}

// Tells the posts that only move the sheet to another state from those that save its content.
// OnSaveFinished loads the waybills again after a save but not after one of these. The texts must
// equal the paths that OnCommandId posts and the constructor's invalidate path.
bool IsSheetAction(const std::string& api)
{
    return api == "/api/submitRZHandOver" || api == "/api/unsubmitRZHandOver" ||
           api == "/api/closeRZHandOver" || api == "/api/invalidRZHandOver";
}

} // namespace

// Sets the dialog up as a new sheet (m_editNew is 1); an existing sheet needs that cleared before
// OnInitDialog runs, because the choice between the two is made there.
CHandOverDlg::CHandOverDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "交账单", kTable, kGrid, "/api/queryRZHandOver");
    m_stateField = "hand_over_state";
    m_printType = kPrintType;
    m_apiPaths[kPathInsert] = "/api/insertRZHandOver";
    m_apiPaths[kPathUpdate] = "/api/updateRZHandOver";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZHandOver";
    m_editNew = 1;
    // The height of the bottom button bar. PlaceWaybillGrid ends the grid above it and
    // BuildButtonBar centres the buttons in it.
    m_buttonMargin[3] = 50;
    m_pagingMode = 0;
    m_deleteInvalidOnly = false;
}

// Goes by the id in the record and not by m_editNew, so it tells whether the service already has
// this sheet. An empty, zero or unreadable id counts as none.
bool CHandOverDlg::HasSheetId() const
{
    return IsPositiveIntString(m_record.GetValue("id").str());
}

BOOL CHandOverDlg::OnInitDialog()
{
    if (m_editNew) {
        // These values go into the record before BuildForm, which copies department_id from the
        // record into a hidden field. SheetButtons also reads the state from the record, not from
        // the form.
        m_record.SetValue("hand_over_state", "draft");
        m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    }
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (m_editNew) {
        // A new sheet fills its grid at once, for the period that BuildForm has just preset to
        // today.
        OnQuery(0, 0);
    } else {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        ResetItemStates();
        // Only the sheet itself is asked for here. Its waybills follow from OnQueryFinished, once
        // the reply for the sheet's table has arrived.
        ReloadRecord(CString());
    }
    QueryEmployeesByPosition(CString(), "approval_name", true);
    UpdateButtons();
    return TRUE;
}

// Gathers the waybills for a sheet not yet saved: those of the current department and the
// logged-in user that are not handed over. An empty date is left out of the query, so that end of
// the period stays open.
void CHandOverDlg::OnQuery(int /*code*/, int /*id*/)
{
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    for (const auto& [field, param] :
         {std::pair{"start_date", "rz_start_date"}, std::pair{"stop_date", "rz_stop_date"}})
        if (const CString value = GetItemValue(kTable, field); !value.IsEmpty())
            params.AddChild(param, value.str());
    const CControlItem* box = FindItem("only_prepay");
    if (box != nullptr && box->GetValue() == "1")
        params.AddChild("only_prepay", "1");
    params.AddChild("is_hand_over", "0");
    params.AddChild("op", DialogEnvironment().GetLoginName().str());
    params.AddChild("rz_query_type", "fee|hand_over");
    // Each new query starts uncapped. After a capped result, choosing a shorter period is thus
    // enough to make saving possible again.
    m_capped = false;
    (void)SendQuery(kWaybillPath, kGrid, &params, 0, GetPageSize(), kFlagQuiet);
}

// Loads the waybills that belong to the saved sheet. Its path differs from OnQuery's, and
// OnQueryData uses that difference to tell relation rows from fresh waybills.
void CHandOverDlg::QuerySheetWaybills()
{
    if (!HasSheetId())
        return;
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("hand_over_id", m_record.GetValue("id").str());
    m_capped = false;
    (void)SendQuery(kSheetWaybillPath, kGrid, &params, 0, GetPageSize(), kFlagQuiet);
}

void CHandOverDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    CRZBaseDlg::OnItemModified(code, id);
    // A saved sheet keeps its waybills: the box then only remembers its setting.
    if (item != nullptr && item->name == "only_prepay" && !HasSheetId())
        OnQuery(0, 0);
}

void CHandOverDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    // Outside editing the change is not passed to the base class, so moving through the grid of a
    // viewed sheet does no more than refresh the buttons.
    if (!IsEditing()) {
        // Only the grid's current row counts while the sheet is viewed (删除 follows it).
        if (item != nullptr && item->name == kGrid)
            UpdateButtons();
        return;
    }
    // The combo shows a name, but the sheet is sent and checked by the account's code. The code is
    // copied into the hidden "approver" field here; without a combo window that field is emptied.
    if (item != nullptr && item->name == "approval_name") {
        const CString chosen = item->window != nullptr ? item_windows::GetComboCode(*item) : CString();
        SetItemValue(kTable, "approver", chosen);
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CHandOverDlg::OnQueryData(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    const bool grid = tag == kGrid && ReplySucceeded(reply);
    const int offset = GetReplyOffset(reply);
    // Tag, offset and row count are taken from the reply before the base class works on it, and
    // are used again afterwards for the cap.
    const int rows = GetReplyRows(reply);
    // Which query filled the grid decides which rows are the sheet's saved relations.
    if (grid && offset == 0)
        m_rowsSaved = GetParamValue(reply, "api") == kSheetWaybillPath;
    CRZBaseDlg::OnQueryData(reply);
    // The framework stops fetching at its cap without a finish: the sheet sums what it holds,
    // says so, and refuses to save only part of its waybills.
    if (grid && rows >= GetPageSize() && offset + rows >= m_autoLoadLimit) {
        // Reached when a full page touches the limit. With pages of 500 and a limit of 4000,
        // offset 3500 with 500 rows gives 4000 and counts as capped; 499 rows there would be a
        // short last page and would not. Exactly 4000 waybills therefore count as capped too. The
        // totals are worked out here because no finish will do it.
        m_capped = true;
        RecalcAmount();
        UpdateButtons();
        ShowWarning(kHandOverCappedText);
    }
}

// Carries the loading forward: a finished sheet query starts the query for its waybills, and a
// finished grid query brings the totals up to date. A failed query stops here and leaves a pending
// re-read pending, so the sheet stays busy.
void CHandOverDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr)
        return;
    const std::string name = tag;
    if (name == kGrid) {
        RecalcAmount();
    } else if (name == kTable) {
        // The sheet as the service holds it now: what an unknown outcome waited for.
        if (m_rereadPending) {
            m_rereadPending = false;
            // The waybills are about to be loaded again, so rows removed on screen no longer count
            // as a change waiting to be saved.
            m_rowsRemoved = false;
            ResetItemStates();
        }
        QuerySheetWaybills();
    }
    UpdateButtons();
}

// The pointers still belong to the grid's container; use the list at once and do not keep it past
// a reload or a row removal. Without a container the list is empty.
std::vector<CRZTable*> CHandOverDlg::GridRecords()
{
    std::vector<CRZTable*> records;
    if (CRZTableContainer* container = FindTableContainer(kGrid))
        for (CRZTable* record : container->Records())
            records.push_back(record);
    return records;
}

void CHandOverDlg::ShowTotal(const char* field, INT64 amount)
{
    SetItemValue(kTable, field, PaddedFixed(amount, GetFeeDecimals()).c_str());
}

void CHandOverDlg::RecalcAmount()
{
    const std::vector<CRZTable*> records = GridRecords();
    const HandOverTotals totals =
        SumHandOverRows(std::vector<const CRZTable*>(records.begin(), records.end()), GetFeeDecimals());
    // When a sum does not fit, both totals keep the values they had, so the two fields always come
    // from the same run.
    if (!totals.fits) {
        ShowWarning("合计金额超出范围，请检查运单的现付和回扣！");
        return;
    }
    ShowTotal("amount", totals.prepay);
    ShowTotal("total_rebate", totals.rebate);
}

// A saved row with id 7 and shipping_order_id 42 sends both. A fresh row with id 42 and no
// shipping_order_id sends shipping_order_id 42 and no id, since 42 names the waybill and not a
// relation. Sending it as a relation id would point the service at an unrelated row.
void CHandOverDlg::MakeRelateItem(const CRZTable& record, CAPPParamItem& item) const
{
    const std::string id = record.GetValue("id").str();
    std::string waybill = record.GetValue("shipping_order_id").str();
    if (m_rowsSaved) {
        if (IsPositiveIntString(id))
            item.AddChild("id", id);
    } else if (!IsPositiveIntString(waybill)) {
        // A fresh row is the waybill itself.
        waybill = id;
    }
    if (IsPositiveIntString(waybill))
        item.AddChild("shipping_order_id", waybill);
}

void CHandOverDlg::SaveForm(int /*code*/, int id)
{
    CControlItem* form = FindItem(kTable);
    // A capped grid holds only part of the waybills, and a busy sheet may already have been
    // stored, so neither is posted.
    if (form == nullptr || IsBusy() || m_capped || !CheckRequiredFields())
        return;
    // The totals go out as the rows say, whatever was shown before.
    RecalcAmount();
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    form->CollectParams(items, TRUE);
    CAPPParamItem* sheet = items->FindChild(kTable);
    if (sheet == nullptr)
        return;
    // The service receives the sheet as "item". The grid's own collected content is dropped, as
    // the rows are written anew below with their relation ids and order.
    sheet->name = "item";
    sheet->RemoveChildren(kGrid);
    const bool update = !sheet->GetChildValue("id").empty();
    // The rows are collected apart from the sheet first, because whether a list goes out at all
    // depends on how many there are. A new sheet without rows sends none; an update without rows
    // sends an empty one.
    CAPPParamItem relations;
    int seq = 0;
    for (CRZTable* record : GridRecords()) {
        CAPPParamItem* item = relations.AddObject("item");
        MakeRelateItem(*record, *item);
        // Numbers the rows 1, 2, 3 in grid order and writes the same number back to the record, so
        // the screen agrees with what was sent.
        item->AddChild("iseq", std::to_string(++seq));
        record->SetValue("iseq", std::to_string(seq).c_str());
    }
    // An update always names its whole set of waybills, none when every row was removed.
    if (seq > 0 || update) {
        CAPPParamItem* node = sheet->AddArray(kGrid);
        // Moves the items rather than copying them: each is taken out of the temporary list before
        // the sheet's node gets it, so it has one parent at a time.
        while (CAPPParamItem* item = relations.PopFirstChild())
            node->AppendChild(item);
    }
    if (id != 0)
        EnableItemById(id, FALSE);
    (void)PostSave(update ? m_apiPaths[kPathUpdate] : m_apiPaths[kPathInsert], kTable, &params, 0);
}

// The shared post for the changes of state. The caller passes what SheetButtons allows at that
// moment, so a command that arrives by another way than its button meets the same rules.
void CHandOverDlg::PostSheetAction(const char* api, bool allowed)
{
    if (!HasSheetId() || IsBusy() || !allowed)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", m_record.GetValue("id").str());
    (void)PostSave(api, kTable, &params, 0);
}

void CHandOverDlg::RemoveCurrentRow()
{
    CControlItem* list = FindItem(kGrid);
    if (GetCurrentRecord(list) == nullptr)
        return;
    RemoveSelectedListRow(list);
    // The row is gone from the grid only. This mark makes SheetButtons treat the sheet as changed
    // until a save or a re-read settles it, since the form's own change count need not show a
    // removed row.
    m_rowsRemoved = true;
    RecalcAmount();
    UpdateButtons();
}

int CHandOverDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdHandOver:
        PostSheetAction("/api/submitRZHandOver", SheetButtons().submit);
        return 1;
    case kCmdCancelHandOver:
        PostSheetAction("/api/unsubmitRZHandOver", SheetButtons().unsubmit);
        return 1;
    case kCmdDone:
        PostSheetAction("/api/closeRZHandOver", SheetButtons().close);
        return 1;
    case kCmdDelete:
        RemoveCurrentRow();
        return 1;
    case kCmdUndone:
        // Taken as handled with nothing done, so the base class does not act on it.
        return 1;
    case kCmdQuery:
        OnQuery(code, id);
        return 1;
    case kCmdInvalidateForm:
        // The question is asked only if the sheet may be invalidated. PostSave looks at IsBusy
        // again after the answer.
        if (HasSheetId() && SheetButtons().invalidate && AskYesNo("您确认要作废该条记录吗？") == 1) {
            CAPPParamItem params;
            params.AddArray("items")->AddObject("item")->AddChild("id", m_record.GetValue("id").str());
            (void)PostSave(m_apiPaths[kPathInvalidate], kTable, &params, 0);
        }
        return 1;
    case kCmdPrintList:
        PrintPreview(kPrintType, CString());
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

// The one gate for the sheet's posts. A second post while one is on its way, or while an outcome
// is open, returns 1 without being sent. Posts with another tag pass straight through.
int CHandOverDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const bool ours = tag != nullptr && m_tableName == tag;
    if (ours && IsBusy())
        return 1;
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    // The flags are set only after the base class reports 0; a post that did not start must not
    // leave the sheet busy, as no finish would clear it.
    if (ours && posted == 0) {
        m_postInFlight = true;
        m_insertInFlight = api != nullptr && m_apiPaths[kPathInsert] == api;
        UpdateButtons();
    }
    return posted;
}

void CHandOverDlg::OnSaveReply(CAPPParamItem* reply)
{
    // The service answers with its code: success, or a refusal that names its reason. Anything
    // else (a time-out, a cut or unreadable reply) leaves open what was booked.
    const std::string code = GetParamValue(reply, "code");
    // A code such as "1001" with a msg is a clear refusal. "-1", an empty code, or a code without
    // a msg leaves the outcome unknown. This is stored before the base class goes on, because
    // OnSaveFinished decides by it.
    m_replyKnown =
        ReplySucceeded(reply) || (!code.empty() && code[0] != '-' && reply->FindChild("msg") != nullptr);
    CRZBaseDlg::OnSaveReply(reply);
}

void CHandOverDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    if (tag == nullptr || m_tableName != tag || !m_postInFlight) {
        CRZBaseDlg::OnSaveFinished(code, tag, api);
        return;
    }
    // Kept in a local before the flags are cleared, since the branches below still need to know
    // whether it was an insert.
    const bool insert = m_insertInFlight;
    m_postInFlight = false;
    m_insertInFlight = false;
    const bool done = m_replyKnown && code == 0;
    if (done) {
        UpdateCaption();
        // After a save the rows are loaded again through the sheet's own query, which gives them
        // their relation ids. Otherwise the next update would send the rows of a new sheet as
        // fresh ones.
        if (!IsSheetAction(api != nullptr ? api : "")) {
            m_rowsRemoved = false;
            QuerySheetWaybills();
        }
        // A saved sheet keeps its waybills: its period is not queried again.
        if (HasSheetId())
            ShowItemById(kCmdQuery, FALSE);
    } else if (!m_replyKnown && insert) {
        // Without an id there is nothing to read again, so the sheet stays busy and the user is
        // told to look for it in the records. A known refusal takes none of these branches and
        // leaves the input ready for another try.
        m_insertUnknown = true;
        ShowWarning(kHandOverInsertUnknownText);
    } else if (!m_replyKnown) {
        // The id is known here, so the sheet can be read again. It stays busy until
        // OnQueryFinished has seen that read succeed.
        m_rereadPending = true;
        ReloadRecord(CString());
    }
    UpdateButtons();
}

// Only collects the facts; WorkOutSheetButtons decides. State and users come from the record, as
// last loaded, so unsaved input in the form does not change who may do what.
HandOverSheetButtons CHandOverDlg::SheetButtons()
{
    const CControlItem* form = FindItem(kTable);
    const CString user = DialogEnvironment().GetLoginName();
    HandOverSheetFacts facts;
    facts.state = m_record.GetValue("hand_over_state");
    facts.invalid = m_record.GetValue("is_invalid") == "1";
    facts.isNew = m_editNew != 0;
    facts.editing = m_editModify != 0;
    facts.hasFormId = !GetItemValue(kTable, "id").IsEmpty();
    // An empty login name is ruled out first, otherwise it would match a sheet whose op is empty
    // too.
    facts.opIsUser = !user.IsEmpty() && m_record.GetValue("op") == user;
    facts.approverIsUser = !user.IsEmpty() && m_record.GetValue("approver") == user;
    facts.hasCurrentRow = GetCurrentRecord(FindItem(kGrid)) != nullptr;
    facts.changed = (form != nullptr && form->modified_count > 0) || m_pendingChanges > 0 || m_rowsRemoved;
    facts.busy = IsBusy();
    facts.capped = m_capped;
    return WorkOutSheetButtons(facts);
}

// Needed after everything that changes a fact SheetButtons reads: a reply, a post, a removed row
// or another current row. Printing and leaving stay possible in every state, even while a post is
// open.
void CHandOverDlg::UpdateButtons()
{
    const HandOverSheetButtons on = SheetButtons();
    EnableItemById(kCmdDone, on.close ? TRUE : FALSE);
    EnableItemById(kCmdModify, on.modify ? TRUE : FALSE);
    EnableItemById(kCmdHandOver, on.submit ? TRUE : FALSE);
    EnableItemById(kCmdCancelHandOver, on.unsubmit ? TRUE : FALSE);
    EnableItemById(kCmdInvalidateForm, on.invalidate ? TRUE : FALSE);
    EnableItemById(kCmdDelete, on.remove ? TRUE : FALSE);
    EnableItemById(kCmdSave, on.save ? TRUE : FALSE);
    EnableItemById(kCmdPrintList, TRUE);
    EnableItemById(kCmdExit, TRUE);
}
