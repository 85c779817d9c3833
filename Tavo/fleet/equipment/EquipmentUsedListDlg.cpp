/*
 * Shows the equipment rows of one shipping order in a list dialog. OnInitDialog lays out the form,
 * lets the base class initialise, then queries by the shipping_order_id in the record, so the
 * record must hold that id before the dialog initialises.
 */
#include "Tavo/fleet/equipment/EquipmentUsedListDlg.h"

#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

namespace
{

// The list builds its own columns from the UI table; a name it lacks is left out.
constexpr UINT kUsedOwnColumns = 0x100;

} // namespace

CEquipmentUsedListDlg::CEquipmentUsedListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运单设备信息";
    m_tableName = kTable;
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryRZSorderREquipment";
    m_buttonMargin[3] = 50;
}

BOOL CEquipmentUsedListDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("shipping_order_id", m_record.GetValue("shipping_order_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, GetPageSize(), 1);
    return TRUE;
}

void CEquipmentUsedListDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    CControlItem* list = FindItem(kList);
    // The list is made on the first call; a later one finds it and just sets its rectangles again.
    if (list == nullptr) {
        list = MakePickerList(kList, "运单设备:", kUiTable, m_tableName, kUsedOwnColumns, m_itemFrameColor);
        AddPickerList(*this, list);
    }
    list->name_rc.SetRect(20, 10, 120, 30);
    // The bottom leaves room for the button: at a requested height of 400 and the constructor's
    // margin of 50, the list ends at 400 - 50 - 10 = 340.
    list->value_rc.SetRect(20, 30, m_requestedWidth - 20, m_requestedHeight - m_buttonMargin[3] - 10);
    AddLayoutButtons(list, true);
    AddOkButton(true, false);
}

void CEquipmentUsedListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = theTableContainer.FindUITable(kUiTable);
    if (table == nullptr)
        return;
    for (const char* name : {"number", "d_number", "driver_name", "vehicle_number", "eq_name", "eq_type",
                             "eq_model", "qty", "remark"})
        if (table->FindColumn(name) != nullptr)
            (void)AddTableItem(list, table, name);
}
