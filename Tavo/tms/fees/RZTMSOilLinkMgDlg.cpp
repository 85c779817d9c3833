/*
 * Manages the oil price ranges of one contract and type, each with a coefficient, in an editable
 * grid. The contract and type come from the dialog's record, and the saved ranges are queried on
 * opening. The grid stays locked until modify is chosen, unless the dialog opens for a new entry.
 * Edits are counted to enable saving, which checks the rows, posts them in one request and locks
 * the grid again; a successful reply reloads the ranges.
 */
#include "Tavo/tms/fees/RZTMSOilLinkMgDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/AppendedRow.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/Utf8Literal.h"

#include <memory>
#include <string>

namespace
{

// Every range row shows this label between its two operators.
const char* OilPriceLabel()
{
    return Utf8(u8"油价");
}

} // namespace

CRZTMSOilLinkMgDlg::CRZTMSOilLinkMgDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
    SetUpListDialog(*this, "油价联动管理", "RZ_OIL_LINK", kList, "/api/queryOilLink", "/api/deleteOilLink");
    m_buttonMargin[3] = 50;
    // Ranges are never invalidated; the checked ones are deleted as they are.
    m_deleteInvalidOnly = false;
}

BOOL CRZTMSOilLinkMgDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    RecalcLayout();
    // The list is created by BuildLayout, so the query has a grid to fill. In new mode a blank row
    // follows for typing; otherwise the list is disabled until OnModify enables it.
    QueryRanges();
    CControlItem* list = FindItem(kList);
    if (m_editNew)
        AppendRangeRow(list);
    else if (list != nullptr)
        item_windows::Enable(*list, FALSE);
    UpdateButtons();
    return TRUE;
}

void CRZTMSOilLinkMgDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    m_buttonMargin[0] = 30;
    const int t = m_buttonMargin[1];
    const auto [width, height] = RequestedSizeOr(*this, 600, 500);
    CControlItem* list = FindItem(kList);
    // An existing list keeps its place and is not created twice. With the default width of 600 its
    // right edge is at 540.
    if (list == nullptr) {
        list = NewListItem(kList, m_tableName, "ui_table_rz_oil_link", "油价联动区间:");
        list->name_rc.SetRect(30, t + 24, 130, t + 44);
        list->value_rc.SetRect(30, t + 44, width - 60, height - 2 * m_captionHeight - m_buttonMargin[3] - 10);
        AddItem(list);
        CreateItem(list);
        GetOrAddTableContainer(*list);
    }
    // The button is placed from the list's rectangle, so it follows the list: with a right edge of
    // 540 it spans 470 to 540, just above the grid.
    CControlItem* remove = AddButtonItem("small_button", "删除区间", kCmdDelete, list->value_rc.right - 70,
                                         list->value_rc.top - 24, 70, 24);
    if (remove != nullptr) {
        remove->name = "delete_range";
        if (remove->window == nullptr && GetSafeHwnd())
            CreateItem(remove);
    }
    AddEditExitButtons(true, false);
}

void CRZTMSOilLinkMgDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kList)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "begin_value" || column->name == "end_value" || column->name == "k") {
            column->type = "edit";
        } else if (column->name == "begin_op" || column->name == "end_op") {
            column->type = "combo";
            // The flag is added to the column's format, so its other flags are kept.
            column->fmt |= kFmtReadOnly;
        }
    }
}

void CRZTMSOilLinkMgDlg::QueryRanges()
{
    const CString contract = m_record.GetValue("contract_id");
    const CString type = m_record.GetValue("type");
    // Ranges belong to a saved contract and a type; without both there is nothing to ask for, and
    // the grid stays as it is.
    if (!IsSavedRecordId(contract.str()) || type.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("contract_id", contract.str());
    params.AddChild("type", type.str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, GetPageSize(), kFlagQuiet);
}

void CRZTMSOilLinkMgDlg::FormatRecord(CAPPParamItem* row)
{
    CRZBaseDlg::FormatRecord(row);
    // The label is set on each loaded row, and AppendRangeRow sets it on typed ones, so both look
    // alike.
    if (row != nullptr)
        row->SetChildValue("oil_price", OilPriceLabel());
}

void CRZTMSOilLinkMgDlg::AppendRangeRow(CControlItem* list)
{
    if (list == nullptr)
        return;
    // The schema returned by the list is owned here and freed on return; without columns no row
    // can be made from it.
    const std::unique_ptr<CAPPParamItem> schema(list->GetListSchema());
    if (schema == nullptr || schema->children.empty())
        return;
    schema->SetChildValue("oil_price", OilPriceLabel());
    AppendRowForTyping(*this, list, *schema);
}

void CRZTMSOilLinkMgDlg::OnModify(int /*code*/, int /*id*/)
{
    CControlItem* list = FindItem(kList);
    if (CControlItem* form = FindItem(m_tableName))
        item_windows::Enable(*form, TRUE);
    if (list != nullptr) {
        item_windows::Enable(*list, TRUE);
        // An empty list gets a first row at once, as there would otherwise be no cell to type in.
        const CRZTableContainer* container = FindTableContainer(kList);
        if (container == nullptr || container->Records().empty())
            AppendRangeRow(list);
    }
    ResetItemStates();
    // The mode flags are set before UpdateButtons, which enables the buttons by the editing state.
    m_editNew = 0;
    m_editModify = 1;
    UpdateButtons();
}

// Every row that has a record is sent, edited or not, so the request describes the whole list in
// its shown order. The first refused row stops the save before anything is posted, and the grid
// stays open for correction.
void CRZTMSOilLinkMgDlg::SaveForm(int /*code*/, int /*id*/)
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    const CString contract = m_record.GetValue("contract_id");
    const CString type = m_record.GetValue("type");
    int sequence = 1;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        CAPPParamItem* item = items->AddChild("item", "");
        const CString id = record->GetValue("id");
        // A row that was never saved goes without an id, which is what distinguishes it from an
        // existing range.
        if (IsSavedRecordId(id.str()))
            item->AddChild("id", id.str());
        item->AddChild("contract_id", contract.str());
        item->AddChild("type", type.str());
        const CString beginOp = grid->GetItemValueByName(rowId, "begin_op");
        const CString endOp = grid->GetItemValueByName(rowId, "end_op");
        item->AddChild("begin_value", grid->GetItemTextByName(rowId, "begin_value").str());
        item->AddChild("begin_op", beginOp.str());
        item->AddChild("end_value", grid->GetItemTextByName(rowId, "end_value").str());
        item->AddChild("end_op", endOp.str());
        const char* refusal = nullptr;
        const CString k = grid->GetItemTextByName(rowId, "k");
        INT64 coefficient = 0;
        // One operator is enough, so a range may be open at one end: a row with only begin_op
        // passes. A coefficient that cannot be parsed is refused with the same message as zero; a
        // negative one passes.
        if (beginOp.IsEmpty() && endOp.IsEmpty())
            refusal = "要有油价区间值！";
        else if (!ParseFixedPointChecked(k.str().c_str(), 8, coefficient) || coefficient == 0)
            refusal = "油价系数不能为0！";
        if (refusal != nullptr) {
            ShowWarning(refusal);
            // The selection takes the position, not the row id, and leads the user to the refused
            // row.
            grid->SetCurSel(pos);
            return;
        }
        item->AddChild("k", k.str());
        // The number rises only for accepted rows, so it has no gaps: if the second of three
        // positions has no record, the others get 1 and 2.
        const std::string seq = std::to_string(sequence++);
        item->AddChild("iseq", seq);
        record->SetValue("iseq", seq.c_str());
    }
    if (!items->children.empty())
        PostSave("/api/updateOilLink", kList, &request, 0);
    if (list != nullptr)
        item_windows::Enable(*list, FALSE);
}

void CRZTMSOilLinkMgDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    // Runs after the base's own update, so these three settings are the ones that hold.
    EnableItemById(kCmdSave, IsEditing() && m_pendingChanges > 0 ? TRUE : FALSE);
    EnableItemById(kCmdModify, IsEditing() ? FALSE : TRUE);
    EnableItemById(kCmdDelete, GetCurrentRecord(FindItem(kList)) != nullptr ? TRUE : FALSE);
}

void CRZTMSOilLinkMgDlg::NoteGridEdit(WPARAM listId)
{
    const CControlItem* list = FindItem(kList);
    // Changes count only for this list, while editing and without the change lock, so filling the
    // grid does not enable saving.
    if (list == nullptr || static_cast<WPARAM>(list->id) != listId || !IsEditing() || m_changeLock)
        return;
    // One edit may arrive as both a row and a cell change and count twice; that does no harm, as
    // UpdateButtons only tests for more than zero.
    ++m_pendingChanges;
    UpdateButtons();
}

void CRZTMSOilLinkMgDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    NoteGridEdit(listId);
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CRZTMSOilLinkMgDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    NoteGridEdit(listId);
    CRZBaseDlg::OnListCellChanged(listId, lParam);
}

void CRZTMSOilLinkMgDlg::OnListEditNextRow(int /*code*/, int listId)
{
    CControlItem* list = FindItem(kList);
    // Moving on from a row adds the next blank one, but only while editing, so a locked list does
    // not grow.
    if (list != nullptr && list->id == listId && IsEditing())
        AppendRangeRow(list);
}

void CRZTMSOilLinkMgDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // Only a successful save of this list reloads it, bringing back the stored ranges; after a
    // failure the typed rows stay on screen.
    if (code == 0 && tag != nullptr && std::string(tag) == kList)
        QueryRanges();
}
