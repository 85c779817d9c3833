#include "Tavo/dormant/DormantCreators.h"

#include "Tavo/dormant/allocation/RZWMSAllocationDlg.h"
#include "Tavo/dormant/settings/RZWMSParamsSettingLocationPage.h"
#include "Tavo/dormant/settings/RZWMSParamsSettingWarehousePage.h"
#include "Tavo/dormant/shells/RZToolSubDlg.h"
#include "Tavo/dormant/shells/RZWMSTransferOrderDlg.h"
#include "Tavo/dormant/shells/RZWorkSubDlg.h"
#include "Tavo/dormant/tasks/RZWMSAssignTaskDlg.h"
#include "Tavo/dormant/tasks/RZWMSTaskDlg.h"
#include "Tavo/dormant/tasks/RZWMSTaskMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

// Defined beside their page classes, which have no headers.
void RegisterWmsFeeShellPage();
void RegisterWmsTransferOrderShellPage();

void RegisterDormantCreators()
{
    RegisterDialogClass<CRZWMSParamsSettingWarehousePage>("CRZWMSParamsSettingWarehousePage");
    RegisterDialogClass<CRZWMSParamsSettingLocationPage>("CRZWMSParamsSettingLocationPage");
    RegisterWmsFeeShellPage();
    RegisterDialogClass<CRZWMSTransferOrderDlg>("CRZWMSTransferOrderDlg");
    RegisterWmsTransferOrderShellPage();
    // The caller names the template through the mode; 130, the child page, without one.
    RegisterDialogCreator("CRZWorkSubDlg", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(
            new CRZWorkSubDlg(args.mode > 0 ? static_cast<UINT>(args.mode) : 130U, args.owner));
    });
    // The task dialogs take the order and the task type from the opener's fields.
    RegisterDialogCreator("CRZWMSAssignTaskDlg", [](const DialogOpenArgs& args) {
        auto dialog = std::make_unique<CRZWMSAssignTaskDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        dialog->orderId = args.GetField("order_id");
        dialog->taskType = args.GetField("wms_task_type");
        return std::unique_ptr<CMyDialog>(std::move(dialog));
    });
    RegisterDialogCreator("CRZWMSTaskMgDlg", [](const DialogOpenArgs& args) {
        auto dialog = std::make_unique<CRZWMSTaskMgDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        dialog->orderId = args.GetField("order_id");
        dialog->taskType = args.GetField("wms_task_type");
        return std::unique_ptr<CMyDialog>(std::move(dialog));
    });
    RegisterDialogClassWithOpenArgs<CRZWMSTaskDlg>("CRZWMSTaskDlg");
    RegisterDialogClassWithOpenArgs<CRZWMSAllocationDlg>("CRZWMSAllocationDlg");
    RegisterDialogClass<CRZToolSubDlg>("CRZToolSubDlg");
}
