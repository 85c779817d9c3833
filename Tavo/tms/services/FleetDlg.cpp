#include "Tavo/tms/services/FleetDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

CFleetDlg::CFleetDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "车队信息";
    m_tableName = "FLEET";
    m_apiPaths[kPathMainQuery] = "/api/queryFleet";
    m_apiPaths[kPathInsert] = "/api/insertFleet";
    m_apiPaths[kPathUpdate] = "/api/updateFleet";
    m_buttonMargin[3] = 50;
}

BOOL CFleetDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    UpdateButtons();
    return TRUE;
}

void CFleetDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 400;
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "container";
    form->db_type = "table";
    form->name_font_name = "微软雅黑";
    form->name_font_size = 10;
    form->name_font_weight = 400;
    form->value_font_name = "微软雅黑";
    form->value_font_size = 11;
    form->value_font_weight = 800;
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
    auto* name = new CControlItem;
    name->name = "fleet_name";
    (void)ApplyColumnDef(name, theTableContainer.FindUITable("ui_fleet"), "edit", 20, 10, 70, width - 140, 36,
                         true);
    if (!form->AddChild(name))
        delete name;
    AddItem(form);
    AddEditExitButtons(true, false);
}
