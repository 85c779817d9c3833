#include "Tavo/tms/TmsDefaultLayouts.h"

#include "Tavo/framework/dialog/DesignFormHandOver.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"
#include "Tavo/tms/services/RZTMSShippingOrderReceiptMgSubDlg.h"
#include "Tavo/tms/transfer/RZTMSTransferOrderDlg.h"
#include "Tavo/tms/transferlists/RZTMSTransferOrderMgSubDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"

#include <memory>

namespace
{

// The waybill editor's screen form at its designed size (fitted to this screen), or its print
// layout on the canvas.
CControlItem* BuildWaybillDefaultLayout(BOOL canvas)
{
    CRZTMSShippingOrderDlg editor(nullptr);
    if (!canvas) {
        const CSize size = editor.FitSizeToScreen(1024, 740);
        editor.SetDialogSize(size.cx, size.cy);
    }
    return HandOverDesignForm(editor, editor.BuildLayout(FALSE, canvas));
}

CControlItem* BuildTransferOrderPrintLayout()
{
    CRZTMSTransferOrderDlg editor(nullptr);
    return HandOverDesignForm(editor, editor.BuildLayout(TRUE, FALSE));
}

// A dialog's own print layout of the kind, portrait.
template <class Dialog> CControlItem* BuildOwnPrintLayout(const char* kind)
{
    Dialog dialog(nullptr);
    return HandOverDesignForm(dialog, dialog.BuildPrintLayout(kind, 0));
}

// The drayage goods list (V1) prints its own list, upright. The page belongs to the drayage
// folder and is reached by its class name; without it the kind builds nothing.
CControlItem* BuildDrayageListPrintLayout()
{
    const std::unique_ptr<CMyDialog> page = CreateDialogByName("CRZTMSDrayageV1MgSubDlg", DialogOpenArgs{});
    if (!page)
        return nullptr;
    return HandOverDesignForm(*page, page->BuildPrintLayout("drayage_list", 0));
}

} // namespace

void RegisterTmsDefaultLayouts()
{
    RegisterDesignFormBuilder("s_order_ui", [] { return BuildWaybillDefaultLayout(FALSE); });
    RegisterDesignFormBuilder("s_order_temp", [] { return BuildWaybillDefaultLayout(TRUE); });
    RegisterDesignFormBuilder("transfer_order", &BuildTransferOrderPrintLayout);
    RegisterDesignFormBuilder("transport",
                              [] { return BuildOwnPrintLayout<CRZTMSTransportDlg>("transport"); });
    RegisterDesignFormBuilder("receipt_list", [] {
        return BuildOwnPrintLayout<CRZTMSShippingOrderReceiptMgSubDlg>("receipt_list");
    });
    RegisterDesignFormBuilder("transfer_order_list", [] {
        return BuildOwnPrintLayout<CRZTMSTransferOrderMgSubDlg>("transfer_order_list");
    });
    RegisterDesignFormBuilder("drayage_list", &BuildDrayageListPrintLayout);
}
