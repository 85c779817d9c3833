#include "Tavo/tms/fees/CarrierContractCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/fees/RZCarrierContractDlg.h"
#include "Tavo/tms/fees/RZCarrierContractItemDlg.h"
#include "Tavo/tms/fees/RZCarrierContractItemMgSubDlg.h"
#include "Tavo/tms/fees/RZCarrierContractMgSubDlg.h"

void RegisterCarrierContractCreators()
{
    RegisterDialogClass<CRZCarrierContractMgSubDlg>("CRZCarrierContractMgSubDlg");
    RegisterDialogClass<CRZCarrierContractItemMgSubDlg>("CRZCarrierContractItemMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZCarrierContractDlg>("CRZCarrierContractDlg");
    // The contract comes as the record field "contract_id".
    RegisterDialogClassWithOpenArgs<CRZCarrierContractItemDlg>("CRZCarrierContractItemDlg");
}
