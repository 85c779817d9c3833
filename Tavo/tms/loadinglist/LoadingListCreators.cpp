#include "Tavo/tms/loadinglist/LoadingListCreators.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/loadinglist/RZTMSTransportOrderLoadingListSubDlg.h"

namespace
{

// The designer's 使用默认: the built-in page taken out of a loading list that never gets a window.
CControlItem* BuildLoadingListDesignForm()
{
    CRZTMSTransportOrderLoadingListSubDlg loadingList(nullptr);
    loadingList.BuildDefaultLayout();
    CControlItem* root = loadingList.FindItem(CRZTMSTransportOrderLoadingListSubDlg::kTable);
    if (root == nullptr)
        return nullptr;
    loadingList.RemoveItem(root);
    // The designer owns the tree; nothing in it may point back at this passing dialog.
    root->SetOwner(nullptr);
    return root;
}

} // namespace

void RegisterLoadingListCreators()
{
    RegisterDesignFormBuilder(CRZTMSTransportOrderLoadingListSubDlg::kPrintType, &BuildLoadingListDesignForm);
}
