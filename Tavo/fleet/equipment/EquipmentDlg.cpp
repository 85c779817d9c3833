/*
 * Edits one piece of equipment in a small form. The constructor registers the query, insert and
 * update paths; OnInitDialog builds the fields before the base initialisation, then reloads the
 * record and sets the buttons last, when the record's state is known.
 */
#include "Tavo/fleet/equipment/EquipmentDlg.h"
#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

CEquipmentDlg::CEquipmentDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpFleetRecordEditor(*this, "设备信息", kTable, "/api/queryEquipment", "/api/insertEquipment",
                           "/api/updateEquipment");
}

BOOL CEquipmentDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    UpdateButtons();
    return TRUE;
}

void CEquipmentDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // At the fallback width of 400 a field starts at 20 with a 70 px caption and a 260 px value,
    // which leaves 50 px free at the right.
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 400;
    auto* form = NewFormItem(m_tableName, "container");
    UseFleetFormFaces(*form);
    (void)AddHiddenField(*form, "id", CString(), HiddenOnReset::Cleared);
    // A new piece belongs to the department the user works in.
    (void)AddHiddenField(*form, "department_id", DialogEnvironment().GetCurrentDepartmentId(),
                         HiddenOnReset::KeepsValue);
    const UITableDef* table = theTableContainer.FindUITable("ui_equipment");
    int y = 10;
    for (const char* name : {"eq_name", "eq_type", "eq_model"}) {
        auto* field = new CControlItem;
        field->name = name;
        (void)ApplyColumnDef(field, table, "edit", 20, y, 70, width - 140, 36, true);
        // Ownership passes to the form only if it accepts the field.
        if (!form->AddChild(field))
            delete field;
        y += 36;
    }
    AddItem(form);
    AddEditExitButtons(true, false);
}
