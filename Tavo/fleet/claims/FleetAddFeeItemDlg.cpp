#include "Tavo/fleet/claims/FleetAddFeeItemDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kFeeItemRows = 50;
// Checkable rows, columns made by the chooser, the picker's sequence cell.
constexpr UINT kFeeItemListFlags =
    kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric;

} // namespace

CFleetAddFeeItemDlg::CFleetAddFeeItemDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "费用类型选择";
    m_tableName = kTable;
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryGlobalFeeItem";
    m_buttonMargin[3] = 50;
    m_pageSize = kFeeItemRows;
}

CFleetAddFeeItemDlg::~CFleetAddFeeItemDlg()
{
    // The grid's rows point at the result's records: they go first.
    if (CMyListCtrl* grid = ListGridOf(FindItem(kList)))
        grid->DeleteAllItems();
}

void CFleetAddFeeItemDlg::UseExpenseType(const CString& expenseType)
{
    m_globalMode = false;
    SetFieldValue("expense_type", expenseType);
}

BOOL CFleetAddFeeItemDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    CControlItem* list = MakePickerList(kList, "费用类型列表:", "ui_table_rz_fee_item", kTable,
                                        kFeeItemListFlags, m_itemFrameColor);
    list->fmt2 |= kFmt2UniqueIds | kFmt2ScanCheck;
    list->name_rc.SetRect(20, 20, 120, 40);
    list->value_rc.SetRect(20, 40, m_requestedWidth - 20, m_requestedHeight - 50 - m_captionHeight);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    DeleteListColumn(*list, "fee");
    AddOkCancelButtons(true);
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    UpdateButtons();
    if (m_globalMode) {
        OnQuery(0, 0);
    } else {
        m_apiPaths[kPathMainQuery] = "/api/queryFeeItem";
        CAPPParamItem params;
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        params.AddChild("expense_type", m_record.GetValue("expense_type").str());
        (void)SendQuery("/api/queryFeeItem", kList, &params, 0, kFeeItemRows, 0);
    }
    return TRUE;
}

void CFleetAddFeeItemDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    for (const char* column : {"fee_name", "accounting_item_name", "dir", "price", "unit"}) {
        // dir stands only where the layout in use defines it.
        if (layout == nullptr || layout->FindColumn(column) == nullptr)
            continue;
        (void)AddTableItem(list, layout, column);
    }
}

void CFleetAddFeeItemDlg::UpdateButtons()
{
    const CMyListCtrl* grid = ListGridOf(FindItem(kList));
    bool ticked = false;
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount() && !ticked; ++pos)
        ticked = grid->GetCheck(grid->GetRowId(pos), 0) != 0;
    EnableItemById(kCmdOk, ticked ? TRUE : FALSE);
}

BOOL CFleetAddFeeItemDlg::ValidateForm()
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return TRUE;
    m_result.ClearList();
    if (m_resultTree != nullptr)
        m_resultTree->RemoveChildren("item");
    CRZTableContainer* own = FindTableContainer(kList);
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || grid->GetCheck(rowId, 0) == 0)
            continue;
        if (own != nullptr)
            own->DetachTable(record);
        m_result.AddTable(record);
        // The window goes before the opener reads on: the tree keeps the fields past it.
        if (m_resultTree != nullptr) {
            CAPPParamItem* row = m_resultTree->AddObject("item");
            for (const auto& [name, value] : record->Fields())
                row->AddChild(name, value.str());
        }
    }
    return TRUE;
}
