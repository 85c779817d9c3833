#include "Tavo/tms/services/FleetDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"

CFleetDlg::CFleetDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "车队信息";
    m_tableName = "FLEET";
    TakeRecordPaths(*this,
                    {.query = "/api/queryFleet", .insert = "/api/insertFleet", .update = "/api/updateFleet"});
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
    const int width = RequestedWidthOr(*this, 400);
    CControlItem* form = NewFormItem(m_tableName, "container");
    form->name_font_name = "微软雅黑";
    form->name_font_size = 10;
    form->name_font_weight = 400;
    form->value_font_name = "微软雅黑";
    form->value_font_size = 11;
    form->value_font_weight = 800;
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    (void)AddHiddenField(*form, "id", CString(), HiddenOnReset::Cleared);
    (void)AddHiddenField(*form, "department_id", department, HiddenOnReset::KeepsValue);
    auto* name = new CControlItem;
    name->name = "fleet_name";
    (void)ApplyColumnDef(name, theTableContainer.FindUITable("ui_fleet"), "edit", 20, 10, 70, width - 140, 36,
                         true);
    if (!form->AddChild(name))
        delete name;
    AddItem(form);
    AddEditExitButtons(true, false);
}
