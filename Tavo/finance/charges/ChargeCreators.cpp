/*
 * Registers two dialog classes by name string; CRZChargeDlg goes in as a record editor with
 * new-record ids ignored.
 */
#include "Tavo/finance/charges/ChargeCreators.h"

#include "Tavo/finance/charges/RZChargeAdjustDlg.h"
#include "Tavo/finance/charges/RZChargeDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterChargeCreators()
{
    RegisterRecordEditorClass<CRZChargeDlg>("CRZChargeDlg", IdOfNewRecord::Ignored);
    RegisterDialogClassWithOpenArgs<CRZChargeAdjustDlg>("CRZChargeAdjustDlg");
}
