#include "Tavo/tms/transports/TransportCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/transports/RZTMSTransportExpenseInputDlg.h"
#include "Tavo/tms/transports/RZTMSTransportExpenseMgSubDlg.h"
#include "Tavo/tms/transports/RZTMSTransportListMgSubDlg.h"
#include "Tavo/tms/transports/RZTMSTransportMgSubDlg.h"

void RegisterTransportCreators()
{
    // 运输管理 of the tab area.
    CRZTMSTransportMgSubDlg::Register();
    // The expense claims of a transport, from 运输管理's row menu.
    RegisterRecordEditorClass<CRZTMSTransportExpenseInputDlg>("CRZTMSTransportExpenseInputDlg");
    // 运输明细 and 费用报销 of the tab area; 费用报销 also lists one transport's claims from
    // 运输管理's row menu.
    CRZTMSTransportListMgSubDlg::Register();
    CRZTMSTransportExpenseMgSubDlg::Register();
}
