// The claim form's behaviour: what it asks for at opening, the claimant from the transport's
// driver, fee types added from the global chooser and removed, each line's amount from its price
// and quantity with the header's total, and the save of the qualifying lines as new claims.

#include "Tavo/tms/transports/RZTMSTransportExpenseInputDlg.h"

#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/transports/ExpenseGridLines.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <string_view>

namespace
{

// Turns the rows of a fee grid into claim records for one transport. Opening fixes the transport
// id, builds the items and, in new mode, asks for the department's fee items. Grid edits reach
// OnListRowChanged, which recalculates the line and then the header's amount. SaveForm takes
// claimant and date from the header, has CollectClaimLines build the request and posts it under
// kSaveTag, the one tag OnSaveItemsReply acts on. The edit flags m_editNew and m_editModify are
// shared state: with both zero, grid edits are ignored.
constexpr int kFeeItemChunk = 50;

} // namespace

CRZTMSTransportExpenseInputDlg::CRZTMSTransportExpenseInputDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运输报销费用录入";
    m_tableName = kTable;
    m_mainListName = kList;
    TakeRecordPaths(*this, {.query = "/api/v1/transport/query",
                            .insert = "/api/insertTransportExpense",
                            .update = "/api/updateTransportExpense"});
    // DeleteFeeType hands this path to the grid helper, so it must be set before the delete
    // command can run.
    m_apiPaths[kPathDelete] = "/api/deleteFeeItem";
    m_pagingMode = 0;
    // Kept equal to the count OnInitDialog passes to the fee item query; change both through the
    // constant.
    m_pageSize = kFeeItemChunk;
    m_buttonMargin[3] = 50;
    m_captionStyle = 2;
    m_deleteInvalidOnly = false;
}

// Looked up afresh on each call rather than cached, and null while the list item or its grid is
// absent, so callers test the result before using it.
CMyListCtrl* CRZTMSTransportExpenseInputDlg::FeeGrid() const
{
    return ListGridOf(FindItemIn(m_tableName, kList));
}

BOOL CRZTMSTransportExpenseInputDlg::OnInitDialog()
{
    // The claims go to the transport handed at opening, whatever a reply later loads.
    m_transportId = m_record.GetValue("id");
    // BuildLayout passes m_transportId to the form it makes, so the id has to be read from the
    // record first.
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    // Fee items and claimant choices are requested in new mode only; otherwise the form opens
    // without these requests.
    if (m_editNew) {
        CAPPParamItem params;
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        (void)SendQuery("/api/queryFeeItem", kList, &params, 0, kFeeItemChunk, 0);
        ReloadRecord(CString());
        QueryEmployeesByPosition(CString(), "claimant", false);
    }
    UpdateButtons();
    return TRUE;
}

void CRZTMSTransportExpenseInputDlg::OnQueryFinished(int code, const char* tag)
{
    // The null test must precede the string_view, which may not be built from a null pointer. The
    // comparison is by content, so the tag need not be the same pointer as kTable. Each matching
    // successful reply overwrites the claimant with the driver's name.
    if (code == 0 && tag != nullptr && std::string_view(tag) == kTable)
        SetItemValue(kTable, "claimant", m_record.GetValue("driver_name"));
    UpdateButtons();
}

int CRZTMSTransportExpenseInputDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdAdd:
        OnAdd(code, id);
        return 1;
    case kCmdDelete:
        DeleteFeeType();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZTMSTransportExpenseInputDlg::OnAdd(int /*code*/, int /*id*/)
{
    CControlItem* list = FindItemIn(m_tableName, kList);
    CMyListCtrl* grid = FeeGrid();
    if (list == nullptr || grid == nullptr)
        return;
    expense_grid::AddChosenFeeTypes(*this, *list, *grid);
    UpdateButtons();
}

void CRZTMSTransportExpenseInputDlg::DeleteFeeType()
{
    CControlItem* list = FindItemIn(m_tableName, kList);
    CMyListCtrl* grid = FeeGrid();
    if (list == nullptr || grid == nullptr)
        return;
    // Only a Local removal changes the total and the buttons here; with another result this method
    // leaves both as they are.
    if (expense_grid::RemoveSelectedFeeType(*this, *list, *grid, m_apiPaths[kPathDelete], kList) ==
        expense_grid::Removal::Local) {
        ShowClaimTotal();
        UpdateButtons();
    }
}

void CRZTMSTransportExpenseInputDlg::ShowClaimTotal()
{
    CMyListCtrl* grid = FeeGrid();
    if (grid == nullptr || grid->FindColumnByName("amount") == nullptr)
        return;
    // When Total reports failure the header keeps the amount it already shows, rather than taking
    // a partial sum.
    if (CString total; expense_grid::Total(*this, *grid, total))
        SetItemValue(kTable, "amount", total);
}

void CRZTMSTransportExpenseInputDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    // Outside both edit modes the event ends here and does not reach the base class either.
    if (!m_editNew && !m_editModify)
        return;
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = FeeGrid();
    if (list != nullptr && list->name == kList && grid != nullptr &&
        grid->FindColumnByName("amount") != nullptr) {
        const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        // The line comes before the total, because the total is taken from the grid and would
        // otherwise miss the new line amount. An unknown column is passed on as an empty name.
        expense_grid::RecalcLine(*this, *grid, GridParamRowId(lParam),
                                 column != nullptr ? std::string_view(column->Name().str())
                                                   : std::string_view());
        ShowClaimTotal();
    }
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

std::unique_ptr<CAPPParamItem> CRZTMSTransportExpenseInputDlg::CollectClaimLines(const CString& claimant,
                                                                                 const CString& opDate) const
{
    CMyListCtrl* grid = FeeGrid();
    if (grid == nullptr)
        return nullptr;
    auto lines = std::make_unique<CAPPParamItem>();
    lines->name = "items";
    lines->type = "array";
    const std::string department = DialogEnvironment().GetCurrentDepartmentId().str();
    int seq = 0;
    // Positions follow the display order, while FillLine needs a row id, hence the translation
    // through GetRowId.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        auto line = std::make_unique<CAPPParamItem>();
        line->name = "item";
        line->type = "object";
        if (!expense_grid::FillLine(*line, *grid, grid->GetRowId(pos), false))
            continue;
        line->AddChild("claimant", claimant.str());
        line->AddChild("op_date", opDate.str());
        line->AddChild("transport_id", m_transportId.str());
        line->AddChild("department_id", department);
        // The number grows only for lines that pass FillLine, so it has no gaps: if the second of
        // three rows is skipped, the first and third get 1 and 2.
        line->AddChild("iseq", std::to_string(++seq));
        // Ownership moves to the list here; a skipped line is still held by its unique_ptr and is
        // freed at the continue.
        lines->AppendChild(line.release());
    }
    if (seq == 0)
        return nullptr;
    return lines;
}

void CRZTMSTransportExpenseInputDlg::SaveForm(int /*code*/, int id)
{
    CControlItem* form = FindItem(kTable);
    if (m_tableName.IsEmpty() || form == nullptr || !CheckRequiredFields())
        return;
    // Without a positive transport id no claim could name its transport, so the save stops before
    // anything is collected or disabled.
    if (!IsPositiveIntString(m_transportId.str()))
        return;
    CAPPParamItem header;
    form->CollectParams(&header, TRUE);
    // The header values may sit under the table's name, under "item", or directly in the collected
    // parameters; they are tried in that order.
    const CAPPParamItem* values = header.FindChild(kTable);
    if (values == nullptr)
        values = header.FindChild("item");
    if (values == nullptr)
        values = &header;
    std::unique_ptr<CAPPParamItem> lines =
        CollectClaimLines(CString(values->GetChildValue("claimant").c_str()),
                          CString(values->GetChildValue("op_date").c_str()));
    if (lines == nullptr)
        return;
    // Disabled only once there are lines to send, so an early return leaves the buttons usable.
    // Doing it before the post keeps a second click from sending the same lines while the first
    // request is under way.
    EnableItemById(id, FALSE);
    EnableItemById(kCmdSaveAndPrint, FALSE);
    CAPPParamItem request;
    request.AppendChild(lines.release());
    (void)PostSave(m_apiPaths[kPathInsert], kSaveTag, &request, 0);
}

void CRZTMSTransportExpenseInputDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    if (reply == nullptr || GetParamValue(reply, "tag") != kSaveTag)
        return;
    // The claims are stored: the expense list hears of them, and the form stays locked until
    // 修改, so that the same lines are not booked twice by a second click.
    if (CAPPParamItem* items = reply->FindChild("items"))
        AfterRequest(kList, GetParamValue(reply, "api").c_str(), items);
    // Cleared before ResetItemStates, which ends the method, and from here on OnListRowChanged
    // ignores grid edits.
    m_editNew = 0;
    m_editModify = 0;
    if (CControlItem* form = FindItem(kTable)) {
        form->ClearModified();
        item_windows::Enable(*form, FALSE);
    }
    ResetItemStates();
}

void CRZTMSTransportExpenseInputDlg::UpdateButtons()
{
    const CMyListCtrl* grid = FeeGrid();
    const CControlItem* list = FindItemIn(m_tableName, kList);
    EnableItemById(kCmdDelete, grid != nullptr && grid->GetSelectedItem() != 0 ? TRUE : FALSE);
    // Saving depends on the fee list's modified count, not on the header form's.
    EnableItemById(kCmdSave, list != nullptr && list->modified_count > 0 ? TRUE : FALSE);
    EnableItemById(kCmdModify, m_editModify ? FALSE : TRUE);
    EnableItemById(kCmdAdd, TRUE);
    EnableItemById(kCmdExit, TRUE);
}
