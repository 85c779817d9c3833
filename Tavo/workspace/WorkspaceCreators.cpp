#include "Tavo/workspace/WorkspaceCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/workspace/RZMainTabSubDlg.h"
#include "Tavo/workspace/RZWMSMenuPage.h"

void RegisterWorkspaceCreators()
{
    RegisterDialogCreator("CRZMainTabSubDlg", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZMainTabSubDlg);
    });
    RegisterDialogCreator("CRZWMSMenuPage", [](const DialogOpenArgs& /*args*/) {
        return std::unique_ptr<CMyDialog>(new CRZWMSMenuPage);
    });
}
