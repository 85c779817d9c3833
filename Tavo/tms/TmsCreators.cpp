#include "Tavo/tms/TmsCreators.h"

#include "Tavo/framework/DialogFactory.h"
#include "Tavo/tms/FleetMgSubDlg.h"
#include "Tavo/tms/FleetSelectDlg.h"
#include "Tavo/tms/RZTMSOfflineShippingOrderMgPage.h"
#include "Tavo/tms/RZTMSShippingOrderDlg.h"
#include "Tavo/tms/RZTMSShippingOrderMgSubDlg.h"
#include "Tavo/tms/RZTMSShippingOrderReceiptMgSubDlg.h"
#include "Tavo/tms/RZTMSShippingOrderSyncDlg.h"
#include "Tavo/tms/RZTMSSplitShippingOrderDlg.h"
#include "Tavo/tms/SelectConstantDlg.h"

void RegisterTmsCreators()
{
    // The waybill editor: the opener's fields, sizes, new mode and distribution-centre flag
    // (mode 20: a supplementary waybill).
    RegisterDialogCreator("CRZTMSShippingOrderDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto editor = std::make_unique<CRZTMSShippingOrderDlg>(args.owner);
        ApplyDialogOpenArgs(*editor, args);
        if (args.mode == 20)
            editor->m_apiPaths[2] = "/api/supplementRZSOrder";
        return editor;
    });
    RegisterDialogCreator("CSelectConstantDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto picker = std::make_unique<CSelectConstantDlg>(args.owner);
        ApplyDialogOpenArgs(*picker, args);
        picker->label = args.GetField("label");
        return picker;
    });
    RegisterDialogCreator("CRZTMSShippingOrderMgSubDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto page = std::make_unique<CRZTMSShippingOrderMgSubDlg>(args.owner);
                              if (args.dcMode)
                                  page->m_dcMode = args.dcMode;
                              return page;
                          });
    RegisterDialogCreator("CRZTMSSplitShippingOrderDlg",
                          [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              auto dialog = std::make_unique<CRZTMSSplitShippingOrderDlg>(args.owner);
                              ApplyDialogOpenArgs(*dialog, args);
                              return dialog;
                          });
    RegisterDialogCreator("CFleetMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<CFleetMgSubDlg>(args.owner);
    });
    RegisterDialogCreator("CFleetSelectDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto picker = std::make_unique<CFleetSelectDlg>(args.owner);
        ApplyDialogOpenArgs(*picker, args);
        return picker;
    });
    RegisterDialogCreator("CRZTMSShippingOrderSyncDlg", &CRZTMSShippingOrderSyncDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSOfflineShippingOrderMgPage", &CRZTMSOfflineShippingOrderMgPage::MakeForOpener);
    RegisterDialogCreator("CRZTMSShippingOrderReceiptMgSubDlg", &CRZTMSShippingOrderReceiptMgSubDlg::MakeForOpener);
}
