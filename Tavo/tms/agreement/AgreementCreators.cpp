#include "Tavo/tms/agreement/AgreementCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/agreement/RZTMSTransportOrderProtocolSubDlg.h"

namespace
{

// The designer's 使用默认: the built-in page taken out of an agreement that never gets a window.
CControlItem* BuildAgreementDesignForm()
{
    CRZTMSTransportOrderProtocolSubDlg agreement(nullptr);
    agreement.BuildDefaultLayout();
    CControlItem* root = agreement.FindItem(CRZTMSTransportOrderProtocolSubDlg::kTable);
    if (root == nullptr)
        return nullptr;
    agreement.RemoveItem(root);
    // The designer owns the tree; nothing in it may point back at this passing dialog.
    root->SetOwner(nullptr);
    return root;
}

} // namespace

void RegisterAgreementCreators()
{
    RegisterDesignFormBuilder(CRZTMSTransportOrderProtocolSubDlg::kPrintType, &BuildAgreementDesignForm);
}
