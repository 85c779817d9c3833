#include "Tavo/admin/master/projects/RZProjectSupplierMgDlg.h"

#include "Tavo/admin/master/pickers/RZSelectSupplierDlg.h"
#include "Tavo/admin/master/projects/ProjectRelationForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr ProjectRelationShape kSupplierRelation{CRZProjectSupplierMgDlg::kList, "RZ_PROJECT_RELATE_SUPPLIER",
                                                 "ui_table_project_relate_supplier", "项目服务商信息表:",
                                                 "project_supplier_add", "project_supplier_delete"};
constexpr const char* kAddSupplierPath = "/api/addProjectSupplier";

} // namespace

CRZProjectSupplierMgDlg::CRZProjectSupplierMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "服务商管理";
    m_tableName = "RZ_PROJECT_RELATE_SUPPLIER";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryProjectSupplier";
    m_apiPaths[kPathDelete] = "/api/deleteProjectSupplier";
    m_deleteInvalidOnly = false;
    m_buttonMargin[3] = 50;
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
    if (result == IDOK) {
        CAPPParamItem* items = request.AddChild("items", "");
        const std::string project = m_record.GetValue("project_id").str();
        for (const CRZTable* chosen : picker.m_chosenRecords.Records()) {
            if (chosen == nullptr)
                continue;
            CAPPParamItem* item = items->AddChild("item", "");
            item->AddChild("supplier_name", chosen->GetValue("supplier_name").str());
            item->AddChild("project_id", project);
        }
    }
    if (picker.GetSafeHwnd())
        picker.DestroyWindow();
    PostProjectRelations(*this, kAddSupplierPath, kList, request);
}

void CRZProjectSupplierMgDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // No event reaches this dialog for its own additions: the list is asked again.
    if (code == 0 && api != nullptr && std::string(api) == kAddSupplierPath)
        QueryProjectRelations(*this, kList);
}
