#include "Tavo/tms/transfer/TransferCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/transfer/RZTMSTransferOrderDlg.h"

namespace
{

// The designer's 使用默认: the built-in form at the size the editor is designed at.
CControlItem* BuildTransferDesignForm()
{
    CRZTMSTransferOrderDlg editor(nullptr);
    editor.SetDialogSize(1000, 720);
    CControlItem* root = editor.BuildLayout(FALSE, FALSE);
    // The designer owns the tree; nothing in it may point back at this passing editor.
    if (root != nullptr)
        root->SetOwner(nullptr);
    return root;
}

} // namespace

void RegisterTransferCreators()
{
    RegisterDialogClassWithOpenArgs<CRZTMSTransferOrderDlg>("CRZTMSTransferOrderDlg");
    RegisterDesignFormBuilder("transfer_order_ui", &BuildTransferDesignForm);
}
