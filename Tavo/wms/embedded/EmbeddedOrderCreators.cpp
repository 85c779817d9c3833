#include "Tavo/wms/embedded/EmbeddedOrderCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/embedded/RZWMSOrderAllocMgSubDlg.h"
#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

void RegisterEmbeddedOrderCreators()
{
    // The page is a child of its host editor, which the opener names as the owner.
    RegisterDialogCreator("CRZWMSOrderSubDlg", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderSubDlg(args.owner));
    });
    RegisterDialogCreator("CRZWMSOrderAllocMgSubDlg", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRZWMSOrderAllocMgSubDlg(args.owner));
    });
    RegisterDialogCreator("CRZWMSAllocationMgSubDlg", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRZWMSAllocationMgSubDlg(args.owner));
    });
}
