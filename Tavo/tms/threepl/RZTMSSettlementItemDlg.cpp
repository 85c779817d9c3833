#include "Tavo/tms/threepl/RZTMSSettlementItemDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"

CRZTMSSettlementItemDlg::CRZTMSSettlementItemDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd) {}

std::unique_ptr<CMyDialog> CRZTMSSettlementItemDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZTMSSettlementItemDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    return dialog;
}
