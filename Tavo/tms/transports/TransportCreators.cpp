#include "Tavo/tms/transports/TransportCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/transports/RZTMSTransportExpenseInputDlg.h"
#include "Tavo/tms/transports/RZTMSTransportMgSubDlg.h"

void RegisterTransportCreators()
{
    // The expense claims of a transport, from 运输管理's row menu.
    RegisterRecordEditorClass<CRZTMSTransportExpenseInputDlg>("CRZTMSTransportExpenseInputDlg");
}
