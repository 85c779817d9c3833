// The stock-out order editor: configuration, the defaults of a new order, opening and the grid
// pages under the form.

#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "Tavo/wms/orders/WmsOrderNotes.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

// Adapts the shared order editor CRZWMSOrderDlg to stock-out orders. The constructor hands the
// base its stock-out settings, and OnInitDialog relies on them later. It sets a new order's
// defaults before building the form, runs the base's initialisation once the form is complete, and
// then adds the goods pages and loads a stored order. BuildChosenLayout picks the form for both
// the window and the windowless AddOperatorField.
CRZWMSOrderOutDlg::CRZWMSOrderOutDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CRZWMSOrderDlg(nIDTemplate, pParentWnd)
{
    UseStockOrder({"出库单", "WMS_ORDER_OUT_GOODS_LIST", "wms_out_order", "out", 4});
}

CRZWMSOrderOutDlg::~CRZWMSOrderOutDlg() = default;

// Offers neither w3 nor w4, unlike the window, which offers both.
CControlItem* CRZWMSOrderOutDlg::AddOperatorField()
{
    return WithOperatorItems(BuildChosenLayout(false, false));
}

BOOL CRZWMSOrderOutDlg::OnInitDialog()
{
    if (m_editNew) {
        StartNewStockOrder("out");
        // A wms_type already in the record is kept, while delivery_type is set for every new
        // order.
        if (m_record.GetValue("wms_type").IsEmpty())
            m_record.SetValue("wms_type", "ot1");
        m_record.SetValue("delivery_type", "delivery");
    }
    CControlItem* form = BuildChosenLayout(true, true);
    // Layouts differ in the items they bring, so this one is added only where the chosen form
    // lacks it.
    if (form && !form->FindItemSz("bill_type"))
        (void)form->AddItem("bill_type", "", "", "string", "", 0);
    AddOperatorColumns();
    AddTotalsBar(2, 28, TRUE, TRUE, FALSE);
    AddUnitCombos(m_requestedWidth / 2 - 250, 2, 28);
    if (form && !form->FindItemSz("to_s_order"))
        AddWaybillChoice(*form);
    AddRateHolders();
    (void)CRZWMSOrderDlg::OnInitDialog();
    CreateOrderPages("出库清单", "wms_order_out");
    if (form && !m_editNew) {
        (void)QueryStoredOrder();
        // A stored order opens with its form disabled; a new one stays editable.
        EnableRecordForm(FALSE);
    }
    UpdateButtons();
    return FocusContractNumber();
}

int CRZWMSOrderOutDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdd) {
        AddGoodsFromStock();
        return 1;
    }
    return CRZWMSOrderDlg::OnCommandId(code, id);
}

CControlItem* CRZWMSOrderOutDlg::BuildPrintLayout(const CString& printType, int landscape)
{
    if (printType == "wms_out_order")
        return BuildOutOrderNote(landscape);
    if (printType == "wms_delivery_order")
        return BuildDeliveryNote(landscape);
    return nullptr;
}

CControlItem* CRZWMSOrderOutDlg::BuildOutOrderNote(int landscape)
{
    return BuildWmsOutOrderNote(NoteContext(), landscape);
}

CControlItem* CRZWMSOrderOutDlg::BuildDeliveryNote(int landscape)
{
    return BuildWmsDeliveryNote(NoteContext(), landscape);
}

CControlItem* CRZWMSOrderOutDlg::BuildChosenLayout(bool offerW3, bool offerW4)
{
    switch (ChosenLayout(offerW3, offerW4)) {
    case FormLayout::W1:
        return BuildLayoutW1();
    case FormLayout::W3:
        return BuildLayoutW3();
    case FormLayout::W4:
        return BuildLayoutW4();
    case FormLayout::Standard:
        // Leaves the switch for the standard form, which also serves any value without a case.
        break;
    }
    return BuildLayoutStandard();
}
