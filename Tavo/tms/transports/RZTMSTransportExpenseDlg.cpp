// The operating-expense sheet's behaviour: what it asks for at opening, fee types added and
// removed, each line's amount from its price and quantity with the header's total, the enabling
// of its buttons by the sheet's closed flag, and the save of header, lines and dispatch records.

#include "Tavo/tms/transports/RZTMSTransportExpenseDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/transports/ExpenseGridLines.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <string_view>

// Runs one expense sheet from opening to save. Opening builds the items, then either queries the
// choices for a new sheet or reloads the stored record, whose lines ShowRowInForm puts into the
// grids. A cell edit goes through OnListRowChanged, which recomputes the line first and the
// header's amount after it. Saving gathers header, lines and dispatch records into one item, and
// the header's id decides between insert and update. The flags m_editNew and m_editModify gate
// edits, line removal and saving, and UpdateButtons turns them, the selection and the closed flag
// into enabled buttons.
CRZTMSTransportExpenseDlg::CRZTMSTransportExpenseDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运营费用";
    m_tableName = kTable;
    m_mainListName = kExpenseList;
    TakeRecordPaths(*this, {.query = "/api/queryTransportExpense",
                            .insert = "/api/insertTransportExpense",
                            .update = "/api/updateTransportExpense"});
    // This path deletes a fee item, not the sheet. RemoveExpenseLine passes it to the shared
    // removal, and only on a new sheet.
    m_apiPaths[kPathDelete] = "/api/deleteFeeItem";
    m_pagingMode = 0;
    m_buttonMargin[3] = 50;
    m_captionStyle = 2;
    m_deleteInvalidOnly = false;
}

CMyListCtrl* CRZTMSTransportExpenseDlg::ExpenseGrid() const
{
    // The grid is looked up on each call and not cached; the callers test the result for null
    // before using it.
    return ListGridOf(FindItemIn(kTable, kExpenseList));
}

CMyListCtrl* CRZTMSTransportExpenseDlg::DispatchGrid() const
{
    return ListGridOf(FindItemIn(kTable, kDispatchList));
}

bool CRZTMSTransportExpenseDlg::IsClosed() const
{
    const CControlItem* closed = FindItemIn(kTable, "is_closed");
    // Only the exact text "1" means closed. A missing field or the empty value a new form starts
    // with leaves the sheet open.
    return closed != nullptr && closed->value == "1";
}

BOOL CRZTMSTransportExpenseDlg::OnInitDialog()
{
    // The items are laid out first and the queries are sent last, so that the replies find the
    // combos and grids they are meant for.
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    // A new sheet has no record to read, so it asks for the fee items, the vehicles and the
    // employees for the claimant combo. A stored one only reloads itself.
    if (m_editNew) {
        QueryFeeItems(kExpenseList, CString(), CString());
        QueryVehicles("vehicle_number", "line", CString(), CString());
        QueryEmployeesByPosition(CString(), "claimant", false);
    } else {
        ReloadRecord(CString());
    }
    // Sets a first state without waiting for the replies; OnQueryFinished runs the same routine
    // again after each one.
    UpdateButtons();
    return TRUE;
}

int CRZTMSTransportExpenseDlg::OnCommandId(int code, int id)
{
    // Returning 1 here ends the command without the base class seeing it; other ids go on to the
    // base.
    switch (id) {
    case kCmdDelete:
        RemoveExpenseLine();
        return 1;
    case kCmdAddDispatchOrders:
    case kCmdRemoveDispatchOrder:
        // The dispatch grid's buttons stand on the sheet without an action of their own.
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZTMSTransportExpenseDlg::OnAdd(int /*code*/, int /*id*/)
{
    CControlItem* list = FindItemIn(kTable, kExpenseList);
    CMyListCtrl* grid = ExpenseGrid();
    if (list == nullptr || grid == nullptr)
        return;
    // The total is not refreshed: a new line brings a price but neither quantity nor amount, so it
    // adds nothing until it is edited.
    expense_grid::AddChosenFeeTypes(*this, *list, *grid);
    UpdateButtons();
}

void CRZTMSTransportExpenseDlg::RemoveExpenseLine()
{
    CControlItem* list = FindItemIn(kTable, kExpenseList);
    CMyListCtrl* grid = ExpenseGrid();
    if (list == nullptr || grid == nullptr || IsClosed())
        return;
    // A new sheet lists the department's fee items; a stored one lists its own lines, whose ids
    // are no fee items: such a line only leaves the sheet, and the next save no longer sends it.
    if (!m_editNew) {
        // Row id 0 means nothing is selected; then no record is found and nothing changes.
        const int rowId = grid->GetSelectedItem();
        if (CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr) {
            // The record has to leave the list before the total is taken, or its amount would
            // still be counted.
            RemoveRecordFromList(list, record);
            ++list->modified_count;
            ShowSheetTotal();
            UpdateButtons();
        }
        return;
    }
    // Only Local has changed the grid by now. With Requested the delete is merely posted and the
    // row still stands, so total and buttons stay as they are.
    if (expense_grid::RemoveSelectedFeeType(*this, *list, *grid, m_apiPaths[kPathDelete], kExpenseList) ==
        expense_grid::Removal::Local) {
        ShowSheetTotal();
        UpdateButtons();
    }
}

void CRZTMSTransportExpenseDlg::ShowSheetTotal()
{
    CMyListCtrl* grid = ExpenseGrid();
    if (grid == nullptr || grid->FindColumnByName("amount") == nullptr)
        return;
    // If the total does not fit, Total has already shown the warning and the header keeps its
    // previous amount.
    if (CString total; expense_grid::Total(*this, *grid, total))
        SetItemValue(kTable, "amount", total);
}

void CRZTMSTransportExpenseDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    // On a sheet that is only being viewed the notification stops here, before the base handler
    // too.
    if (!m_editNew && !m_editModify)
        return;
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = ExpenseGrid();
    if (list != nullptr && list->name == kExpenseList && grid != nullptr &&
        grid->FindColumnByName("amount") != nullptr) {
        // The parameter packs both the row id and the column. A column that cannot be found
        // becomes an empty name, which RecalcLine ignores.
        const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        expense_grid::RecalcLine(*this, *grid, GridParamRowId(lParam),
                                 column != nullptr ? std::string_view(column->Name().str())
                                                   : std::string_view());
        // Runs whichever column changed, because the amount can also be typed directly, and
        // RecalcLine does nothing for that column.
        ShowSheetTotal();
    }
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

std::unique_ptr<CAPPParamItem> CRZTMSTransportExpenseDlg::CollectSheet() const
{
    const CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return nullptr;
    CAPPParamItem collected;
    form->CollectParams(&collected, TRUE);
    // The collected values may sit under the table's name, under "item" or directly at the top;
    // they are tried in that order.
    const CAPPParamItem* values = collected.FindChild(kTable);
    if (values == nullptr)
        values = collected.FindChild("item");
    if (values == nullptr)
        values = &collected;
    auto item = std::make_unique<CAPPParamItem>();
    // The values point into the local tree, so they are copied into an item that outlives this
    // call.
    item->CopyFrom(values);
    item->name = "item";
    item->type = "object";
    // The grids travel as the sheet's own lists below, never as the form collected them.
    for (const char* list : {kExpenseList, kDispatchList})
        item->RemoveChildren(list);
    // Claimant and date are entered once in the header and repeated on each line below.
    const std::string claimant = item->GetChildValue("claimant");
    const std::string opDate = item->GetChildValue("op_date");
    const bool stored = IsPositiveIntString(item->GetChildValue("id"));

    if (CMyListCtrl* grid = ExpenseGrid()) {
        auto lines = std::make_unique<CAPPParamItem>();
        lines->name = kExpenseList;
        lines->type = "array";
        int seq = 0;
        // Lines follow the grid's order, and iseq counts only those that qualify: of three rows
        // whose second has a zero amount, the first gets 1 and the third gets 2.
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            auto line = std::make_unique<CAPPParamItem>();
            line->name = "item";
            line->type = "object";
            // A new sheet's rows are the department's fee items: their ids name no line.
            if (!expense_grid::FillLine(*line, *grid, grid->GetRowId(pos), stored))
                continue;
            line->AddChild("claimant", claimant);
            line->AddChild("op_date", opDate);
            line->AddChild("iseq", std::to_string(++seq));
            lines->AppendChild(line.release());
        }
        // Without a qualifying line no expense list is attached at all, not even an empty one; the
        // unused array is freed with its pointer.
        if (seq > 0)
            item->AppendChild(lines.release());
    }
    if (const CControlItem* list = FindItemIn(kTable, kDispatchList)) {
        // The lookup may create the container and so is not const, hence the cast in this const
        // method.
        const CRZTableContainer* container =
            const_cast<CRZTMSTransportExpenseDlg*>(this)->GetOrAddTableContainer(*list);
        if (container != nullptr && !container->Records().empty()) {
            CAPPParamItem* dispatches = item->AddArray(kDispatchList);
            int seq = 0;
            // Every record in the container goes along, numbered from 1, with its id and its
            // fleet_operation_id only.
            for (const CRZTable* record : container->Records()) {
                CAPPParamItem* dispatch = dispatches->AddObject("item");
                dispatch->AddChild("id", record->GetValue("id").str());
                dispatch->AddChild("fleet_operation_id", record->GetValue("fleet_operation_id").str());
                dispatch->AddChild("iseq", std::to_string(++seq));
            }
        }
    }
    return item;
}

void CRZTMSTransportExpenseDlg::SaveForm(int /*code*/, int id)
{
    // A stored sheet is saved again only after 修改: the same lines are never booked twice.
    if ((!m_editNew && !m_editModify) || m_tableName.IsEmpty() || FindItem(kTable) == nullptr ||
        !CheckRequiredFields())
        return;
    std::unique_ptr<CAPPParamItem> sheet = CollectSheet();
    if (sheet == nullptr)
        return;
    // Read before the sheet is released into the request below, after which the pointer is null.
    // An id of 15 selects the update path, an empty id the insert path.
    const bool stored = IsPositiveIntString(sheet->GetChildValue("id"));
    // Both save buttons go off before the post, so a second press cannot send the same sheet while
    // the reply is pending.
    EnableItemById(id, FALSE);
    EnableItemById(kCmdSaveAndPrint, FALSE);
    CAPPParamItem request;
    request.AddArray("items")->AppendChild(sheet.release());
    (void)PostSave(stored ? m_apiPaths[kPathUpdate] : m_apiPaths[kPathInsert], kTable, &request, 0);
}

void CRZTMSTransportExpenseDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    // The base fills the header first; the closed flag and id that the buttons and the next save
    // rely on are therefore in place before the lists are filled.
    CRZBaseDlg::ShowRowInForm(form, row);
    if (form == nullptr || row == nullptr || form->name != kTable)
        return;
    // The lines come back with their own ids, so that the next save after 修改 updates them
    // instead of booking them again.
    bool shown = false;
    for (const char* name : {kExpenseList, kDispatchList}) {
        CControlItem* list = form->FindItemSz(name);
        CAPPParamItem* rows = row->FindChild(name);
        // A reply that lacks one of the lists leaves that grid as it is.
        if (list == nullptr || rows == nullptr)
            continue;
        FillListFromReply(list, rows, 0);
        shown = true;
    }
    if (shown)
        UpdateButtons();
}

void CRZTMSTransportExpenseDlg::UpdateButtons()
{
    const bool closed = IsClosed();
    const CControlItem* form = FindItem(kTable);
    const CMyListCtrl* expenses = ExpenseGrid();
    const CMyListCtrl* dispatches = DispatchGrid();
    // Deleting and saving need an open sheet in one of the two edit modes. Deleting also needs a
    // selected expense row, and saving needs a counted change on the form: a new sheet with no
    // change and no selection has both off.
    const bool editing = m_editNew || m_editModify;
    EnableItemById(kCmdDelete, !closed && editing && expenses != nullptr && expenses->GetSelectedItem() != 0
                                   ? TRUE
                                   : FALSE);
    EnableItemById(kCmdRemoveDispatchOrder,
                   !closed && dispatches != nullptr && dispatches->GetSelectedItem() != 0 ? TRUE : FALSE);
    EnableItemById(kCmdSave,
                   !closed && editing && form != nullptr && form->modified_count > 0 ? TRUE : FALSE);
    // Off only while a modification is already under way.
    EnableItemById(kCmdModify, m_editModify ? FALSE : TRUE);
    EnableItemById(kCmdAdd, TRUE);
    EnableItemById(kCmdAddDispatchOrders, TRUE);
    EnableItemById(kCmdExit, TRUE);
}
