#include "Tavo/fleet/equipment/EquipmentDlg.h"
#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string>

CEquipmentDlg::CEquipmentDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpRecordEditor(*this, "设备信息", kTable, "/api/queryEquipment", "/api/insertEquipment",
                      "/api/updateEquipment");
    m_buttonMargin[3] = 50;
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
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 400;
    auto* form = NewFormItem(m_tableName, "container");
    UseFleetFormFaces(*form);
    // A new piece belongs to the department the user works in.
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    for (const char* name : {"id", "department_id"}) {
        auto* hidden = new CControlItem;
        hidden->name = name;
        hidden->type = "id";
        hidden->db_type = "id";
        if (std::string(name) == "department_id") {
            hidden->default_value = department;
            hidden->value = department;
        }
        if (!form->AddChild(hidden))
            delete hidden;
    }
    const UITableDef* table = theTableContainer.FindUITable("ui_equipment");
    int y = 10;
    for (const char* name : {"eq_name", "eq_type", "eq_model"}) {
        auto* field = new CControlItem;
        field->name = name;
        (void)ApplyColumnDef(field, table, "edit", 20, y, 70, width - 140, 36, true);
        if (!form->AddChild(field))
            delete field;
        y += 36;
    }
    AddItem(form);
    AddEditExitButtons(true, false);
}
