#include "Tavo/tms/distribution/DistributionCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/distribution/RZTMSDistributionCenterPage.h"
#include "Tavo/tms/distribution/RZTMSDistributionFeeMgSubDlg.h"
#include "Tavo/tms/distribution/RZTMSDistributionHistorySubDlg.h"
#include "Tavo/tms/distribution/RZTMSDistributionInfoDlg.h"
#include "Tavo/tms/distribution/RZTMSDistributionMgSubDlg.h"

void RegisterDistributionCreators()
{
    RegisterDialogCreator("CRZTMSDistributionFeeMgSubDlg", &CRZTMSDistributionFeeMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSDistributionMgSubDlg", &CRZTMSDistributionMgSubDlg::MakeForOpener);
    RegisterDialogClassWithOpenArgs<CRZTMSDistributionInfoDlg>("CRZTMSDistributionInfoDlg");
    RegisterDialogClass<CRZTMSDistributionCenterPage>("CRZTMSDistributionCenterPage");
    RegisterDialogCreator("CRZTMSDistributionHistorySubDlg", &CRZTMSDistributionHistorySubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSDistributionDeliverySubDlg", &CRZTMSDistributionDeliverySubDlg::MakeForOpener);
    RegisterDialogCreator("CRZTMSDistributionSelfPickSubDlg", &CRZTMSDistributionSelfPickSubDlg::MakeForOpener);
}
