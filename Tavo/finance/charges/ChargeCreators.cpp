#include "Tavo/finance/charges/ChargeCreators.h"

#include "Tavo/finance/charges/RZChargeAdjustDlg.h"
#include "Tavo/finance/charges/RZChargeDlg.h"
#include "Tavo/finance/charges/RZChargeMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PlainDialogCreator.h"

void RegisterChargeCreators()
{
    RegisterDialogCreator("CRZChargeMgSubDlg", CRZChargeMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZChargeDlg", CRZChargeDlg::MakeForOpener);
    RegisterDialogCreator("CRZChargeAdjustDlg", MakeDialogWithOpenArgs<CRZChargeAdjustDlg>);
}
