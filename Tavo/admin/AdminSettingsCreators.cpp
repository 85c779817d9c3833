#include "Tavo/admin/AdminSettingsCreators.h"

#include "Tavo/admin/accounts/RZUserAccountSetMgDlg.h"
#include "Tavo/admin/approvals/RZSetApproveAuthDlg.h"
#include "Tavo/admin/master/routes/LineInfoDlg.h"
#include "Tavo/admin/settings/RZMemoryMgDlg.h"
#include "Tavo/admin/settings/RZTransferDataDlg.h"
#include "Tavo/admin/settings/SetOptionsDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterAdminSettingsCreators()
{
    // 审批设置 of the statement, expense and warehouse-bill lists.
    RegisterDialogClassWithOpenArgs<CRZSetApproveAuthDlg>("CRZSetApproveAuthDlg");
    // 账套权限 of the account-set list.
    RegisterDialogClassWithOpenArgs<CRZUserAccountSetMgDlg>("CRZUserAccountSetMgDlg");
    // 数据迁移 of the waybill and customer lists.
    RegisterDialogCreator("CRZTransferDataDlg", &CRZTransferDataDlg::MakeForOpener);
    // 专线信息 of the line list.
    RegisterRecordEditorClass<CLineInfoDlg>("CLineInfoDlg");
    // 记忆维护 of the waybill, T-order and transport-order forms.
    RegisterDialogCreator("CRZMemoryMgDlg", &CRZMemoryMgDlg::MakeForOpener);
    // 选项设置 of the entry forms.
    RegisterDialogCreator("CSetOptionsDlg", &CSetOptionsDlg::MakeForOpener);
}
