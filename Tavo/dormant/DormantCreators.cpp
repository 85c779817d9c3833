#include "Tavo/dormant/DormantCreators.h"

#include "Tavo/dormant/settings/RZWMSParamsSettingWarehousePage.h"
#include "Tavo/dormant/shells/RZToolSubDlg.h"
#include "Tavo/dormant/shells/RZWMSFeeMgSubDlg.h"
#include "Tavo/dormant/shells/RZWMSTransferOrderDlg.h"
#include "Tavo/dormant/shells/RZWMSTransferOrderMgSubDlg.h"
#include "Tavo/dormant/shells/RZWorkSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterDormantCreators()
{
    RegisterDialogCreator("CRZWMSParamsSettingWarehousePage", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRZWMSParamsSettingWarehousePage(args.owner));
    });
    RegisterDialogCreator("CRZWMSFeeMgSubDlg", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRZWMSFeeMgSubDlg(args.owner));
    });
    RegisterDialogCreator("CRZWMSTransferOrderDlg", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRZWMSTransferOrderDlg(args.owner));
    });
    RegisterDialogCreator("CRZWMSTransferOrderMgSubDlg", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRZWMSTransferOrderMgSubDlg(args.owner));
    });
    // The caller names the template through the mode; 130, the child page, without one.
    RegisterDialogCreator("CRZWorkSubDlg", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(
            new CRZWorkSubDlg(args.mode > 0 ? static_cast<UINT>(args.mode) : 130U, args.owner));
    });
    RegisterDialogCreator("CRZToolSubDlg", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRZToolSubDlg(args.owner));
    });
}
