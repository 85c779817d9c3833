#include "Tavo/tms/TmsCreators.h"

#include "Tavo/framework/DialogFactory.h"
#include "Tavo/tms/FleetMgSubDlg.h"
#include "Tavo/tms/FleetSelectDlg.h"
#include "Tavo/tms/RZTMSShippingOrderMgSubDlg.h"
#include "Tavo/tms/RZTMSSplitShippingOrderDlg.h"

void RegisterTmsCreators()
{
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
}
