/*
 * Registers the two carrier contract dialogs under their class names, the strings by which a
 * caller opens them with its open args.
 */
#include "Tavo/tms/fees/CarrierContractCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/fees/RZCarrierContractDlg.h"
#include "Tavo/tms/fees/RZCarrierContractItemDlg.h"

void RegisterCarrierContractCreators()
{
    RegisterDialogClassWithOpenArgs<CRZCarrierContractDlg>("CRZCarrierContractDlg");
    // The contract comes as the record field "contract_id".
    RegisterDialogClassWithOpenArgs<CRZCarrierContractItemDlg>("CRZCarrierContractItemDlg");
}
