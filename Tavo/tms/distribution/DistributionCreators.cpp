#include "Tavo/tms/distribution/DistributionCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/distribution/RZTMSDistributionCenterPage.h"
#include "Tavo/tms/distribution/RZTMSDistributionFeeMgSubDlg.h"
#include "Tavo/tms/distribution/RZTMSDistributionHistorySubDlg.h"
#include "Tavo/tms/distribution/RZTMSDistributionInfoDlg.h"
#include "Tavo/tms/distribution/RZTMSDistributionMgSubDlg.h"

void RegisterDistributionCreators()
{
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionFeeMgSubDlg>("CRZTMSDistributionFeeMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionMgSubDlg>("CRZTMSDistributionMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionInfoDlg>("CRZTMSDistributionInfoDlg");
    RegisterDialogClass<CRZTMSDistributionCenterPage>("CRZTMSDistributionCenterPage");
    // The stock pages run in the distribution centre's form whatever the opener says.
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionHistorySubDlg>("CRZTMSDistributionHistorySubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionDeliverySubDlg>("CRZTMSDistributionDeliverySubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionSelfPickSubDlg>("CRZTMSDistributionSelfPickSubDlg");
}
