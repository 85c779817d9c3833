#include "Tavo/admin/AdminCreators.h"

#include "Tavo/admin/AdminSettingsCreators.h"
#include "Tavo/admin/access/RZCleanupMgDlg.h"
#include "Tavo/admin/accounts/AdminAccountRelateDepartmentDlg.h"
#include "Tavo/admin/accounts/ChangePasswordDlg.h"
#include "Tavo/admin/accounts/ChangeRoleDlg.h"
#include "Tavo/admin/accounts/ChangeUserType.h"
#include "Tavo/admin/approvals/RZApprovalInfoDlg.h"
#include "Tavo/admin/approvals/RZApproveListDlg.h"
#include "Tavo/admin/departments/AddSiteDlg.h"
#include "Tavo/admin/departments/DepartmentInfoDlg.h"
#include "Tavo/admin/employees/EmployeeInfoDlg.h"
#include "Tavo/admin/layout/AdjustUIDlg.h"
#include "Tavo/admin/master/carriers/RZCarrierBindCompanyDlg.h"
#include "Tavo/admin/master/carriers/RZCarrierInfoDlg.h"
#include "Tavo/admin/master/customers/RZCustomerIFDlg.h"
#include "Tavo/admin/master/customers/RZCustomerIFMgDlg.h"
#include "Tavo/admin/master/customers/RZCustomerInfoDlg.h"
#include "Tavo/admin/master/pickers/RZSelectCarrierDlg.h"
#include "Tavo/admin/master/pickers/RZSelectCashDlg.h"
#include "Tavo/admin/master/pickers/RZSelectInvoiceDlg.h"
#include "Tavo/admin/master/pickers/RZSelectScannerDlg.h"
#include "Tavo/admin/master/pickers/RZSelectSupplierDlg.h"
#include "Tavo/admin/master/projects/RZProjectDlg.h"
#include "Tavo/admin/master/quotations/RZRateMgSubDlg.h"
#include "Tavo/admin/master/rentals/RZRentRenewDlg.h"
#include "Tavo/admin/master/rentals/RZRentWarehouseDlg.h"
#include "Tavo/admin/master/routes/RZLineDlg.h"
#include "Tavo/admin/master/suppliers/RZSupplierInfoDlg.h"
#include "Tavo/admin/partners/RZSetUserCustomerPrivilegeDlg.h"
#include "Tavo/admin/privileges/RZSetDepartmentPrivilegeDlg.h"
#include "Tavo/admin/privileges/RZSetUserPrivilegeDlg.h"
#include "Tavo/admin/roles/RZUserRoleMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterAdminCreators()
{
    // 客户管理, its editor, the interface settings and the clean-up records it opens.
    RegisterDialogCreator("CRZCustomerInfoDlg", &CRZCustomerInfoDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZCustomerIFMgDlg>("CRZCustomerIFMgDlg");
    RegisterDialogCreator("CRZCustomerIFDlg", &CRZCustomerIFDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZCleanupMgDlg>("CRZCleanupMgDlg");
    // 承运商管理, its editor and the company binding.
    RegisterDialogClassWithOpenArgs<CRZCarrierInfoDlg>("CRZCarrierInfoDlg");
    RegisterDialogClassWithOpenArgs<CRZCarrierBindCompanyDlg>("CRZCarrierBindCompanyDlg");
    // 供应商管理's editor.
    RegisterDialogClassWithOpenArgs<CRZSupplierInfoDlg>("CRZSupplierInfoDlg");
    // The carrier and supplier pickers.
    RegisterDialogCreator("CRZSelectCarrierDlg", &CRZSelectCarrierDlg::MakeForOpener);
    RegisterDialogCreator("CRZSelectSupplierDlg", &CRZSelectSupplierDlg::MakeForOpener);
    // 账号管理 and the account dialogs it opens (the password dialog also from 我的信息).
    RegisterDialogCreator("CChangePasswordDlg", &CChangePasswordDlg::MakeForOpener);
    RegisterDialogCreator("CChangeRoleDlg", &CChangeRoleDlg::MakeForOpener);
    RegisterDialogCreator("CChangeUserType", &CChangeUserType::MakeForOpener);
    RegisterDialogCreator("CAdminAccountRelateDepartmentDlg",
                          &CAdminAccountRelateDepartmentDlg::MakeForOpener);
    // 部门管理, the department editor and the unloading sites the pickers add.
    RegisterDialogClassWithOpenArgs<CDepartmentInfoDlg>("CDepartmentInfoDlg");
    RegisterDialogCreator("CAddSiteDlg", &CAddSiteDlg::MakeForOpener);
    // 员工管理's employee editor.
    RegisterDialogClassWithOpenArgs<CEmployeeInfoDlg>("CEmployeeInfoDlg");
    // What a branch grants another, opened from 部门管理.
    RegisterDialogClassWithOpenArgs<CRZSetDepartmentPrivilegeDlg>("CRZSetDepartmentPrivilegeDlg");
    // An account's data privileges, opened from 账号管理.
    RegisterDialogClassWithOpenArgs<CRZSetUserPrivilegeDlg>("CRZSetUserPrivilegeDlg");
    // The customers, suppliers or carriers an account manages.
    RegisterDialogClassWithOpenArgs<CRZSetUserCustomerPrivilegeDlg>("CRZSetUserCustomerPrivilegeDlg");
    // The column chooser every grid's 调整界面 opens.
    RegisterDialogCreator("CAdjustUIDlg", &CAdjustUIDlg::MakeForOpener);
    // 审批管理.
    RegisterDialogClassWithOpenArgs<CRZApprovalInfoDlg>("CRZApprovalInfoDlg");
    RegisterDialogClassWithOpenArgs<CRZApproveListDlg>("CRZApproveListDlg");
    // 项目管理's project editor.
    RegisterDialogClassWithOpenArgs<CRZProjectDlg>("CRZProjectDlg");
    // 线路管理's route editor.
    RegisterDialogClassWithOpenArgs<CRZLineDlg>("CRZLineDlg");
    // The scanner-gun picker of 绑定扫码枪.
    RegisterDialogClassWithOpenArgs<CRZSelectScannerDlg>("CRZSelectScannerDlg");
    // The invoice picker of a statement's 开票.
    RegisterDialogClassWithOpenArgs<CRZSelectInvoiceDlg>("CRZSelectInvoiceDlg");
    // 仓库管理 of the rented warehouses, and the editors of it and of 续费管理.
    RegisterDialogCreator("CRZRentWarehouseDlg", &CRZRentWarehouseDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZRentRenewDlg>("CRZRentRenewDlg");
    // The cash-receipt picker.
    RegisterDialogClassWithOpenArgs<CRZSelectCashDlg>("CRZSelectCashDlg");
    // The warehouse rate list of the master data.
    RegisterDialogClass<CRZRateMgSubDlg>("CRZRateMgSubDlg");
    // The approvers, remembered inputs, operation log and the other small administration pages.
    RegisterAdminSettingsCreators();
}
