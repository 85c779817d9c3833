#include "Tavo/admin/AdminSettingsCreators.h"

#include "Tavo/admin/access/RZOpLogSubDlg.h"
#include "Tavo/admin/accounts/RZUserAccountSetMgDlg.h"
#include "Tavo/admin/approvals/RZSetApproveAuthDlg.h"
#include "Tavo/admin/employees/RZLeaveMgSubDlg.h"
#include "Tavo/admin/master/cities/RZCityMgSubDlg.h"
#include "Tavo/admin/master/routes/LineInfoDlg.h"
#include "Tavo/admin/partners/RZGroupMgSubDlg.h"
#include "Tavo/admin/settings/RZMemoryMgDlg.h"
#include "Tavo/admin/settings/RZMemoryMgSubDlg.h"
#include "Tavo/admin/settings/RZTransferDataDlg.h"
#include "Tavo/admin/settings/RZWMSParamsSettingPersonalPage.h"
#include "Tavo/admin/settings/RZWMSParamsSettingUITablePage.h"
#include "Tavo/admin/settings/SetOptionsDlg.h"
#include "Tavo/admin/sms/RZSMSMgSubDlg.h"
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
    // 操作日志.
    RegisterDialogClass<CRZOpLogSubDlg>("CRZOpLogSubDlg");
    // 个人信息: the user's own record and font size.
    RegisterDialogClass<CRZWMSParamsSettingPersonalPage>("CRZWMSParamsSettingPersonalPage");
    // 界面设置: the column names of the adjustable lists.
    RegisterDialogClass<CRZWMSParamsSettingUITablePage>("CRZWMSParamsSettingUITablePage");
    // 记忆维护 of the waybill, T-order and transport-order forms.
    RegisterDialogCreator("CRZMemoryMgDlg", &CRZMemoryMgDlg::MakeForOpener);
    // The same maintenance as a tab of the menu's 记忆维护.
    RegisterDialogClass<CRZMemoryMgSubDlg>("CRZMemoryMgSubDlg");
    // 选项设置 of the entry forms.
    RegisterDialogCreator("CSetOptionsDlg", &CSetOptionsDlg::MakeForOpener);
    // 到站维护, the arrival cities.
    CRZCityMgSubDlg::Register();
    // 请假管理 and 联盟管理.
    CRZLeaveMgSubDlg::Register();
    RegisterDialogClass<CRZGroupMgSubDlg>("CRZGroupMgSubDlg");
    // 短信记录 with the SMS templates.
    RegisterDialogClass<CRZSMSMgSubDlg>("CRZSMSMgSubDlg");
}
