#include "Tavo/finance/logistics/LogisticsStatementCreators.h"

#include "Tavo/finance/logistics/RZFinanceWMSTransportFeeStatementDlg.h"
#include "Tavo/finance/logistics/RZFinanceWMSTransportFeeStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterLogisticsStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceWMSTransportFeeStatementDlg>("CRZFinanceWMSTransportFeeStatementDlg");
    RegisterDialogCreator("CRZFinanceWMSTransportFeeStatementMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<CRZFinanceWMSTransportFeeStatementMgSubDlg>(args.owner);
    });
}
