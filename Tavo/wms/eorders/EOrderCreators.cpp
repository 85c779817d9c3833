/*
 * Registers CRZWMSEOrderDlg::MakeForOpener as the dialog creator for the name "CRZWMSEOrderDlg".
 */
#include "Tavo/wms/eorders/EOrderCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/eorders/RZWMSEOrderDlg.h"

void RegisterEOrderCreators()
{
    RegisterDialogCreator("CRZWMSEOrderDlg", &CRZWMSEOrderDlg::MakeForOpener);
}
