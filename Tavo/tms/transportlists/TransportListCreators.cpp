#include "Tavo/tms/transportlists/TransportListCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/transportlists/RZTMSTransportOrderGoodsMgSubDlg.h"
#include "Tavo/tms/transportlists/RZTMSTransportOrderMgSubDlg.h"

void RegisterTransportListCreators()
{
    // 派车记录 (page 206).
    RegisterDialogClassWithOpenArgs<CRZTMSTransportOrderMgSubDlg>("CRZTMSTransportOrderMgSubDlg");
    // 运输明细 (page 361).
    CRZTMSTransportOrderGoodsMgSubDlg::Register();
}
