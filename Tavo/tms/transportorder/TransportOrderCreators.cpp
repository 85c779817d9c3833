/*
 * Makes two dialog classes creatable by their class-name strings; the sub-page has its own lambda,
 * which passes the constructor just the owner out of the open arguments.
 */
#include "Tavo/tms/transportorder/TransportOrderCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderStubSubPage.h"

void RegisterTransportOrderCreators()
{
    RegisterDialogClassWithOpenArgs<CRZTMSTransportOrderDlg>("CRZTMSTransportOrderDlg");
    RegisterDialogCreator("CRZTMSTransportOrderStubSubPage", [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRZTMSTransportOrderStubSubPage(args.owner));
    });
}
