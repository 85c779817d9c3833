#include "Tavo/tms/distribution/DistributionCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/distribution/RZTMSDistributionHistorySubDlg.h"
#include "Tavo/tms/distribution/RZTMSDistributionInfoDlg.h"

void RegisterDistributionCreators()
{
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionInfoDlg>("CRZTMSDistributionInfoDlg");
    // The stock pages run in the distribution centre's form whatever the opener says.
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionHistorySubDlg>("CRZTMSDistributionHistorySubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionDeliverySubDlg>("CRZTMSDistributionDeliverySubDlg");
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionSelfPickSubDlg>("CRZTMSDistributionSelfPickSubDlg");
}
