#include "Tavo/admin/master/projects/RZProjectSupplierMgDlg.h"

#include "Tavo/admin/master/pickers/RZSelectSupplierDlg.h"
#include "Tavo/admin/master/projects/ProjectRelationForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"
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
                                                 .nameField = "supplier_name"};

} // namespace

CRZProjectSupplierMgDlg::CRZProjectSupplierMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpProjectRelationDialog(*this, kSupplierRelation);
}

BOOL CRZProjectSupplierMgDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // The event bus does not carry this name; the dialog's own queries keep the list.
    (void)DialogEnvironment().SubscribeDataEvent("rz_project_relate_supplier", GetDialogId());
    QueryProjectRelations(*this, kList);
    return TRUE;
}

void CRZProjectSupplierMgDlg::BuildForm()
{
    BuildProjectRelationForm(*this, kSupplierRelation);
}

int CRZProjectSupplierMgDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdd) {
        AddSuppliers();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZProjectSupplierMgDlg::AddSuppliers()
{
    CRZSelectSupplierDlg picker(this);
    const CSize size = FitSizeToScreen(800, 600);
    picker.SetDialogSize(size.cx, size.cy);
    picker.m_serviceProvider = 1;
    picker.m_excluded = FindTableContainer(kList);
    picker.SetFieldValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    const INT_PTR result = picker.DoModal();
    CAPPParamItem request;
    if (result == IDOK)
        AddPickedRelations(request, *this, kSupplierRelation, picker.m_chosenRecords);
    if (picker.GetSafeHwnd())
        picker.DestroyWindow();
    PostProjectRelations(*this, kSupplierRelation, request);
}

void CRZProjectSupplierMgDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // No event reaches this dialog for its own additions: the list is asked again.
    if (code == 0 && api != nullptr && std::string(api) == kSupplierRelation.addPath)
        QueryProjectRelations(*this, kList);
}
