/*
 * Registers a builder for each of four kinds of order note, which lays the note out on a
 * short-lived editor.
 */
#include "Tavo/wms/WmsDefaultLayouts.h"

#include "Tavo/framework/dialog/DesignFormHandOver.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"

namespace
{

// The editors' own dialog template, as their lists build them without a window.
constexpr UINT kWmsDefaultLayoutTemplate = 209;

template <class Editor> CControlItem* BuildWmsOrderDefaultLayout(const char* kind)
{
    // The editor dies when this returns, so the form has to leave it through HandOverDesignForm
    // first.
    Editor editor(kWmsDefaultLayoutTemplate, nullptr);
    return HandOverDesignForm(editor, editor.BuildPrintLayout(kind, 0));
}

} // namespace

void RegisterWmsDefaultLayouts()
{
    // The builder runs later and keeps only the pointer, which stays valid because it points to a
    // string literal.
    for (const char* kind : {"wms_out_order", "wms_delivery_order"})
        RegisterDesignFormBuilder(kind,
                                  [kind] { return BuildWmsOrderDefaultLayout<CRZWMSOrderOutDlg>(kind); });
    for (const char* kind : {"wms_in_order", "wms_receiving_order"})
        RegisterDesignFormBuilder(kind,
                                  [kind] { return BuildWmsOrderDefaultLayout<CRZWMSOrderInDlg>(kind); });
}
