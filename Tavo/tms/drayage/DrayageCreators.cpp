#include "Tavo/tms/drayage/DrayageCreators.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DesignFormHandOver.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderDlg.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderGoodsMgSubDlg.h"

namespace
{

// The designer's default of a layout kind: a note built on a passing editor of 1200 x 700.
CControlItem* BuildDrayageDesignForm(const char* kind)
{
    CRZTMSDrayageOrderDlg editor(nullptr);
    editor.SetDialogSize(1200, 700);
    const CString type = kind;
    const bool dispatch = theSession != nullptr && theSession->drayageType == "dispatch";
    CControlItem* root = nullptr;
    if (type == "pickup_bill")
        root = editor.BuildPickupNote(1);
    else if (type == "pickup_ui")
        root = editor.BuildPickupNote(0);
    else
        root = dispatch ? editor.BuildDispatchDeliveryNote(0) : editor.BuildDeliveryNote(0);
    if (root == nullptr)
        return nullptr;
    if (type == "delivery_ui")
        root->value_rc.bottom += 40;
    // The designer owns the tree; nothing in it may point back at this passing editor.
    return HandOverDesignForm(editor, root);
}

} // namespace

void RegisterDrayageCreators()
{
    RegisterDialogCreator("CRZTMSDrayageOrderDlg", &CRZTMSDrayageOrderDlg::MakeForOpener);
    // The lists take the distribution centre's mode from the opener.
    RegisterDialogClassWithOpenArgs<CRZTMSDrayageOrderGoodsMgSubDlg>("CRZTMSDrayageOrderGoodsMgSubDlg");
    RegisterDesignFormBuilder("pickup_ui", [] { return BuildDrayageDesignForm("pickup_ui"); });
    RegisterDesignFormBuilder("delivery_ui", [] { return BuildDrayageDesignForm("delivery_ui"); });
    RegisterDesignFormBuilder("pickup_bill", [] { return BuildDrayageDesignForm("pickup_bill"); });
    RegisterDesignFormBuilder("delivery_bill", [] { return BuildDrayageDesignForm("delivery_bill"); });
}
