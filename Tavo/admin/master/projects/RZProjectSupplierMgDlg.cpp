#include "Tavo/admin/master/projects/RZProjectSupplierMgDlg.h"

#include "Tavo/admin/master/pickers/RZSelectSupplierDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr ProjectRelationShape kSupplierRelation{.dialogCaption = "服务商管理",
                                                 .listName = CRZProjectSupplierMgDlg::kList,
                                                 .table = "RZ_PROJECT_RELATE_SUPPLIER",
                                                 .uiTable = "ui_table_project_relate_supplier",
                                                 .caption = "项目服务商信息表:",
                                                 .addRight = "project_supplier_add",
                                                 .deleteRight = "project_supplier_delete",
                                                 .queryPath = "/api/queryProjectSupplier",
                                                 .addPath = "/api/addProjectSupplier",
                                                 .deletePath = "/api/deleteProjectSupplier",
                                                 .nameField = "supplier_name",
                                                 .dataEvent = "rz_project_relate_supplier"};

} // namespace

CRZProjectSupplierMgDlg::CRZProjectSupplierMgDlg(CWnd* pParentWnd)
    : CProjectRelationDlg(pParentWnd, kSupplierRelation)
{
}

void CRZProjectSupplierMgDlg::PickRelations(CAPPParamItem& request)
{
    CRZSelectSupplierDlg picker(this);
    const CSize size = FitSizeToScreen(800, 600);
    picker.SetDialogSize(size.cx, size.cy);
    picker.m_serviceProvider = 1;
    picker.m_excluded = FindTableContainer(kList);
    picker.SetFieldValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    if (picker.DoModal() == IDOK)
        AddPickedRelations(request, picker.m_chosenRecords);
    if (picker.GetSafeHwnd())
        picker.DestroyWindow();
}

void CRZProjectSupplierMgDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CProjectRelationDlg::OnSaveFinished(code, tag, api);
    // No event reaches this dialog for its own additions: the list is asked again.
    if (code == 0 && api != nullptr && std::string(api) == kSupplierRelation.addPath)
        QueryRelations();
}
