#include "Tavo/finance/charges/ChargeCreators.h"

#include "Tavo/finance/charges/RZChargeAdjustDlg.h"
#include "Tavo/finance/charges/RZChargeDlg.h"
#include "Tavo/finance/charges/RZChargeMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterChargeCreators()
{
    CRZChargeMgSubDlg::Register();
    RegisterRecordEditorClass<CRZChargeDlg>("CRZChargeDlg", IdOfNewRecord::Ignored);
    RegisterDialogClassWithOpenArgs<CRZChargeAdjustDlg>("CRZChargeAdjustDlg");
}
