/*
 * Shows the records of one waybill in a grid whose table, query path, right, columns and editor
 * all come from a single kind row. OnInitDialog builds the list, lets the base dialog initialise,
 * then queries with the waybill id found in the opening record; activating a row opens that record
 * in the kind's editor. The kind is kept by reference, so the row given to the constructor must
 * outlive the dialog.
 */
#include "Tavo/tms/waybills/WaybillRecordListDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>

CWaybillRecordListDlg::CWaybillRecordListDlg(CWnd* pParentWnd, const WaybillRecordListKind& kind)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_kind(kind)
{
    m_captionText = kind.title;
    m_tableName = kind.table;
    m_mainListName = kind.list;
    m_apiPaths[kPathMainQuery] = kind.queryPath;
    m_apiPaths[kPathInvalidate] = kind.invalidPath;
}

void CWaybillRecordListDlg::BuildList()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, m_kind.defaultWidth, 700);
    // A kind that names no columns passes 0 here, and BuildListColumns then has nothing to add.
    const UINT ownColumns = m_kind.columns.empty() ? 0 : kFmtOwnColumns;
    CControlItem* list = MakePickerList(m_kind.list, m_kind.listCaption, m_kind.uiTable, m_tableName,
                                        kFmtFramed | ownColumns | kFmtNumeric, m_itemFrameColor);
    list->name_rc.SetRect(10, 10, 110, 42);
    list->value_rc.SetRect(10, 42, width - 10, height - 40);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    AddToolButtons(list);
}

void CWaybillRecordListDlg::AddToolButtons(CControlItem* list)
{
    // Without the kind's right the button is left out altogether rather than shown disabled.
    if (!HasPermission(m_kind.invalidRight))
        return;
    int w = 70;
    int h = 24;
    (void)MeasureButtonText("small_button", "作废", w, h, nullptr);
    // The button hangs 4 above the grid, so its height decides its top: with the grid at 42 and a
    // height of 24 it starts at 14.
    h = std::max(h, 24);
    (void)AddButtonItem("small_button", "作废", kCmdInvalidate, list->value_rc.left + 100,
                        list->value_rc.top - h - 4, 70, h);
}

void CWaybillRecordListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(m_kind.uiTable) : nullptr;
    // An unknown UI table gives an empty span, so no name is looked up in a null table.
    for (const char* name : table != nullptr ? m_kind.columns : std::span<const char* const>{})
        (void)AddTableItem(list, table, name);
}

BOOL CWaybillRecordListDlg::OnInitDialog()
{
    BuildList();
    CRZBaseDlg::OnInitDialog();
    // Without its waybill the service would list the records of every waybill, or of none.
    const CString waybill = m_record.GetValue(m_kind.waybillField);
    if (IsPositiveIntString(waybill.str())) {
        CAPPParamItem params;
        params.AddChild("shipping_order_id", waybill.str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], m_kind.list, &params, 0, GetPageSize(), kFlagQuiet);
    }
    UpdateCaption();
    return TRUE;
}

void CWaybillRecordListDlg::OnListActivate(int /*code*/, int listId)
{
    CControlItem* list = FindItemById(listId);
    const CRZTable* row = list != nullptr && list->name == m_kind.list ? GetCurrentRecord(list) : nullptr;
    // An activation in another list, or a row without a positive id, opens nothing.
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, m_kind.editorWidth, 500);
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal(m_kind.editor, args);
}
